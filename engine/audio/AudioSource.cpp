/*
 * Ties each source to at most one current `Playback`, which does the timing and the sounding.
 * `Play` makes a run and shares it with the `Audio` service; the other calls only steer or query
 * that run. Listeners add themselves to the service's list when enabled and leave it when
 * disabled.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/Playback.h"
#include "engine/runtime/SceneObject.h"

namespace Engine {

void AudioSource::Play() {
    Stop();
    // Another component's HandleCreated may come before this one is enabled, so the switches are asked instead.
    if (clip && IsEnabled() && GetSceneObject().IsActiveInHierarchy()) {
        m_playback = std::make_shared<Playback>(*this);
        Service<Audio>().Add(m_playback);
    }
}

void AudioSource::Stop() {
    // Only marks the run as stopped. Its voice fades out over later updates, so a replaced run can
    // briefly overlap the new one.
    if (const auto playback = std::exchange(m_playback, nullptr))
        playback->Stop();
}

void AudioSource::Pause() {
    if (m_playback)
        m_playback->SetPaused(true);
}

void AudioSource::UnPause() {
    if (m_playback)
        m_playback->SetPaused(false);
}

bool AudioSource::IsPlaying() const {
    return m_playback && m_playback->IsPlaying();
}

float AudioSource::PlaybackTime() const {
    return m_playback ? m_playback->Seconds() : 0.f;
}

void AudioSource::HandleCreated() {
    Service<Audio>().Prepare(clip);
}

void AudioSource::HandleEnabled() {
    // A run already started from another component's `HandleCreated` goes on instead of starting
    // over.
    if (playOnAwake && !IsPlaying())
        Play();
}

void AudioListener::HandleEnabled() {
    Service<Audio>().m_listeners.emplace_back(this);
}

void AudioListener::HandleDisabled() {
    std::erase(Service<Audio>().m_listeners, this);
}

}  // namespace Engine
