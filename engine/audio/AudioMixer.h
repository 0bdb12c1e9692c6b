#pragma once

#include "engine/content/Asset.h"

#include <map>
#include <optional>

namespace Engine {

/// One fader of a mixer, which sources play into. Content names it as a part of the mixer: "audio/mixer#Music".
class AudioMixerGroup final : public Asset {
public:
    float volume = 0.f;   ///< Decibels; -80 and below is silence.
    std::string exposed;  ///< The name under which the game may set the volume.

    /// The factor for a source's samples, the mixer's own volume included.
    float Gain() const;

    ENGINE_CLASS(AudioMixerGroup, Asset, volume, exposed)

private:
    friend class AudioMixer;

    float m_mixerVolume = 0.f;
};

/// The groups that sound is sorted into, so that each kind can be turned up and down as one.
class AudioMixer final : public Asset {
public:
    /// Set and read the volume, in decibels, of the group that exposes it under that name. Both throw when none does.
    void SetFloat(std::string_view parameter, float decibels) { Exposing(parameter).volume = decibels; }
    float GetFloat(std::string_view parameter) const { return Exposing(parameter).volume; }

    void HandleLoaded() override;
    std::shared_ptr<Asset> FindPart(std::string_view name) override;

    ENGINE_CLASS(AudioMixer, Asset, m_volume, m_groups)

private:
    AudioMixerGroup& Exposing(std::string_view parameter) const;

    float m_volume = 0.f;  ///< Decibels, added to every group's.
    std::map<std::string, std::shared_ptr<AudioMixerGroup>, std::less<>> m_groups;
};

}  // namespace Engine
