#pragma once

#include "game/progression/balance/ZEPHONTweaksData.h"
#include "game/progression/cars/CarInfo.h"
#include "game/progression/rewards/RewardItem.h"
#include "game/progression/rewards/RewardSpawner.h"
#include "game/progression/rewards/SpawnPoints.h"

namespace QOR::ZEPHON {

/// The game's box spawner. From the balance tables it decides where free-roam boxes appear (by cluster and group,
/// with a cooldown per group and a first spawn once per save), which box each is, what it holds and how long it
/// takes to open; which gacha offers exist and what they hold; and the daily video rules. Without balance data it
/// makes nothing, allows -1 videos and refreshes them after 26 hours.
///
/// Weighted choices draw a whole number from 0 to the maximum inclusive and take the first entry whose cumulative
/// threshold reaches it.
class ZEPHONRewardSpawner : public RozuVeviviv::RewardSpawner {
public:
    using Group = Gameplay::Tweaks::Data::Rewards::Group;
    using FreeRoamBox = Gameplay::Tweaks::Data::Rewards::FreeRoamBox;
    using FreeRoamTierReward = Gameplay::Tweaks::Data::Rewards::FreeRoamTierReward;
    using FreeRoamItem = Gameplay::Tweaks::Data::Rewards::RewardItem;
    using GachaBox = Gameplay::Tweaks::Data::Gachas::GachaBox;
    using GachaTierReward = Gameplay::Tweaks::Data::Gachas::GachaTierReward;
    using GachaItem = Gameplay::Tweaks::Data::Gachas::RewardItem;
    using Sprites = std::vector<std::shared_ptr<Engine::Sprite>>;

    std::shared_ptr<Engine::Template> OrangeBoxSpawnPointTemplate;
    std::shared_ptr<Engine::Template> BlueBoxSpawnPointTemplate;
    std::shared_ptr<Engine::Template> GreenBoxSpawnPointTemplate;
    std::shared_ptr<Engine::Template> PurpleBoxSpawnPointTemplate;
    std::shared_ptr<Engine::Sprite> OrangeBoxBaseSprite;
    std::shared_ptr<Engine::Sprite> BlueBoxBaseSprite;
    std::shared_ptr<Engine::Sprite> GreenBoxBaseSprite;
    std::shared_ptr<Engine::Sprite> PurpleBoxBaseSprite;
    std::shared_ptr<Engine::Sprite> CopperBoxBaseSprite;
    Sprites OrangeBoxTopSprite;
    Sprites BlueBoxTopSprite;
    Sprites GreenBoxTopSprite;
    Sprites PurpleBoxTopSprite;
    Sprites CopperBoxTopSprite;
    std::shared_ptr<ZEPHON::AvailableCars> AvailableCars;  ///< For the car picture of a blue box.

    /// The copper look, and any unknown one, has no object in the world.
    std::shared_ptr<Engine::Template> SelectTemplate(const RozuVeviviv::RewardItem& item) override;
    /// The look's base, the picture of the box's car (blue boxes) or an empty entry, then the look's tops.
    Sprites SelectSprite(const RozuVeviviv::RewardItem& item) override;
    std::vector<int> CheckAndCreateGacha(RozuVeviviv::RewardAddonUserData& userAddonData,
                                         Engine::DateTime currentTime) override;
    std::vector<int> CheckAndCreateReward(int spawnId2Skip, RozuVeviviv::RewardAddonUserData& userAddonData) override;
    std::vector<int> CheckIfSpawnPointIsDeprecated(const std::vector<int>& spawnIds) override;
    int GetDailyVideoCountLimit() override;
    Engine::TimeSpan GetDailyVideoRefreshTime() override;

    /// "CLUSTER_003/GROUP_002"; an id without a name is written as its number.
    static std::string GetCooldownKey(ClusterType clusterId, GroupType groupId);
    /// A free point of the group, chosen at random, or -1.
    static int DecideSpawnPoint(const Group& group, const std::vector<int>& currentPoints);
    static std::shared_ptr<FreeRoamBox> DecideBox2Spawn(const Group& group);
    /// A tier always yields an entry, as long as it has any: a draw that no threshold reaches takes the last.
    static std::shared_ptr<FreeRoamItem> ChooseReward(const FreeRoamTierReward& tier);
    static std::shared_ptr<GachaItem> ChooseReward(const GachaTierReward& tier);
    static std::shared_ptr<RozuVeviviv::RewardItemMisteryBox> DecideRewardItem(const ZEPHONTweaksData& data,
                                                                               const FreeRoamBox& box);
    static std::shared_ptr<RozuVeviviv::RewardItemMisteryBox> DecideRewardItem(const ZEPHONTweaksData& data,
                                                                               const GachaBox& box);
    /// The first cluster and group, in list order, that list the point.
    static bool FindClusterAndGroup4SpawnPoint(int spawnPointId, ClusterType& clusterId, GroupType& groupId);
    static UpgradeType GetUpgradeTypeFromItemType(ItemType itemType);
    static CarType GetCarIdFromBlueprint(const ZEPHONTweaksData& data, ItemType blueprintId);
    static int GetUnlockTime4Box(const ZEPHONTweaksData& data, BoxFreeRoamType boxId);
    static RozuVeviviv::RewardItem::UnlockType GetUnlockWith(bool useTime);
    static RozuVeviviv::RewardItem::UnlockType GetGachaUnlockWith(ItemType currencyType);
    /// The reward item that an entry of the tables gives.
    static std::shared_ptr<RozuVeviviv::RewardItem> MakeRewardItem(const ZEPHONTweaksData& data, ItemType type,
                                                                   int quantity);

    ENGINE_CLASS(ZEPHONRewardSpawner, RozuVeviviv::RewardSpawner, OrangeBoxSpawnPointTemplate,
                 BlueBoxSpawnPointTemplate, GreenBoxSpawnPointTemplate, PurpleBoxSpawnPointTemplate,
                 OrangeBoxBaseSprite, BlueBoxBaseSprite, GreenBoxBaseSprite, PurpleBoxBaseSprite, CopperBoxBaseSprite,
                 OrangeBoxTopSprite, BlueBoxTopSprite, GreenBoxTopSprite, PurpleBoxTopSprite, CopperBoxTopSprite,
                 AvailableCars)

private:
    std::shared_ptr<Engine::Sprite> CarPictureOf(const RozuVeviviv::RewardItem& item) const;
};

/// The game's box object on a spawn point.
class ZEPHONRewardSpawnPoint : public RozuVeviviv::RewardSpawnPoint {
public:
    Engine::Ref<Engine::SceneObject> Visuals;  ///< The box's visible part.

    ENGINE_CLASS(ZEPHONRewardSpawnPoint, RozuVeviviv::RewardSpawnPoint, Visuals)

protected:
    void OnPickUp() override;
};

}  // namespace QOR::ZEPHON
