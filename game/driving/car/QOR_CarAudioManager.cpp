/*
 * Sets up, filters and starts audio sources without keeping any state. The helpers that take a
 * Source return at once when it is unset, while SetPlaying takes a reference, so its caller must
 * check first.
 */
#include "game/driving/car/QOR_CarAudioManager.h"

#include "engine/runtime/SceneObject.h"
#include "engine/runtime/Time.h"

namespace QOR::ZEPHON {

void QOR_CarAudioManager::ConfigureAudioSource(const Source& source, const Setup& setup) {
    if (!source || source->IsPlaying())
        return;
    source->minDistance = setup.minDistance;
    source->maxDistance = setup.maxDistance;
    source->volume = setup.volume;
    source->clip = setup.audioClip;
    source->loop = setup.loop;
    source->dopplerLevel = 0.5f;
    // A sound with distances of 0 and 50 is still fully placed in the world; both must be 0 to
    // make it flat.
    source->spatialBlend = setup.minDistance == 0.f && setup.maxDistance == 0.f ? 0.f : 1.f;
    source->playOnAwake = setup.playNow;
    if (setup.playNow)
        source->Play();
}

void QOR_CarAudioManager::NewHighPassFilter(const Source& source, float freq, int level) {
    if (!source)
        return;
    // Adds a new filter component at each call, so call it once per source.
    auto& filter = source->GetSceneObject().AddComponent<Engine::AudioHighPassFilter>();
    filter.cutoffFrequency = freq;
    filter.highpassResonanceQ = static_cast<float>(level);
}

void QOR_CarAudioManager::PlayRandomClip(const Source& source, const std::vector<Clip>& clips) {
    if (!source || clips.empty())
        return;
    source->clip = Engine::Random().Pick(clips);
    source->Play();
}

// Can be called repeatedly with the same value: a sound that is already playing is not started
// over.
void QOR_CarAudioManager::SetPlaying(Engine::AudioSource& source, bool playing) {
    if (!playing)
        source.Stop();
    else if (!source.IsPlaying())
        source.Play();
}

}  // namespace QOR::ZEPHON
