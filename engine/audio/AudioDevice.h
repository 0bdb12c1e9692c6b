#pragma once

#include "engine/math/Vector.h"

#include <map>
#include <memory>
#include <vector>

namespace Engine {

class AudioClip;

/// The sound card, or a stand-in that mixes into memory. It only resamples, pans and adds up: distance, Doppler shift
/// and the passing of time are worked out by `Audio`, which has to do so without a device too.
class AudioDevice {
public:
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

        void Apply(const Settings& settings);
        bool HasEnded() const;

    private:
        unsigned m_source;
        unsigned m_filter;  ///< The device's; a source takes a copy of its values.
        float m_highPass = 0.f;
    };

    /// Both give null when there is no such device.
    static std::unique_ptr<AudioDevice> OpenDefault();
    static std::unique_ptr<AudioDevice> OpenLoopback(int rate);

    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// Hands the clip's samples to the device, which keeps them from then on.
    unsigned Upload(const std::shared_ptr<const AudioClip>& clip);

    /// Null when every voice is taken.
    std::unique_ptr<Voice> Start(const std::shared_ptr<const AudioClip>& clip, float fromSeconds,
                                 const Settings& settings);

    /// The next frames of a loopback device, as (left, right).
    std::vector<Vec2> Render(int frames);

private:
    struct Handles;

    explicit AudioDevice(std::unique_ptr<Handles> handles);
    static std::unique_ptr<AudioDevice> Open(std::unique_ptr<Handles> handles, const int* attributes);

    std::unique_ptr<Handles> m_handles;
    unsigned m_filter = 0;
    std::map<std::shared_ptr<const AudioClip>, unsigned> m_buffers;
};

}  // namespace Engine
