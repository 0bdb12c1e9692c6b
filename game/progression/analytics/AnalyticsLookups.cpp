/*
 * Fills two callbacks in the shared ProgressionLookups service: one takes balance data out of a
 * back-end add-on, the other the reward spawner. Either yields null when the add-on is not exactly
 * of the class it expects.
 */
#include "game/progression/analytics/AnalyticsLookups.h"

#include "engine/runtime/Service.h"
#include "game/progression/balance/TweaksBackendAddon.h"
#include "game/progression/rewards/RewardBackendAddon.h"
#include "services/analytics/ProgressionLookups.h"

namespace QOR::ZEPHON {

using RozuVeviviv::IBackendAddon;

namespace {

/// The add-on when it is exactly of class T, not merely one of its kind.
template <class T>
T* Exactly(IBackendAddon& addon) {
    // The cast alone would also accept a class derived from T; comparing typeid rules that out,
    // and a failed cast returns null before typeid is reached.
    auto* found = dynamic_cast<T*>(&addon);
    return found && typeid(*found) == typeid(T) ? found : nullptr;
}

}  // namespace

void AnswerTweaksLookup() {
    Engine::Service<RozuVeviviv::ProgressionLookups>().TweaksData =
        [](IBackendAddon& addon) -> std::shared_ptr<Engine::Object> {
        const auto* tweaks = Exactly<RozuVeviviv::TweaksBackendAddon>(addon);
        return tweaks ? tweaks->Data() : nullptr;
    };
}

void AnswerRewardSpawnerLookup() {
    Engine::Service<RozuVeviviv::ProgressionLookups>().RewardSpawner =
        [](IBackendAddon& addon) -> std::shared_ptr<Engine::Object> {
        const auto* rewards = Exactly<RozuVeviviv::RewardBackendAddon>(addon);
        return rewards ? rewards->Config().SpawnManager : nullptr;
    };
}

}  // namespace QOR::ZEPHON
