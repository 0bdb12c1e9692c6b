/*
 * Plays one-off sounds on a fixed set of audio sources. The interface and prop players look up a
 * clip by its type in `soundsArray` and pass it to `PlayAudioClip`, which finds an idle source for
 * it. Stopping and pausing act on the whole pool.
 */
#include "game/driving/audio/QORAudioController.h"

#include "engine/runtime/Transform.h"

#include <algorithm>

namespace QOR::ZEPHON {
namespace {

template <class Sound, class Type>
std::shared_ptr<Engine::AudioClip> ClipOf(const std::vector<Sound>& sounds, Type type) {
    // The first entry of a type wins; a type with no entry gives null, which `PlayAudioClip`
    // ignores.
    const auto found = std::ranges::find(sounds, type, &Sound::sound_Type);
    return found == sounds.end() ? nullptr : found->clip;
}

}  // namespace

void QORAudioController::PlayAudioClip(std::shared_ptr<Engine::AudioClip> clip, std::optional<Engine::Vec3> position) {
    const auto free = std::ranges::find_if(
        AudioPlayers, [](const AudioPlayer& player) { return player.audiosource && !player.audiosource->IsPlaying(); });
    // Must come before `free` is dereferenced, as it may be the end iterator.
    if (!clip || free == AudioPlayers.end())
        return;

    Engine::AudioSource& source = *free->audiosource;
    // Without a position the source stays where it is.
    if (position)
        source.GetTransform().SetPosition(*position);
    source.clip = std::move(clip);
    // Set at each start, so a change of `mainVolume` reaches the next sound, not those already
    // playing.
    source.volume = mainVolume;
    source.Play();
}

void QORAudioController::StopAllTracks() {
    for (const AudioPlayer& player : AudioPlayers)
        if (player.audiosource)
            player.audiosource->Stop();
}

void QORAudioController::PauseAllTracks(bool pause) {
    for (const AudioPlayer& player : AudioPlayers)
        if (player.audiosource)
            pause ? player.audiosource->Pause() : player.audiosource->UnPause();
}

void UI_AudioController::PlayUISoundEffect(UI_SOUND_TYPE type) {
    PlayAudioClip(ClipOf(soundsArray, type));
}

void Crashables_AudioController::PlayCrashableSoundEffect(CRASHABLE_SOUND_TYPE type, const Engine::Vec3& position) {
    PlayAudioClip(ClipOf(soundsArray, type), position);
}

}  // namespace QOR::ZEPHON
