/*
 * Turns a claimed reward into wallet earnings and declares what each kind of item saves. A claim
 * looks up the current user's wallet and passes it, with the doubling flag, to the item's own
 * `ClaimImpl`, which works out an amount and earns it in the currency that the item names. A box
 * hands the same wallet and flag to its contents. The unlock queries read only the item's
 * settings, not the time elapsed or the player's balance.
 */
#include "game/progression/rewards/RewardItem.h"

#include "core/app/GameApp.h"
#include "engine/runtime/Time.h"

namespace RozuVeviviv {

namespace {

/// A real number in 0..1 with both ends included, so that a range's upper end can be drawn. Amounts have a stream of
/// their own: nothing else that draws moves them.
double UnitIncludingOne() {
    // Shifting 11 of 64 bits out leaves 53, which a double holds exactly. Dividing by the largest
    // such value, 2^53 - 1, rather than by 2^53 is what lets the result reach 1.
    constexpr std::uint64_t Steps = (std::uint64_t{1} << 53) - 1;
    return static_cast<double>(Engine::Random("reward amounts").Bits() >> 11) / static_cast<double>(Steps);
}

}  // namespace

void RewardItem::DeclareData(DataClass<RewardItem>& saved) {
    saved.Extends<DataContainer>("Reward Item");
    saved.Value("Analytics Id", &RewardItem::AnalyticsId, -1);
    saved.Value("Spawn Point Id", &RewardItem::SpawnPointId, -1);
    saved.Value("Visual Representation", &RewardItem::VisualRepresentation, 0);
    saved.Value("Is Visible", &RewardItem::IsVisible, true);
    saved.Value("UnLocked with", &RewardItem::UnLockedWith, UnlockType::TIME);
    saved.Value("Required Time to Unlock IN Seconds", &RewardItem::RequiredTime2UnlockInSeconds, 60);
    saved.Value("Required Soft Currency to Unlock", &RewardItem::RequiredSoftCurrency2Unlock, 1u);
    saved.Value("Required Hard Currency to Unlock", &RewardItem::RequiredHardCurrency2Unlock, 1u);
}

// True when any bit of `way` is set, so a combined argument asks for either way, not for both.
// With TIME | VIDEO, 1 | 8 = 9, asking for VIDEO gives 9 & 8 = 8, true; SOFT_CURRENCY gives 9 & 2
// = 0, false.
bool RewardItem::Has(UnlockType way) const {
    using Bits = std::underlying_type_t<UnlockType>;
    return (static_cast<Bits>(UnLockedWith) & static_cast<Bits>(way)) != 0;
}

// A price of zero means that the currency cannot be used, not that the unlock is free.
bool RewardItem::CanUseSoftCurrency() const {
    return Has(UnlockType::SOFT_CURRENCY) && RequiredSoftCurrency2Unlock != 0;
}

bool RewardItem::CanUseHardCurrency() const {
    return Has(UnlockType::HARD_CURRENCY) && RequiredHardCurrency2Unlock != 0;
}

bool RewardItem::CanUseVideos() const {
    return Has(UnlockType::VIDEO) || Has(UnlockType::VIDEO_SKIP_TIME) || Has(UnlockType::VIDEO_DOUBLE_MULTIPLIER);
}

// Without a wallet nothing is drawn or paid, and the false result leaves a `RewardUnlocker`
// unclaimed.
bool RewardItem::Claim(bool doubleQuantity) {
    const auto wallet = CurrentWallet();
    return wallet && ClaimImpl(*wallet, doubleQuantity);
}

void RewardItemFixQuantity::DeclareData(DataClass<RewardItemFixQuantity>& saved) {
    saved.Extends<RewardItem>("Reward Item Fix Quantity");
    saved.Value("Quantity", &RewardItemFixQuantity::Quantity, 50u);
}

void RewardItemRangeQuantity::DeclareData(DataClass<RewardItemRangeQuantity>& saved) {
    saved.Extends<RewardItem>("Reward Item Range Quantity");
    saved.Value("Min Multiplier", &RewardItemRangeQuantity::MinMultiplier, 1u);
    saved.Value("Max Multiplier", &RewardItemRangeQuantity::MaxMultiplier, 2u);
    saved.Value("Quantity", &RewardItemRangeQuantity::Quantity, 50u);
}

std::uint32_t RewardItemRangeQuantity::ComputeQuantity(bool doubleQuantity) const {
    // With multipliers 1 and 4, a draw of 0.9 gives 1 + 0.9 * 3 = 3.7, cut to 3; a quantity of 50,
    // doubled, then pays 50 * 2 * 3 = 300. Each call draws again, so a second one may give another
    // amount.
    const double drawn =
        std::lerp(static_cast<double>(MinMultiplier), static_cast<double>(MaxMultiplier), UnitIncludingOne());
    return Quantity * (doubleQuantity ? 2u : 1u) * static_cast<std::uint32_t>(drawn);
}

void RewardItemCurrency::DeclareData(DataClass<RewardItemCurrency>& saved) {
    saved.Extends<RewardItemFixQuantity>("Reward Item Currency");
}

bool RewardItemCurrency::ClaimImpl(UserWallet& wallet, bool doubleQuantity) {
    wallet.EarnOfCurrency(CurrencyName(), ComputeQuantity(doubleQuantity));
    return true;
}

void RewardItemHardCurrency::DeclareData(DataClass<RewardItemHardCurrency>& saved) {
    saved.Extends<RewardItemCurrency>("Reward Item Hard Currency");
}

void RewardItemSoftCurrency::DeclareData(DataClass<RewardItemSoftCurrency>& saved) {
    saved.Extends<RewardItemCurrency>("Reward Item Soft Currency");
}

void RewardItemRangeCurrency::DeclareData(DataClass<RewardItemRangeCurrency>& saved) {
    saved.Extends<RewardItemRangeQuantity>("Reward Item Range Currency");
}

bool RewardItemRangeCurrency::ClaimImpl(UserWallet& wallet, bool doubleQuantity) {
    wallet.EarnOfCurrency(CurrencyName(), ComputeQuantity(doubleQuantity));
    return true;
}

void RewardItemRangeHardCurrency::DeclareData(DataClass<RewardItemRangeHardCurrency>& saved) {
    saved.Extends<RewardItemRangeCurrency>("Reward Item Range Hard Currency");
}

void RewardItemRangeSoftCurrency::DeclareData(DataClass<RewardItemRangeSoftCurrency>& saved) {
    saved.Extends<RewardItemRangeCurrency>("Reward Item Range Soft Currency");
}

void RewardItemMisteryBox::DeclareData(DataClass<RewardItemMisteryBox>& saved) {
    saved.Extends<RewardItem>("Reward Item Mistery Box");
    saved.Child("Rewards", &RewardItemMisteryBox::Rewards);
}

bool RewardItemMisteryBox::ClaimImpl(UserWallet& wallet, bool doubleQuantity) {
    // Null entries are skipped. The box reports success even after a failed item, so its unlocker
    // counts as claimed and a retry cannot pay the other items twice.
    for (const std::shared_ptr<RewardItem>& item : Rewards) {
        if (item && !item->ClaimImpl(wallet, doubleQuantity))
            Logger::LogError("Unable to claim item {0} from spawn point {1}", item->GetClassName(), SpawnPointId);
    }
    return true;
}

}  // namespace RozuVeviviv
