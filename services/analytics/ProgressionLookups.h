#pragma once

#include "core/addons/Addon.h"

#include <functional>

namespace RozuVeviviv {

/// What an analytics event may read of the game's progression, which lies above this layer: the balance data of the
/// add-on "Tweaks" and the reward spawner of the add-on "Reward". The game's add-ons of those names fill the lookups
/// in when they are made. Each lookup is handed the add-on registered under its name, and answers null unless that
/// add-on is exactly the game's class.
struct ProgressionLookups {
    using Lookup = std::function<std::shared_ptr<Engine::Object>(IBackendAddon& addon)>;

    static constexpr char TWEAKS_ADDON_TOKEN[] = "Tweaks";
    static constexpr char REWARD_ADDON_TOKEN[] = "Reward";

    Lookup TweaksData;
    Lookup RewardSpawner;
};

}  // namespace RozuVeviviv
