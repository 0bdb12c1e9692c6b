#pragma once

#include "engine/math/Vector.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Service.h"

#include <memory>
#include <vector>

namespace Engine {

class AudioClip;
class AudioDevice;
class AudioListener;
class AudioMixerGroup;
class Playback;

/// The service that runs all sound. It is silent until a device is opened, and sources keep time either way.
class Audio : public Tracked {
public:
    static constexpr int LoopbackRate = 44100;

    Audio();
    ~Audio();

    /// Plays through the sound card from now on. Without one it logs a line and stays silent.
    void OpenDevice();

    /// Mixes into memory instead, for measuring what would be heard.
    void OpenLoopback();
    /// The loopback's next frames, as (left, right).
    std::vector<Vec2> Render(float seconds);

    /// Plays a clip once, flat, with no object behind it. Does nothing without a clip.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, std::shared_ptr<AudioMixerGroup> group = nullptr,
                     float volume = 1.f);

    /// Unpacks a short clip now, so that it does not hold up the frame in which it is first played. A long one is
    /// streamed, and needs nothing.
    void Prepare(const std::shared_ptr<AudioClip>& clip);

private:
    friend class AudioListener;
    friend class AudioSource;

    void Add(std::shared_ptr<Playback> playback) { m_playbacks.push_back(std::move(playback)); }
    void Update();

    std::unique_ptr<AudioDevice> m_device;
    bool m_isLoopback = false;
    std::vector<std::shared_ptr<Playback>> m_playbacks;  ///< After the device, whose voices they hold.
    std::vector<Ref<AudioListener>> m_listeners;
};

}  // namespace Engine
