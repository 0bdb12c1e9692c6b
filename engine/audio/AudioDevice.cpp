#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioClip.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <fcntl.h>
#include <unistd.h>

namespace Engine {
namespace {

/// Throws away what is written to standard error while it lives. Where there is no sound card, the system's drivers
/// fill a screen with complaints, and offer no switch for it that reaches through OpenAL.
class HushedConsole {
public:
    HushedConsole() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nowhere < 0)
            return;
        m_console = dup(STDERR_FILENO);
        if (m_console >= 0)
            dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    HushedConsole(const HushedConsole&) = delete;
    HushedConsole& operator=(const HushedConsole&) = delete;

    ~HushedConsole() {
        if (m_console < 0)
            return;
        dup2(m_console, STDERR_FILENO);
        close(m_console);
    }

private:
    int m_console = -1;
};

}  // namespace

struct AudioDevice::Handles {
    explicit Handles(ALCdevice* opened) : device(opened) {}
    Handles(const Handles&) = delete;
    Handles& operator=(const Handles&) = delete;

    ~Handles() {
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device)
            alcCloseDevice(device);
    }

    ALCdevice* device;
    ALCcontext* context = nullptr;
};

std::unique_ptr<AudioDevice> AudioDevice::OpenDefault() {
    const HushedConsole hushed;
    return Open(std::make_unique<Handles>(alcOpenDevice(nullptr)), nullptr);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback(int rate) {
    const ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, rate, 0};
    return Open(std::make_unique<Handles>(alcLoopbackOpenDeviceSOFT(nullptr)), attributes);
}

std::unique_ptr<AudioDevice> AudioDevice::Open(std::unique_ptr<Handles> handles, const int* attributes) {
    if (handles->device)
        handles->context = alcCreateContext(handles->device, attributes);
    if (!handles->context || !alcMakeContextCurrent(handles->context))
        return nullptr;
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(handles)));
}

AudioDevice::AudioDevice(std::unique_ptr<Handles> handles) : m_handles(std::move(handles)) {
    alDistanceModel(AL_NONE);
    alGenFilters(1, &m_filter);
    alFilteri(m_filter, AL_FILTER_TYPE, AL_FILTER_HIGHPASS);
}

AudioDevice::~AudioDevice() {
    for (const auto& [clip, buffer] : m_buffers)
        alDeleteBuffers(1, &buffer);
    alDeleteFilters(1, &m_filter);
}

unsigned AudioDevice::Upload(const std::shared_ptr<const AudioClip>& clip) {
    const auto [entry, isNew] = m_buffers.try_emplace(clip);
    if (isNew) {
        const Wave& wave = clip->GetWave();
        alGenBuffers(1, &entry->second);
        // OpenAL Soft 1.19 takes ADPCM too, but garbles the last sample of every block.
        const std::vector<std::int16_t> samples = wave.Samples();
        alBufferData(entry->second, wave.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof samples[0]), wave.rate);
    }
    return entry->second;
}

std::unique_ptr<AudioDevice::Voice> AudioDevice::Start(const std::shared_ptr<const AudioClip>& clip, float fromSeconds,
                                                       const Settings& settings) {
    ALuint source = 0;
    alGenSources(1, &source);
    if (source == 0)
        return nullptr;
    auto voice = std::make_unique<Voice>(source, m_filter);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(Upload(clip)));
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    // The resamplers are listed from worst to best. The default one mirrors a 22 kHz clip into the treble.
    alSourcei(source, AL_SOURCE_RESAMPLER_SOFT, alGetInteger(AL_NUM_RESAMPLERS_SOFT) - 1);
    alSourcef(source, AL_SEC_OFFSET, fromSeconds);
    voice->Apply(settings);
    alSourcePlay(source);
    return voice;
}

std::vector<Vec2> AudioDevice::Render(int frames) {
    std::vector<Vec2> samples(static_cast<std::size_t>(frames));
    alcRenderSamplesSOFT(m_handles->device, samples.data(), frames);
    return samples;
}

AudioDevice::Voice::~Voice() {
    alDeleteSources(1, &m_source);
}

void AudioDevice::Voice::Apply(const Settings& settings) {
    alSourcef(m_source, AL_GAIN, settings.gain);
    alSourcef(m_source, AL_PITCH, settings.pitch);
    alSourcei(m_source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
    // The device's space is right-handed.
    alSource3f(m_source, AL_POSITION, settings.direction.x, settings.direction.y, -settings.direction.z);

    if (std::exchange(m_highPass, settings.highPass) == settings.highPass)
        return;
    // The device has a shelf at a fixed frequency in place of a cut-off. It is lowered by as much as a first-order
    // filter would take away there.
    constexpr float ShelfFrequency = 250.f;
    alFilterf(m_filter, AL_HIGHPASS_GAINLF, ShelfFrequency / std::max(settings.highPass, ShelfFrequency));
    alSourcei(m_source, AL_DIRECT_FILTER, static_cast<ALint>(m_filter));
}

bool AudioDevice::Voice::HasEnded() const {
    ALint state = AL_STOPPED;
    alGetSourcei(m_source, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED;
}

}  // namespace Engine
