#pragma once

#include "engine/audio/Wave.h"
#include "engine/content/Asset.h"

namespace Engine {

/// A sound, from a .wav file.
class AudioClip final : public Asset {
public:
    explicit AudioClip(Wave wave) : m_wave(std::move(wave)) {}

    /// Seconds, at pitch 1.
    float Length() const { return m_wave.Seconds(); }
    const Wave& GetWave() const { return m_wave; }

private:
    Wave m_wave;
};

}  // namespace Engine
