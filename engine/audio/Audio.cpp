/*
 * Keeps the list of running sounds and moves them on in the Effects phase, with or without a
 * device. Whichever device is opened first stays for good.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Playback.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"

namespace Engine {

Audio::Audio() {
    Runtime::Current().On(FramePhase::Effects).AddListener(this, &Audio::Update);
}

// Defined here because the header only declares AudioDevice, which the unique_ptr must know in
// full to delete.
Audio::~Audio() = default;

void Audio::OpenDevice() {
    if (!m_device)
        m_device = AudioDevice::OpenDefault();
    if (!m_device)
        Log::Warning("No sound device could be opened; the game goes on in silence.");
}

void Audio::OpenLoopback() {
    if (!m_device) {
        m_device = AudioDevice::OpenLoopback(LoopbackRate);
        m_isLoopback = m_device != nullptr;
    }
    // Also throws when OpenDevice has already opened the sound card, since that device is kept.
    if (!m_isLoopback)
        throw std::runtime_error("Audio::OpenLoopback: no loopback device could be opened");
}

std::vector<Vec2> Audio::Render(float seconds) {
    if (!m_isLoopback)
        throw std::logic_error("Audio::Render: the loopback device is not open");
    return m_device->Render(RoundToInt(seconds * LoopbackRate));
}

void Audio::PlayOneShot(std::shared_ptr<AudioClip> clip, std::shared_ptr<AudioMixerGroup> group, float volume) {
    if (clip)
        Add(std::make_shared<Playback>(std::move(clip), std::move(group), volume));
}

void Audio::Prepare(const std::shared_ptr<AudioClip>& clip) {
    if (clip && m_device)
        m_device->Prepare(clip);
}

void Audio::Update() {
    // The last listener in the list is the one that counts.
    const Transform* listener = m_listeners.empty() ? nullptr : &m_listeners.back()->GetTransform();
    // A playback whose Update returns false is dropped. Unscaled time keeps sounds independent of
    // the game's time scale.
    std::erase_if(m_playbacks, [&](const std::shared_ptr<Playback>& playback) {
        return !playback->Update(Time::UnscaledDeltaTime(), listener, m_device.get());
    });
}

}  // namespace Engine
