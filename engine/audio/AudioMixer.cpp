/*
 * Turns fader volumes in decibels into sample factors, and finds a mixer's groups by map key for
 * content or by exposed name for the game.
 */
#include "engine/audio/AudioMixer.h"

#include <fmt/format.h>

#include <cmath>

namespace Engine {

float AudioMixerGroup::Gain() const {
    // Decibels add where factors would multiply: a group at -14 under a mixer at -6 gives
    // 10^(-20/20), or 0.1. The cut to silence looks at the group's own volume alone.
    return volume > -80.f ? std::pow(10.f, (volume + m_mixerVolume) / 20.f) : 0.f;
}

void AudioMixer::HandleLoaded() {
    for (auto& [name, group] : m_groups) {
        if (!group)
            group = std::make_shared<AudioMixerGroup>();
        group->m_mixerVolume = m_volume;
    }
}

std::shared_ptr<Asset> AudioMixer::FindPart(std::string_view name) {
    const auto found = m_groups.find(name);
    return found == m_groups.end() ? nullptr : found->second;
}

AudioMixerGroup& AudioMixer::Exposing(std::string_view parameter) const {
    for (const auto& [name, group] : m_groups)
        if (group->exposed == parameter)
            return *group;
    throw std::invalid_argument(fmt::format("the mixer '{}' exposes no '{}'", AssetName(), parameter));
}

}  // namespace Engine
