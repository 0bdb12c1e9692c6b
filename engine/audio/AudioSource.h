#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/runtime/Component.h"

namespace Engine {

class Playback;

/// Plays one clip at a time, flat or from where its object is. Sound runs on real time, and runs its course whether or
/// not anything can be heard. The fields may change at any moment; a new `clip` ends the old one.
class AudioSource final : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    std::shared_ptr<AudioMixerGroup> output;  ///< Without one, no mixer touches the sound.
    float volume = 1.f;                       ///< 0..1.
    float pitch = 1.f;                        ///< Speed of playing; at 0 the sound stands still.
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;   ///< Play whenever the component is enabled.
    float spatialBlend = 0.f;   ///< 0 is flat, 1 is placed in the world. Only a mono clip has a direction.
    float minDistance = 1.f;    ///< Metres within which it has its full volume; that halves as the distance doubles.
    float maxDistance = 500.f;  ///< Metres beyond which it grows no fainter.
    float dopplerLevel = 1.f;   ///< 0 for no shift of pitch with speed, 1 for the true one.

    /// Starts from the beginning. Does nothing without a clip, or while disabled.
    void Play();
    void Stop();
    void Pause();
    void UnPause();

    /// False while paused, and once `clip` has been replaced.
    bool IsPlaying() const;
    /// Seconds into the clip.
    float PlaybackTime() const;

    void HandleCreated() override;
    void HandleEnabled() override;
    void HandleDisabled() override { Stop(); }

    ENGINE_CLASS(AudioSource, Component, clip, output, volume, pitch, loop, mute, playOnAwake, spatialBlend,
                 minDistance, maxDistance, dopplerLevel, Play, Stop, Pause, UnPause)

private:
    std::shared_ptr<Playback> m_playback;
};

/// Takes the low notes out of the source on its object.
class AudioHighPassFilter final : public Component {
public:
    float cutoffFrequency = 5000.f;  ///< Hertz.
    float highpassResonanceQ = 1.f;  ///< Not heard: the device's filter cannot resonate.

    ENGINE_CLASS(AudioHighPassFilter, Component, cutoffFrequency, highpassResonanceQ)
};

/// The ears, usually on the main camera. The one enabled last hears; with none, every sound is flat.
class AudioListener final : public Component {
public:
    void HandleEnabled() override;
    void HandleDisabled() override;

    ENGINE_CLASS(AudioListener, Component)
};

}  // namespace Engine
