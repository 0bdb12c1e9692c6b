#pragma once

#include "game/driving/audio/QORAudioController.h"

namespace QOR::ZEPHON {

using AudioClips = std::vector<std::shared_ptr<Engine::AudioClip>>;

/// Plays one zone's clips in random order for as long as the player is there. It looks in every `timeStep` seconds,
/// and starts the next clip at the first look after the last one has ended.
class ZoneAudioController : public QORAudioController {
public:
    float fadeTime = 0.f;    ///< Not used: zones change without a fade.
    bool paused = false;     ///< Holds the countdown.
    float timeToWait = 0.f;  ///< Length of the clip that is playing.
    float timeLeft = 0.f;    ///< Until the next clip is due.
    float timeStep = 5.f;
    std::shared_ptr<Engine::AudioClip> selectedClip;

    void HandleDisabled() override { ResetPlayer(); }

    ENGINE_CLASS(ZoneAudioController, QORAudioController, fadeTime)

protected:
    enum class Pace { RealTime, GameTime };

    void PlayZone(AudioClips clips, Pace pace);
    void Stop();
    void Pause(bool pause);
    void ResetPlayer();

private:
    Engine::Task PlayThread(AudioClips clips, Pace pace);

    Engine::TaskHandle m_loop;
};

struct Music_Data {
    MUSIC_ZONE music_Zone = MUSIC_ZONE::none;
    AudioClips clips;

    ENGINE_RECORD(Music_Data, music_Zone, clips)
};

/// The music, which goes on under a pause.
class Music_AudioController : public ZoneAudioController {
public:
    std::vector<Music_Data> musicZoneArray;
    MUSIC_ZONE currentMusicZone = MUSIC_ZONE::none;  ///< The one asked for last, even when it has been stopped.

    /// Asking for the current zone again changes nothing.
    void PlayMusic(MUSIC_ZONE zone);
    void PlayMusicMenu() { PlayMusic(MUSIC_ZONE::Menu); }
    void PlayMusicCity() { PlayMusic(MUSIC_ZONE::City); }
    void PlayMusicOffRoad() { PlayMusic(MUSIC_ZONE::Offroad); }
    void PlayMusicAirport() { PlayMusic(MUSIC_ZONE::Airport); }
    void StopMusic() { Stop(); }
    void PauseMusic(bool pause) { Pause(pause); }
    void ResetMusicPlayer() { ResetPlayer(); }

    void HandleCreated() override;

    ENGINE_CLASS(Music_AudioController, ZoneAudioController, musicZoneArray, PlayMusic, PlayMusicMenu, PlayMusicCity,
                 PlayMusicOffRoad, PlayMusicAirport, StopMusic, PauseMusic, ResetMusicPlayer)
};

struct Ambient_Data {
    AMBIENT_ZONE ambient_Zone = AMBIENT_ZONE::none;
    AudioClips clips;

    ENGINE_RECORD(Ambient_Data, ambient_Zone, clips)
};

/// The ambience, which starts no new clip under a pause.
class Ambient_AudioController : public ZoneAudioController {
public:
    std::vector<Ambient_Data> ambientZoneArray;
    AMBIENT_ZONE currentAmbientZone = AMBIENT_ZONE::none;

    void PlayAmbient(AMBIENT_ZONE zone);
    void PlayAmbientMenu() { PlayAmbient(AMBIENT_ZONE::Menu); }
    void PlayAmbientCity() { PlayAmbient(AMBIENT_ZONE::City); }
    void PlayAmbientOffRoad() { PlayAmbient(AMBIENT_ZONE::Offroad); }
    void PlayAmbientAirport() { PlayAmbient(AMBIENT_ZONE::Airport); }
    void StopAmbient() { Stop(); }
    void PauseAmbient(bool pause) { Pause(pause); }
    void ResetAmbientPlayer() { ResetPlayer(); }

    void HandleCreated() override;

    ENGINE_CLASS(Ambient_AudioController, ZoneAudioController, ambientZoneArray, PlayAmbient, PlayAmbientMenu,
                 PlayAmbientCity, PlayAmbientOffRoad, PlayAmbientAirport, StopAmbient, PauseAmbient, ResetAmbientPlayer)
};

}  // namespace QOR::ZEPHON
