/*
 * Keeps one random clip after another sounding for the zone asked for last. A request for a new
 * zone looks up its clips in the controller's table and hands them to `PlayZone`, which replaces
 * the running loop with a fresh one. The loop shares `timeLeft`, `paused` and `soundEnabled` with
 * the calls that steer it. Music counts real seconds, ambience game seconds.
 */
#include "game/driving/audio/ZoneAudioController.h"

#include "engine/audio/Audio.h"
#include "engine/runtime/Time.h"

#include <algorithm>

namespace QOR::ZEPHON {
namespace {

template <class Data, class Zone>
AudioClips ClipsOf(const std::vector<Data>& table, Zone zone, Zone Data::* key) {
    const auto found = std::ranges::find(table, zone, key);
    return found == table.end() ? AudioClips{} : found->clips;
}

/// The zone changes in the middle of a drive, which is no time to unpack a clip. A long one is streamed, and needs
/// nothing.
template <class Data>
void Prepare(const std::vector<Data>& table) {
    for (const Data& zone : table)
        for (const auto& clip : zone.clips)
            Engine::Service<Engine::Audio>().Prepare(clip);
}

}  // namespace

// The old loop goes first, since two loops would count down the same `timeLeft`. Null clips are
// dropped because the loop dereferences its pick, and with none left, as for a zone without a row,
// there is silence.
void ZoneAudioController::PlayZone(AudioClips clips, Pace pace) {
    ResetPlayer();
    soundEnabled = true;
    StopAllTracks();
    std::erase(clips, nullptr);
    if (!clips.empty())
        m_loop = StartTask(PlayThread(std::move(clips), pace));
}

void ZoneAudioController::Stop() {
    soundEnabled = false;
    StopAllTracks();
}

void ZoneAudioController::Pause(bool pause) {
    paused = pause;
    PauseAllTracks(pause);
}

void ZoneAudioController::ResetPlayer() {
    std::exchange(m_loop, {}).Stop();
    timeToWait = timeLeft = 0.f;
    timeStep = 5.f;
}

// `ResetPlayer` has zeroed the countdown, so the first pass starts a clip at once. With a step of
// 5 s, a clip of 12 s leaves 7, 2, then -3, and the next one starts after 15 s.
Engine::Task ZoneAudioController::PlayThread(AudioClips clips, Pace pace) {
    while (soundEnabled) {
        if (timeLeft <= 0.f) {
            selectedClip = Engine::Random().Pick(clips);
            timeToWait = timeLeft = selectedClip->Length();
            PlayAudioClip(selectedClip);
        }
        if (pace == Pace::RealTime)
            co_await Engine::WaitRealSeconds{timeStep};
        else
            co_await Engine::WaitSeconds{timeStep};
        if (!paused)
            timeLeft -= timeStep;
    }
}

void Music_AudioController::PlayMusic(MUSIC_ZONE zone) {
    if (std::exchange(currentMusicZone, zone) != zone)
        PlayZone(ClipsOf(musicZoneArray, zone, &Music_Data::music_Zone), Pace::RealTime);
}

void Music_AudioController::HandleCreated() {
    Prepare(musicZoneArray);
}

void Ambient_AudioController::PlayAmbient(AMBIENT_ZONE zone) {
    if (std::exchange(currentAmbientZone, zone) != zone)
        PlayZone(ClipsOf(ambientZoneArray, zone, &Ambient_Data::ambient_Zone), Pace::GameTime);
}

void Ambient_AudioController::HandleCreated() {
    Prepare(ambientZoneArray);
}

}  // namespace QOR::ZEPHON
