/*
 * Pays two fixed-quantity rewards into the wallet and declares how they are saved. Upgrade points
 * go through the general wallet interface as a currency picked by stat, while blueprints need the
 * game's own wallet class.
 */
#include "game/progression/rewards/ZEPHONRewardItems.h"

#include "game/progression/save/ZEPHONWallet.h"

namespace QOR::ZEPHON {

void RewardItemCarBlueprint::DeclareData(RozuVeviviv::DataClass<RewardItemCarBlueprint>& saved) {
    saved.Extends<RewardItemFixQuantity>("Brixtor Reward Item Car Blueprint");
    saved.Value("Car Type", &RewardItemCarBlueprint::Type, CarType::INVALID);
}

bool RewardItemCarBlueprint::ClaimImpl(RozuVeviviv::UserWallet& wallet, bool doubleQuantity) {
    auto* gameWallet = dynamic_cast<ZEPHONWallet*>(&wallet);
    return gameWallet && gameWallet->EarnCarBlueprint(Type, ComputeQuantity(doubleQuantity));
}

void RewardItemUpgradePoint::DeclareData(RozuVeviviv::DataClass<RewardItemUpgradePoint>& saved) {
    saved.Extends<RewardItemFixQuantity>("Brixtor Reward Item Upgrade Point");
    saved.Value("Type", &RewardItemUpgradePoint::Type, UpgradeType::INVALID);
}

std::string RewardItemUpgradePoint::CurrencyName(UpgradeType type) {
    switch (type) {
    case UpgradeType::POWER:
        return ZEPHONWallet::UPGRADE_POINT_POWER_CURRENCY_TOKEN;
    case UpgradeType::HANDLING:
        return ZEPHONWallet::UPGRADE_POINT_HANDLING_CURRENCY_TOKEN;
    case UpgradeType::BRAKE:
        return ZEPHONWallet::UPGRADE_POINT_BRAKE_CURRENCY_TOKEN;
    default:
        return {};
    }
}

bool RewardItemUpgradePoint::ClaimImpl(RozuVeviviv::UserWallet& wallet, bool doubleQuantity) {
    const std::string currency = CurrencyName(Type);
    // A type without a currency, INVALID included, fails the claim before the wallet is asked to
    // earn under an empty name.
    return !currency.empty() && wallet.EarnOfCurrency(currency, ComputeQuantity(doubleQuantity));
}

}  // namespace QOR::ZEPHON
