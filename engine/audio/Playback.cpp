#include "engine/audio/Playback.h"

#include "engine/runtime/Transform.h"

namespace Engine {
namespace {

constexpr float FaintestGain = 1e-4f;
constexpr float LowestPitch = 0.01f;
constexpr float HighestPitch = 8.f;

/// A voice is turned down and kept this long before it is given back. Cutting it off would click.
constexpr float FadeSeconds = 0.1f;

float Attenuation(const AudioSource& source, float distance) {
    // With no near distance at all, a source could not be heard from anywhere.
    const float near = std::max(source.minDistance, 0.1f);
    return near / Clamp(distance, near, std::max(source.maxDistance, near));
}

}  // namespace

Playback::Playback(AudioSource& source) : m_source(source), m_followsSource(true), m_clip(source.clip) {}

Playback::Playback(std::shared_ptr<AudioClip> clip, std::shared_ptr<AudioMixerGroup> group, float volume)
    : m_clip(std::move(clip)), m_group(std::move(group)), m_volume(volume) {}

void Playback::SetPaused(bool paused) {
    if (m_state == State::Playing || m_state == State::Paused)
        m_state = paused ? State::Paused : State::Playing;
}

bool Playback::Update(float deltaTime, const Transform* listener, AudioDevice* device) {
    if (IsAbandoned())
        Stop();
    // The frame in which it was started has passed without it.
    if (std::exchange(m_begun, true) && m_state == State::Playing)
        Advance(deltaTime);

    const AudioDevice::Settings settings = Listen(deltaTime, listener);
    m_pitch = settings.pitch;
    if (device)
        Sound(settings, deltaTime, *device);
    return m_voice || m_state == State::Playing || m_state == State::Paused;
}

void Playback::Advance(float deltaTime) {
    m_seconds += deltaTime * m_pitch;
    if (m_seconds < m_clip->Length())
        return;
    if (m_source && m_source->loop) {
        m_seconds = std::fmod(m_seconds, m_clip->Length());
    } else {
        m_seconds = 0.;
        m_state = State::Ended;
    }
}

AudioDevice::Settings Playback::Listen(float deltaTime, const Transform* listener) {
    AudioDevice::Settings settings;
    settings.pitch = m_pitch;
    if (m_state == State::Paused || m_state == State::Stopped)
        return settings;

    if (const AudioSource* source = m_source.Get()) {
        m_group = source->output;
        m_volume = source->mute ? 0.f : source->volume;
        settings.pitch = source->pitch;
        settings.loop = source->loop && m_state == State::Playing;
        if (const auto filter = source->GetComponent<AudioHighPassFilter>(); filter && filter->IsEnabled())
            settings.highPass = filter->cutoffFrequency;

        const float blend = listener ? Clamp01(source->spatialBlend) : 0.f;
        const Vec3 offset = blend > 0.f ? source->GetTransform().Position() - listener->Position() : Vec3{};
        if (blend > 0.f && IsFinite(offset)) {
            const float distance = glm::length(offset);
            m_volume = Clamp01(m_volume) * Lerp(1.f, Attenuation(*source, distance), blend);
            settings.pitch *= std::pow(DopplerShift(distance, deltaTime), source->dopplerLevel * blend);
            settings.direction = Lerp(Axis::Forward, Normalized(listener->InverseTransformDirection(offset)), blend);
        }
    }

    // Written so that a pitch or a volume that is not a number gives silence.
    settings.pitch = settings.pitch >= LowestPitch ? std::min(settings.pitch, HighestPitch) : 0.f;
    const float gain = Clamp01(m_volume) * (m_group ? m_group->Gain() : 1.f);
    settings.gain = gain >= FaintestGain && settings.pitch > 0.f ? gain : 0.f;
    return settings;
}

float Playback::DopplerShift(float distance, float deltaTime) {
    constexpr float SpeedOfSound = 343.f;
    constexpr float SmoothingSeconds = 0.08f;
    const std::optional<float> before = std::exchange(m_distance, distance);
    if (before && deltaTime > 0.f) {
        const float speed = (distance - *before) / deltaTime;
        // Anything faster is a respawn or a cut to another camera.
        if (std::abs(speed) < SpeedOfSound / 2.f)
            m_recedingSpeed = Lerp(m_recedingSpeed, speed, 1.f - std::exp(-deltaTime / SmoothingSeconds));
    }
    return SpeedOfSound / (SpeedOfSound + m_recedingSpeed);
}

void Playback::Sound(const AudioDevice::Settings& settings, float deltaTime, AudioDevice& device) {
    m_silentSeconds = settings.gain > 0.f ? 0.f : m_silentSeconds + deltaTime;
    if (!m_voice) {
        if (settings.gain > 0.f && m_state == State::Playing)
            m_voice = device.Start(m_clip, Seconds(), settings);
        return;
    }
    m_voice->Apply(settings);
    // The device runs a little behind the game, so at the clip's end it is left to finish by itself.
    if (m_silentSeconds > FadeSeconds || (m_state == State::Ended && m_voice->HasEnded()))
        m_voice.reset();
}

}  // namespace Engine
