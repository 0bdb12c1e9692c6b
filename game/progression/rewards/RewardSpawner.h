#pragma once

#include "engine/content/Template.h"
#include "engine/platform/DateTime.h"
#include "engine/render/Sprite.h"

namespace RozuVeviviv {

class RewardAddonUserData;
class RewardItem;

/// What the game decides for the reward system: which boxes and offers to make, how a box looks, which spawn points
/// are retired, and how many rewarded videos a day allows. An asset, set in the reward add-on's configuration.
class RewardSpawner : public Engine::Asset {
public:
    /// The box object to place for a box; null for a box that has none in the world.
    virtual std::shared_ptr<Engine::Template> SelectTemplate(const RewardItem& item) = 0;
    /// Pictures of the box's look and contents; an entry may be null.
    virtual std::vector<std::shared_ptr<Engine::Sprite>> SelectSprite(const RewardItem& item) = 0;
    /// Makes the gacha offers that are missing, and gives the ids of those made.
    virtual std::vector<int> CheckAndCreateGacha(RewardAddonUserData& userAddonData, Engine::DateTime currentTime) = 0;
    /// Puts new boxes into the world, and gives the spawn points that received one. `spawnId2Skip` (or -1) counts
    /// as occupied: the point that was just emptied.
    virtual std::vector<int> CheckAndCreateReward(int spawnId2Skip, RewardAddonUserData& userAddonData) = 0;
    /// Those of the ids that are retired.
    virtual std::vector<int> CheckIfSpawnPointIsDeprecated(const std::vector<int>& spawnIds) = 0;
    virtual int GetDailyVideoCountLimit() = 0;
    virtual Engine::TimeSpan GetDailyVideoRefreshTime() = 0;

    ENGINE_CLASS(RewardSpawner, Engine::Asset)
};

}  // namespace RozuVeviviv
