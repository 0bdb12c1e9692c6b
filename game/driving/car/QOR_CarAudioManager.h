#pragma once

#include "engine/audio/AudioSource.h"

#include <vector>

namespace QOR::ZEPHON {

/// Holds the car's audio sources, one for each role, so that none is created while driving. Any may be missing.
class QOR_CarAudioManager : public Engine::Component {
public:
    using Source = Engine::Ref<Engine::AudioSource>;
    using Clip = std::shared_ptr<Engine::AudioClip>;

    Source engineSoundOn, engineSoundOff, engineSoundIdle, engineStartSound;
    Source reversingSound, gearShiftingSound, flameSource, windSound, brakeSound;
    Source wheelAudioSource_FL, wheelAudioSource_FR, wheelAudioSource_RL, wheelAudioSource_RR;
    Source turboSound, blowSound, NOSSound, indicatorSound;
    std::vector<Source> crashSound;

    struct Setup {
        float minDistance = 0.f;  ///< With both distances 0 the sound is not placed in the world.
        float maxDistance = 0.f;
        float volume = 0.f;
        Clip audioClip;
        bool loop = false;
        bool playNow = false;
    };

    /// Leaves a source that is playing as it is.
    static void ConfigureAudioSource(const Source& source, const Setup& setup);
    static void NewHighPassFilter(const Source& source, float freq, int level);
    /// Does nothing when there are no clips.
    static void PlayRandomClip(const Source& source, const std::vector<Clip>& clips);
    static void SetPlaying(Engine::AudioSource& source, bool playing);

    ENGINE_CLASS(QOR_CarAudioManager, Engine::Component, engineSoundOn, engineSoundOff, engineSoundIdle,
                 engineStartSound, reversingSound, gearShiftingSound, flameSource, windSound, brakeSound,
                 wheelAudioSource_FL, wheelAudioSource_FR, wheelAudioSource_RL, wheelAudioSource_RR, turboSound,
                 blowSound, NOSSound, indicatorSound, crashSound)
};

}  // namespace QOR::ZEPHON
