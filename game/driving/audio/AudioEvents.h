#pragma once

#include "engine/runtime/Component.h"
#include "game/driving/audio/SoundTypes.h"

/// Components through which buttons, triggers, animations and scenes reach the audio manager, which lives in another
/// scene than they do.
namespace QOR::ZEPHON {

class Music_AudioEvent : public Engine::Component {
public:
    MUSIC_ZONE music = MUSIC_ZONE::none;

    void PlayMusic();

    ENGINE_CLASS(Music_AudioEvent, Engine::Component, music, PlayMusic)
};

/// Despite its name, this too changes the music. `QORAudioProxy` changes the ambience. No scene uses it: wherever a
/// zone's music is wanted, `Music_AudioEvent` says so by its name, and this would only do the same.
class Ambient_AudioEvent : public Music_AudioEvent {
public:
    ENGINE_CLASS(Ambient_AudioEvent, Music_AudioEvent)
};

class UI_AudioEvent : public Engine::Component {
public:
    UI_SOUND_TYPE uiSoundType{};

    void ReproduceUISoundEffect();

    ENGINE_CLASS(UI_AudioEvent, Engine::Component, uiSoundType, ReproduceUISoundEffect)
};

class Crashables_AudioEvent : public Engine::Component {
public:
    CRASHABLE_SOUND_TYPE crashableSoundType = CRASHABLE_SOUND_TYPE::None;

    /// From where this component is.
    void ReproduceCrashableSoundEffect();

    ENGINE_CLASS(Crashables_AudioEvent, Engine::Component, crashableSoundType, ReproduceCrashableSoundEffect)
};

enum class InitiliazeMethod { none, playMusicMenu, playMusicCity, playMusicOffroad, playMusicAirport, playMusicStart };

/// Starts a scene's music and ambience.
class QORAudioProxy : public Engine::Component {
public:
    bool autoRun = false;  ///< Initialise when the component starts.
    InitiliazeMethod initMethod = InitiliazeMethod::none;

    void Initialize();

    void PlayMusicMenu() { Play(MUSIC_ZONE::Menu); }
    void PlayMusicCity() { Play(MUSIC_ZONE::City); }
    void PlayMusicOffRoad() { Play(MUSIC_ZONE::Offroad); }
    void PlayMusicAirport() { Play(MUSIC_ZONE::Airport); }
    void StopMusic();
    void PauseMusic(bool pause);

    void PlayAmbientMenu() { Play(AMBIENT_ZONE::Menu); }
    void PlayAmbientCity() { Play(AMBIENT_ZONE::City); }
    void PlayAmbientOffRoad() { Play(AMBIENT_ZONE::Offroad); }
    void PlayAmbientAirport() { Play(AMBIENT_ZONE::Airport); }
    void StopAmbient();
    void PauseAmbient(bool pause);

    void HandleStarted() override;

    ENGINE_CLASS(QORAudioProxy, Engine::Component, autoRun, initMethod, Initialize, PlayMusicMenu, PlayMusicCity,
                 PlayMusicOffRoad, PlayMusicAirport, StopMusic, PauseMusic, PlayAmbientMenu, PlayAmbientCity,
                 PlayAmbientOffRoad, PlayAmbientAirport, StopAmbient, PauseAmbient)

private:
    static void Play(MUSIC_ZONE zone);
    static void Play(AMBIENT_ZONE zone);
};

}  // namespace QOR::ZEPHON
