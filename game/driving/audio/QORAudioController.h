#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/math/Vector.h"
#include "game/driving/audio/SoundTypes.h"

namespace QOR::ZEPHON {

struct AudioPlayer {
    Engine::Ref<Engine::AudioSource> audiosource;
    std::shared_ptr<Engine::AudioClip> clip;

    ENGINE_RECORD(AudioPlayer, audiosource, clip)
};

/// A fixed pool of sources. A sound takes the first free one, and is dropped when there is none: nothing is cut off.
class QORAudioController : public Engine::Component {
public:
    bool soundEnabled = true;  ///< A zone's loop ends once this is cleared.
    std::vector<AudioPlayer> AudioPlayers;
    float mainVolume = 0.8f;

    void PlayAudioClip(std::shared_ptr<Engine::AudioClip> clip, std::optional<Engine::Vec3> position = std::nullopt);
    void StopAllTracks();
    void PauseAllTracks(bool pause);

    ENGINE_CLASS(QORAudioController, Engine::Component, soundEnabled, AudioPlayers, mainVolume, StopAllTracks,
                 PauseAllTracks)
};

struct UI_SOUND {
    UI_SOUND_TYPE sound_Type{};
    std::shared_ptr<Engine::AudioClip> clip;

    ENGINE_RECORD(UI_SOUND, sound_Type, clip)
};

/// Plays the interface's sounds.
class UI_AudioController : public QORAudioController {
public:
    std::vector<UI_SOUND> soundsArray;

    void PlayUISoundEffect(UI_SOUND_TYPE type);

    ENGINE_CLASS(UI_AudioController, QORAudioController, soundsArray, PlayUISoundEffect)
};

struct Crashables_SOUND {
    CRASHABLE_SOUND_TYPE sound_Type{};
    std::shared_ptr<Engine::AudioClip> clip;

    ENGINE_RECORD(Crashables_SOUND, sound_Type, clip)
};

/// Plays the sounds of breaking props, from where they break.
class Crashables_AudioController : public QORAudioController {
public:
    std::vector<Crashables_SOUND> soundsArray;

    void PlayCrashableSoundEffect(CRASHABLE_SOUND_TYPE type, const Engine::Vec3& position);

    ENGINE_CLASS(Crashables_AudioController, QORAudioController, soundsArray)
};

}  // namespace QOR::ZEPHON
