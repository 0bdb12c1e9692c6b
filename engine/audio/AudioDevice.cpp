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
    const ALCint attributes[] = {ALC_MAX_AUXILIARY_SENDS, 0, 0};
    return Open(std::make_unique<Handles>(alcOpenDevice(nullptr)), attributes, StreamedFrom);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback(int rate, std::size_t streamedFrom) {
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 rate,
                                 ALC_MAX_AUXILIARY_SENDS,
                                 0,
                                 0};
    return Open(std::make_unique<Handles>(alcLoopbackOpenDeviceSOFT(nullptr)), attributes, streamedFrom);
}

std::unique_ptr<AudioDevice> AudioDevice::Open(std::unique_ptr<Handles> handles, const int* attributes,
                                               std::size_t streamedFrom) {
    // The voices feed no effect slots (a high-pass is a filter on the voice itself), so they are asked for with no
    // sends: the mixer keeps the state of each send for each of its 256 voices, 0.4 MiB a send.
    if (handles->device)
        handles->context = alcCreateContext(handles->device, attributes);
    if (!handles->context || !alcMakeContextCurrent(handles->context))
        return nullptr;
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(handles), streamedFrom));
}

AudioDevice::AudioDevice(std::unique_ptr<Handles> handles, std::size_t streamedFrom)
    : m_handles(std::move(handles)), m_streamedFrom(streamedFrom) {
    alDistanceModel(AL_NONE);
    alGenFilters(1, &m_filter);
    alFilteri(m_filter, AL_FILTER_TYPE, AL_FILTER_HIGHPASS);
}

AudioDevice::~AudioDevice() {
    for (const auto& [clip, buffer] : m_buffers)
        alDeleteBuffers(1, &buffer);
    alDeleteFilters(1, &m_filter);
}

bool AudioDevice::IsStreamed(const AudioClip& clip) const {
    const Wave& wave = clip.GetWave();
    return wave.frames * static_cast<std::size_t>(wave.channels) * sizeof(std::int16_t) > m_streamedFrom;
}

void AudioDevice::Prepare(const std::shared_ptr<const AudioClip>& clip) {
    if (!IsStreamed(*clip))
        Upload(clip);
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
        // The device has them now.
        wave.LetGo(0, wave.frames);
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
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    // The resamplers are listed from worst to best. The default one mirrors a 22 kHz clip into the treble.
    alSourcei(source, AL_SOURCE_RESAMPLER_SOFT, alGetInteger(AL_NUM_RESAMPLERS_SOFT) - 1);
    if (IsStreamed(*clip)) {
        // The stream begins at the frame before; the device takes the rest of the way, as it would in a whole clip.
        const double rate = clip->GetWave().rate, from = std::floor(std::max(0., double(fromSeconds) * rate));
        voice->StartStream(clip, static_cast<std::size_t>(from), settings.loop);
        voice->Apply(settings);
        alSourcef(source, AL_SEC_OFFSET, static_cast<float>(std::max(0., double(fromSeconds) - from / rate)));
    } else {
        alSourcei(source, AL_BUFFER, static_cast<ALint>(Upload(clip)));
        alSourcef(source, AL_SEC_OFFSET, fromSeconds);
        voice->Apply(settings);
    }
    alSourcePlay(source);
    return voice;
}

std::vector<Vec2> AudioDevice::Render(int frames) {
    std::vector<Vec2> samples(static_cast<std::size_t>(frames));
    alcRenderSamplesSOFT(m_handles->device, samples.data(), frames);
    return samples;
}

AudioDevice::Voice::~Voice() {
    // A source lets go of its queue as it goes, and only then can the buffers go.
    alDeleteSources(1, &m_source);
    if (m_stream)
        alDeleteBuffers(static_cast<ALsizei>(m_stream->buffers.size()), m_stream->buffers.data());
}

void AudioDevice::Voice::StartStream(std::shared_ptr<const AudioClip> clip, std::size_t fromFrame, bool loop) {
    m_stream = std::make_unique<Stream>();
    m_stream->clip = std::move(clip);
    m_stream->next = m_stream->played = std::min(fromFrame, m_stream->clip->GetWave().frames);
    m_stream->loop = loop;
    alGenBuffers(static_cast<ALsizei>(m_stream->buffers.size()), m_stream->buffers.data());
    m_stream->idle.assign(m_stream->buffers.rbegin(), m_stream->buffers.rend());
}

bool AudioDevice::Voice::IsStreamDone() const {
    return !m_stream->loop && m_stream->next >= m_stream->clip->GetWave().frames;
}

void AudioDevice::Voice::Feed() {
    Stream& stream = *m_stream;
    ALint processed = 0;
    alGetSourcei(m_source, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0; --processed)
        alSourceUnqueueBuffers(m_source, 1, &stream.idle.emplace_back());

    const Wave& wave = stream.clip->GetWave();
    const auto width = static_cast<std::size_t>(wave.channels);
    const auto capacity = static_cast<std::size_t>(wave.rate) / 2;
    while (!stream.idle.empty() && !IsStreamDone()) {
        stream.decoded.resize(capacity * width);
        std::size_t filled = 0;
        while (filled < capacity && !IsStreamDone()) {
            if (stream.next >= wave.frames) {
                wave.LetGo(std::exchange(stream.played, 0), wave.frames);
                stream.next = 0;
            }
            const std::size_t read = wave.Read(stream.next, std::span{stream.decoded}.subspan(filled * width));
            stream.next += read;
            filled += read;
        }
        const ALuint buffer = stream.idle.back();
        stream.idle.pop_back();
        alBufferData(buffer, width == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, stream.decoded.data(),
                     static_cast<ALsizei>(filled * width * sizeof(std::int16_t)), wave.rate);
        alSourceQueueBuffers(m_source, 1, &buffer);
        // What has been decoded is not read again until the clip comes round.
        wave.LetGo(std::exchange(stream.played, stream.next), stream.next);
    }

    // A source that the game could not keep fed stops; it goes on where it was once there is more.
    ALint state = AL_INITIAL, queued = 0;
    alGetSourcei(m_source, AL_SOURCE_STATE, &state);
    alGetSourcei(m_source, AL_BUFFERS_QUEUED, &queued);
    if (state == AL_STOPPED && queued > 0)
        alSourcePlay(m_source);
}

void AudioDevice::Voice::Apply(const Settings& settings) {
    alSourcef(m_source, AL_GAIN, settings.gain);
    alSourcef(m_source, AL_PITCH, settings.pitch);
    // A streamed clip loops as it is decoded; the device would loop its queue.
    alSourcei(m_source, AL_LOOPING, settings.loop && !m_stream ? AL_TRUE : AL_FALSE);
    if (m_stream) {
        m_stream->loop = settings.loop;
        Feed();
    }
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
    return state == AL_STOPPED && (!m_stream || IsStreamDone());
}

}  // namespace Engine
