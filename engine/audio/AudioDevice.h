#pragma once

#include "engine/math/Vector.h"

#include <array>
#include <map>
#include <memory>
#include <vector>

namespace Engine {

class AudioClip;

/// The sound card, or a stand-in that mixes into memory. It only resamples, pans and adds up: distance, Doppler shift
/// and the passing of time are worked out by `Audio`, which has to do so without a device too.
///
/// A short clip is decoded whole the first time that it is wanted, and the device keeps its samples from then on. A
/// long one, music and ambience, is streamed: each voice that plays it decodes the next half second or so into one of
/// a few small buffers whenever the device has finished with one, so that no more than that is ever held decoded.
class AudioDevice {
public:
    /// Clips whose samples take more than this in 16 bits are streamed.
    static constexpr std::size_t StreamedFrom = std::size_t{1} << 20;
    /// How a voice sounds at one moment.
    struct Settings {
        float gain = 0.f;
        float pitch = 1.f;
        bool loop = false;
        Vec3 direction;        ///< From the listener, in the listener's axes; zero for a flat sound.
        float highPass = 0.f;  ///< Cut-off in hertz; 0 for none.
    };

    /// One clip while it sounds. It must not outlive its device.
    class Voice {
    public:
        Voice(unsigned source, unsigned filter) : m_source(source), m_filter(filter) {}
        ~Voice();
        Voice(const Voice&) = delete;
        Voice& operator=(const Voice&) = delete;

        /// Once a frame; a streamed voice also tops up its buffers here.
        void Apply(const Settings& settings);
        bool HasEnded() const;

    private:
        friend class AudioDevice;

        /// The part of a long clip that is on its way to being heard.
        struct Stream {
            std::shared_ptr<const AudioClip> clip;
            std::array<unsigned, 4> buffers{};
            std::vector<unsigned> idle;  ///< Those of `buffers` that the source does not hold.
            std::size_t next = 0;        ///< The first frame that no buffer holds yet.
            std::size_t played = 0;      ///< Frames from here to `next` are decoded and their bytes not yet let go of.
            bool loop = false;
            std::vector<std::int16_t> decoded;
        };

        void StartStream(std::shared_ptr<const AudioClip> clip, std::size_t fromFrame, bool loop);
        void Feed();
        bool IsStreamDone() const;

        unsigned m_source;
        unsigned m_filter;  ///< The device's; a source takes a copy of its values.
        float m_highPass = 0.f;
        std::unique_ptr<Stream> m_stream;
    };

    /// Both give null when there is no such device. `streamedFrom` is in bytes of 16-bit samples.
    static std::unique_ptr<AudioDevice> OpenDefault();
    static std::unique_ptr<AudioDevice> OpenLoopback(int rate, std::size_t streamedFrom = StreamedFrom);

    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// Hands a short clip's samples to the device, which keeps them from then on. A streamed clip needs nothing.
    void Prepare(const std::shared_ptr<const AudioClip>& clip);
    bool IsStreamed(const AudioClip& clip) const;

    /// Null when every voice is taken.
    std::unique_ptr<Voice> Start(const std::shared_ptr<const AudioClip>& clip, float fromSeconds,
                                 const Settings& settings);

    /// The next frames of a loopback device, as (left, right).
    std::vector<Vec2> Render(int frames);

private:
    struct Handles;

    AudioDevice(std::unique_ptr<Handles> handles, std::size_t streamedFrom);
    static std::unique_ptr<AudioDevice> Open(std::unique_ptr<Handles> handles, const int* attributes,
                                             std::size_t streamedFrom);
    unsigned Upload(const std::shared_ptr<const AudioClip>& clip);

    std::unique_ptr<Handles> m_handles;
    std::size_t m_streamedFrom;
    unsigned m_filter = 0;
    std::map<std::shared_ptr<const AudioClip>, unsigned> m_buffers;
};

}  // namespace Engine
