#include "tools/script/Player.h"
#include "tools/script/RegisterCommands.h"

#include "core/app/GameApp.h"
#include "engine/platform/DataFolders.h"
#include "engine/runtime/Service.h"
#include "game/progression/rewards/RewardBackendAddon.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace Script {
namespace {

using Json = nlohmann::json;

/// The boxes of the reward system: the inventory by slot, the unlock slots, the crates on offer and those bought but
/// not yet opened, every box lying in the world with its look, and the nearest of them.
void ObserveRewards(Json& state) {
    Json rewards;
    const auto addon = RozuVeviviv::FindAddon<RozuVeviviv::RewardBackendAddon>();
    const auto data = addon ? addon->GetUserData() : nullptr;
    if (data) {
        rewards["inventory"] = Json::array();
        for (const auto& box : data->RewardInventorySlots())
            rewards["inventory"].push_back(box ? Json(box->VisualRepresentation) : Json());
        rewards["stored"] = data->PendingRewardCount();
        rewards["unlocking"] = Json::array();
        for (const auto& unlocker : data->RewardUnlockerSlots())
            if (unlocker)
                rewards["unlocking"].push_back(
                    {{"slot", unlocker->SourceInventorySlot()},
                     {"claimable", unlocker->CanBeClaim()},
                     {"doubled", unlocker->ShouldGiveDoubleQuantity()},
                     {"seconds", RozuVeviviv::RewardUnlocker::WholeSeconds(unlocker->Time2Display())}});
        rewards["crates"] = static_cast<int>(data->GachaInventory().size());
        rewards["waitingCrates"] = data->Pending2ClaimRewardCount();
        rewards["dailyVideos"] = data->DailyVideoCount();
    }
    Json nearest;
    Json chests = Json::array();
    double best = std::numeric_limits<double>::max();
    for (const auto& point : Engine::FindAll<RozuVeviviv::RewardSpawnPoint>()) {
        if (!point->IsActive() || !point->GetRewardItem())
            continue;
        const Engine::Vec3 position = point->GetTransform().Position();
        chests.push_back({{"id", point->Id()},
                          {"x", position.x},
                          {"z", position.z},
                          {"look", point->GetRewardItem()->VisualRepresentation}});
        // From the car when there is one (the car's topic comes first), else from the origin.
        double distance = glm::length(position);
        if (state.contains("car") && state["car"].is_object()) {
            const double dx = position.x - state["car"]["x"].get<double>();
            const double dz = position.z - state["car"]["z"].get<double>();
            distance = std::sqrt(dx * dx + dz * dz);
        }
        if (distance < best) {
            best = distance;
            nearest = {{"id", point->Id()}, {"x", position.x}, {"z", position.z}, {"distance", distance}};
        }
    }
    rewards["nearestChest"] = nearest;
    rewards["chests"] = std::move(chests);
    state["rewards"] = rewards;
}

/// The names of the analytics events written so far, oldest first.
void ObserveAnalytics(Json& state) {
    Json events = Json::array();
    std::ifstream file(Engine::Service<Engine::DataFolders>().Persistent / "analytics.jsonl");
    for (std::string line; std::getline(file, line);) {
        const Json record = Json::parse(line, nullptr, false);
        if (record.is_object() && record.contains("event"))
            events.push_back(record["event"]);
    }
    state["analytics"] = events;
}

}  // namespace

void AddRewardCommands(Player& player) {
    player.AddObserver(ObserveRewards);
    player.AddObserver(ObserveAnalytics);
}

}  // namespace Script
