#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"

#include <optional>

namespace Engine {

/// One run of a clip. It keeps its own time, and borrows one of the device's voices only while it can be heard, so
/// the game behaves the same with a sound card, without one, and with more sounds than voices.
class Playback {
public:
    /// Follows the source's fields.
    explicit Playback(AudioSource& source);
    /// Once, and flat.
    Playback(std::shared_ptr<AudioClip> clip, std::shared_ptr<AudioMixerGroup> group, float volume);

    bool IsPlaying() const { return m_state == State::Playing && !IsAbandoned(); }
    float Seconds() const { return static_cast<float>(m_seconds); }
    void SetPaused(bool paused);
    void Stop() { m_state = State::Stopped; }

    /// Moves on by one frame. False once it is over and has given its voice back.
    bool Update(float deltaTime, const Transform* listener, AudioDevice* device);

private:
    enum class State { Playing, Paused, Ended, Stopped };

    bool IsAbandoned() const { return m_followsSource && (!m_source || m_source->clip != m_clip); }
    void Advance(float deltaTime);
    AudioDevice::Settings Listen(float deltaTime, const Transform* listener);
    float DopplerShift(float distance, float deltaTime);
    void Sound(const AudioDevice::Settings& settings, float deltaTime, AudioDevice& device);

    Ref<AudioSource> m_source;
    bool m_followsSource = false;
    std::shared_ptr<AudioClip> m_clip;
    std::shared_ptr<AudioMixerGroup> m_group;
    float m_volume = 1.f;

    State m_state = State::Playing;
    bool m_begun = false;
    double m_seconds = 0.;
    float m_pitch = 1.f;  ///< As heard in the last frame.
    std::optional<float> m_distance;
    float m_recedingSpeed = 0.f;

    std::unique_ptr<AudioDevice::Voice> m_voice;
    float m_silentSeconds = 0.f;
};

}  // namespace Engine
