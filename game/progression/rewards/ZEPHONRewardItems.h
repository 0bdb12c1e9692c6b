#pragma once

#include "game/progression/GameEnums.h"
#include "game/progression/rewards/RewardItem.h"

namespace QOR::ZEPHON {

/// Blueprints of one car; enough of them unlock the car.
class RewardItemCarBlueprint : public RozuVeviviv::RewardItemFixQuantity {
public:
    CarType Type = CarType::INVALID;

    /// Only the game's wallet holds blueprints: into any other the claim fails.
    bool ClaimImpl(RozuVeviviv::UserWallet& wallet, bool doubleQuantity) override;

    static void DeclareData(RozuVeviviv::DataClass<RewardItemCarBlueprint>& saved);
};

/// Points for upgrading one stat of a car.
class RewardItemUpgradePoint : public RozuVeviviv::RewardItemFixQuantity {
public:
    UpgradeType Type = UpgradeType::INVALID;

    /// The wallet's currency for the stat; empty for no stat.
    static std::string CurrencyName(UpgradeType type);
    bool ClaimImpl(RozuVeviviv::UserWallet& wallet, bool doubleQuantity) override;

    static void DeclareData(RozuVeviviv::DataClass<RewardItemUpgradePoint>& saved);
};

}  // namespace QOR::ZEPHON
