/*
 * Checks a reward table when it loads, turns a run's time into rewards, and moves the player in
 * and out of the run. ClaimReward collects the rewards of the tiers reached and marks them claimed
 * in the user's data, while the summary applies the same Reaches test without marking anything.
 * AnalyticsRewardResults looks at the claimed flags, so it can tell a newly reached tier from an
 * older one only if it runs before the claim.
 */
#include "game/progression/challenges/ZEPHON_TimeTiersChallenge.h"

#include "core/app/GameApp.h"
#include "game/progression/challenges/ZEPHON_ChallengeHelper.h"
#include "game/progression/rewards/RewardItem.h"
#include "game/progression/rewards/RewardUnlocker.h"
#include "ui/UIBackendAddon.h"

#include <fmt/format.h>

namespace QOR::ZEPHON::Gameplay::Challenges {

using namespace RozuVeviviv;

bool ZEPHON_TimeTiersChallengeData::SetRewardClaimedByTier(int tier) {
    // An unknown tier is refused rather than added, so the map keeps the size ResetTiers gave it.
    if (!ClaimedRewards.ContainsKey(tier))
        return false;
    ClaimedRewards[tier] = true;
    return true;
}

// A count of 4 leaves keys 0 to 3, all false; earlier claims are lost.
void ZEPHON_TimeTiersChallengeData::ResetTiers(int count) {
    ClaimedRewards = {};
    for (int tier = 0; tier < count; ++tier)
        ClaimedRewards[tier] = false;
}

const QuantityByItemType& ZEPHON_CurrencyChallengeRewardItem::RewardsQuantity() {
    // Built on the first call and kept, so later changes to the two quantities do not show here,
    // whereas GetRewards reads the fields each time.
    if (!m_rewardsQuantity) {
        m_rewardsQuantity.emplace();
        (*m_rewardsQuantity)[ItemType::HARD_CURRENCY] = HardCurrencyQuantity;
        (*m_rewardsQuantity)[ItemType::SOFT_CURRENCY] = SoftCurrencyQuantity;
    }
    return *m_rewardsQuantity;
}

RewardItems ZEPHON_CurrencyChallengeRewardItem::GetRewards() {
    auto hard = MakeData<RewardItemHardCurrency>();
    hard->Quantity = HardCurrencyQuantity;
    auto soft = MakeData<RewardItemSoftCurrency>();
    soft->Quantity = SoftCurrencyQuantity;
    return {hard, soft};
}

void ZEPHON_TimeTiersChallengeReward::HandleLoaded() {
    // The claimed flags, the analytics and the start panel all count on tiers 0 to 3 at most, each once, with gold
    // the fastest and the participation reward open to any run.
    if (TimedRewards.size() > TIER_COUNT)
        throw std::invalid_argument(
            fmt::format("it has {} tiers, and at most {} fit", TimedRewards.size(), TIER_COUNT));
    // With RewardLength() at 3, entries for tiers 0, 1 and 1 fail at tier 1, which has two
    // matches.
    for (int tier = 0; tier < RewardLength(); ++tier) {
        const auto matches = [tier](const TierRewardData& entry) { return entry.RewardTier == tier; };
        if (std::ranges::count_if(TimedRewards, matches) != 1)
            throw std::invalid_argument(fmt::format("tier {} needs exactly one entry", tier));
        if (!GetRewardByTier(tier))
            throw std::invalid_argument(fmt::format("tier {} has no reward", tier));
    }
    if (!TimedRewards.empty() && GetRequiredTimeForTier(PARTICIPATION_TIER) > 0.f)
        throw std::invalid_argument("the participation tier must not ask for a time");
    // Limits of 60, 75 and 90 seconds for tiers 1 to 3 pass; 60, 60 and 90 do not. Refusing equal
    // limits also lets GetTierByRequiredTime find a single tier for each of them.
    for (int tier = 2; tier < RewardLength(); ++tier)
        if (GetRequiredTimeForTier(tier) <= GetRequiredTimeForTier(tier - 1))
            throw std::invalid_argument(fmt::format("tier {} must allow more time than tier {}", tier, tier - 1));
}

std::shared_ptr<RewardUnlocker>
ZEPHON_TimeTiersChallengeReward::ClaimReward(const std::shared_ptr<RozuVeviviv::ChallengeData>& challengeData) {
    // The data must not be null, and data of another class makes the cast throw std::bad_cast.
    auto& data = dynamic_cast<ZEPHON_TimeTiersChallengeData&>(*challengeData);
    auto box = MakeData<RewardItemMisteryBox>();
    box->UnLockedWith = RewardItem::UnlockType::VIDEO_DOUBLE_MULTIPLIER;
    auto unlocker = MakeData<RewardUnlocker>();
    bool anyTier = false;
    // Rewards add up: a run that reaches tiers 2 and 3 gets the items of both in one box.
    for (const TierRewardData& entry : TimedRewards) {
        if (!Reaches(entry, data, ActualTime))
            continue;
        std::ranges::move(entry.Reward->GetRewards(), std::back_inserter(box->Rewards));
        data.SetRewardClaimedByTier(entry.RewardTier);
        anyTier = true;
    }
    // Participation paid on this path sets no claimed flag, so a later run can be paid it again.
    if (!anyTier)
        if (const auto participation = GetRewardByTier(PARTICIPATION_TIER))
            std::ranges::move(participation->GetRewards(), std::back_inserter(box->Rewards));
    unlocker->Reward = std::move(box);
    return unlocker;
}

std::shared_ptr<ZEPHON_ChallengeRewardItem> ZEPHON_TimeTiersChallengeReward::GetRewardByTier(int tier) const {
    const auto entry = std::ranges::find(TimedRewards, tier, &TierRewardData::RewardTier);
    return entry != TimedRewards.end() ? entry->Reward : nullptr;
}

float ZEPHON_TimeTiersChallengeReward::GetRequiredTimeForTier(int tier) const {
    const auto entry = std::ranges::find(TimedRewards, tier, &TierRewardData::RewardTier);
    // The -1 for a missing tier cannot be mistaken for a real limit of 0.
    return entry != TimedRewards.end() ? entry->RequiredTime : -1.f;
}

int ZEPHON_TimeTiersChallengeReward::GetTierByRequiredTime(float time) const {
    // This is an exact match against the table's limits, not a ranking of a run's time: with a
    // limit of 75, passing 74.9 finds nothing and gives the participation tier.
    const auto entry = std::ranges::find(TimedRewards, time, &TierRewardData::RequiredTime);
    return entry != TimedRewards.end() ? entry->RewardTier : PARTICIPATION_TIER;
}

ZEPHON_RewardSummary
ZEPHON_TimeTiersChallengeReward::BestPossibleRewardQuantitySummaryByTime(const ZEPHON_TimeTiersChallengeData& data,
                                                                         float time) const {
    ZEPHON_RewardSummary summary;
    std::vector<std::shared_ptr<ZEPHON_ChallengeRewardItem>> reached;
    for (const TierRewardData& entry : TimedRewards) {
        // Participation is settled after the loop, because it depends on whether any other tier
        // was reached. If only tiers 2 and 3 are, their flags are true and those of tier 1 and
        // participation are false.
        if (entry.RewardTier == PARTICIPATION_TIER)
            continue;
        const bool reachable = Reaches(entry, data, time);
        if (reachable)
            reached.push_back(entry.Reward);
        summary.RewardsUnlocked[entry.RewardTier] = reachable;
    }
    summary.RewardsUnlocked[PARTICIPATION_TIER] = reached.empty();
    if (reached.empty())
        if (const auto participation = GetRewardByTier(PARTICIPATION_TIER))
            reached.push_back(participation);
    summary.RewardsQuantity = QuantitySummaryOfGivenRewards(reached);
    return summary;
}

QuantityByItemType ZEPHON_TimeTiersChallengeReward::QuantitySummaryOfGivenRewards(
    const std::vector<std::shared_ptr<ZEPHON_ChallengeRewardItem>>& items) {
    QuantityByItemType totals;
    // Null items are skipped, and a type seen for the first time starts from 0, so soft currency
    // of 100 and 50 adds up to 150.
    for (const auto& item : items | std::views::filter([](const auto& item) { return item != nullptr; }))
        for (const auto& [type, quantity] : item->RewardsQuantity())
            totals[type] = totals.ValueOr(type, 0u) + quantity;
    return totals;
}

void ZEPHON_ChallengeUIData::Go2(const WindowCfgPtr& window) {
    // No window or no app means nothing to show and is ignored; an app without the interface addon
    // is an error and throws.
    if (!window || !GameApp::IsInstanceValid())
        return;
    const auto ui = FindAddon<UIBackendAddon>();
    if (!ui)
        throw std::runtime_error("there is no interface to show the challenge's screens");
    // Queued: a challenge often starts or ends while a window is still on its way in or out.
    ui->WindowManager->NavigateTo(window, nullptr, false, NavigationActionPriority::ExecuteWhenReady);
}

void ZEPHON_TimeTiersChallenge::LoadChallenge() {
    TimeBasedChallenge::LoadChallenge();
    if (const auto helper = ZEPHON_ChallengeHelper()) {
        // Must come before the car is moved, or unloading would return the player to the start of
        // the run instead of where they were.
        helper->RecordPlayerPosition();
        helper->RepositionPlayer(helper->StartPlayerPosition, helper->StartPlayerRotation);
        helper->ResetChallenge();
    }
}

void ZEPHON_TimeTiersChallenge::UnloadChallenge() {
    // The car goes back first, while the helper that remembers its original pose is still there;
    // the base class then unloads the challenge.
    if (const auto helper = ZEPHON_ChallengeHelper())
        helper->MovePlayerToPosition(false);
    TimeBasedChallenge::UnloadChallenge();
}

std::shared_ptr<ZEPHON_TimeTiersChallengeReward> ZEPHON_TimeTiersChallenge::ZEPHONTimeTiersChallengeReward() const {
    if (!ChallengeReward)
        return nullptr;
    auto& checked = dynamic_cast<ZEPHON_TimeTiersChallengeReward&>(*ChallengeReward);
    // The returned pointer shares ownership with ChallengeReward but has the derived type. A
    // reward of another class has already thrown in the cast above.
    return {ChallengeReward, &checked};
}

Engine::Ref<ZEPHON_ChallengeHelper> ZEPHON_TimeTiersChallenge::ZEPHON_ChallengeHelper() const {
    if (!ChallengeHelper)
        return nullptr;
    return dynamic_cast<Challenges::ZEPHON_ChallengeHelper&>(*ChallengeHelper);
}

std::shared_ptr<ZEPHON_TimeTiersChallengeData> ZEPHON_TimeTiersChallenge::ZEPHONTimeTiersChallengeData() {
    // Gives null for data of another class, where the reward and helper accessors throw, so
    // callers check the result.
    return std::dynamic_pointer_cast<ZEPHON_TimeTiersChallengeData>(ChallengeData());
}

ZEPHON_RewardSummary ZEPHON_TimeTiersChallenge::RewardQuantitySummary(bool ofTheRun) {
    const auto reward = ZEPHONTimeTiersChallengeReward();
    const auto data = ZEPHONTimeTiersChallengeData();
    // Without a tier table, or the player's record of what was paid, no run earns anything.
    if (!reward || !data)
        return {};
    // Without a finished run to go by, the time is taken as 0, which is under every positive tier
    // limit.
    return reward->BestPossibleRewardQuantitySummaryByTime(*data, ofTheRun ? reward->ActualTime : 0.f);
}

std::array<ChallengeRewardResultType, TIER_COUNT>
ZEPHON_TimeTiersChallenge::AnalyticsRewardResults(const Engine::OrderedMap<int, bool>& rewardsUnlocked) {
    std::array<ChallengeRewardResultType, TIER_COUNT> results{};
    const auto data = ZEPHONTimeTiersChallengeData();
    for (const auto& [tier, reached] : rewardsUnlocked) {
        if (tier < 0 || tier >= TIER_COUNT)
            continue;
        // An earlier claim outweighs the present run. If tier 3 was claimed before, tier 2 is
        // newly reached and tier 1 is missed, they become NOT_OBTAINED_WAS_UNLOCKED,
        // OBTAINED_WAS_LOCKED and NOT_OBTAINED_WAS_LOCKED. Participation skips this check and
        // depends only on whether it was reached.
        if (tier != PARTICIPATION_TIER && data && data->IsRewardClaimedByTier(tier))
            results[tier] = ChallengeRewardResultType::NOT_OBTAINED_WAS_UNLOCKED;
        else
            results[tier] = reached ? ChallengeRewardResultType::OBTAINED_WAS_LOCKED
                                    : ChallengeRewardResultType::NOT_OBTAINED_WAS_LOCKED;
    }
    return results;
}

std::shared_ptr<RozuVeviviv::ChallengeData> ZEPHON_CheckpointChallenge::CreateNewChallengeData() {
    auto data = MakeData<ZEPHON_CheckpointChallengeData>();
    // ChallengeReward must be set by now, since the number of flags comes from its tiers.
    data->ResetTiers(ZEPHONTimeTiersChallengeReward()->RewardLength());
    return data;
}

void ZEPHON_CheckpointChallenge::ValidateChallengeData() {
    const int tiers = ZEPHONTimeTiersChallengeReward()->RewardLength();
    // Only the count is compared. Three saved flags against four tiers are all reset, claims
    // included, while a table whose limits changed but whose length did not keeps them.
    if (const auto data = ZEPHONTimeTiersChallengeData(); data && data->RewardsLength() != tiers)
        data->ResetTiers(tiers);
}

std::shared_ptr<ZEPHON_CheckpointChallengeData> ZEPHON_CheckpointChallenge::ZEPHONCheckpointChallengeData() {
    const auto& data = ChallengeData();
    const RozuVeviviv::ChallengeData* held = data.get();
    // Only the exact class passes; data of a derived class gives null as well. The null test comes
    // first because typeid on a dereferenced null pointer throws.
    return held && typeid(*held) == typeid(ZEPHON_CheckpointChallengeData)
               ? std::static_pointer_cast<ZEPHON_CheckpointChallengeData>(data)
               : nullptr;
}

}  // namespace QOR::ZEPHON::Gameplay::Challenges
