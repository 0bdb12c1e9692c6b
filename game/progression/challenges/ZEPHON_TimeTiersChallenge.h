#pragma once

#include "game/progression/GameEnums.h"
#include "game/progression/challenges/Challenge.h"
#include "ui/windows/WindowConfiguration.h"

/// The game's challenges: timed runs judged by tiers. Tier 0 is the participation reward, which any finished run may
/// take as often as it likes; tiers 1 (gold), 2 (silver) and 3 (bronze) each pay once, to the first run that is at
/// least as fast as the tier's time.
namespace RozuVeviviv {
class RewardItem;
class RewardUnlocker;
}  // namespace RozuVeviviv

namespace QOR::ZEPHON::Gameplay::Challenges {

using RozuVeviviv::RewardItem;
using RozuVeviviv::RewardUnlocker;
using RewardItems = std::vector<std::shared_ptr<RewardItem>>;
using QuantityByItemType = Engine::OrderedMap<ItemType, std::uint32_t>;

inline constexpr int PARTICIPATION_TIER = 0;
inline constexpr int TIER_COUNT = 4;

/// How a tier fared in a finished run, as the analytics tell it.
enum class ChallengeRewardResultType {
    INVALID = 0,
    OBTAINED_WAS_LOCKED = 1,
    NOT_OBTAINED_WAS_LOCKED = 2,
    NOT_OBTAINED_WAS_UNLOCKED = 3,
};

/// What a user keeps of a challenge with tiers: which of them have been paid.
class ZEPHON_TimeTiersChallengeData : public RozuVeviviv::TimeBasedChallengeData {
public:
    Engine::OrderedMap<int, bool> ClaimedRewards;

    int RewardsLength() const { return static_cast<int>(ClaimedRewards.Count()); }
    bool IsRewardClaimedByTier(int tier) const { return ClaimedRewards.ValueOr(tier, false); }
    /// False, and nothing changes, for a tier that has no entry.
    bool SetRewardClaimedByTier(int tier);
    /// Every tier from 0 to `count` - 1, none of them claimed.
    void ResetTiers(int count);

    static void DeclareData(RozuVeviviv::DataClass<ZEPHON_TimeTiersChallengeData>& saved) {
        saved.Extends<TimeBasedChallengeData>("ZEPHON Time Tiers Challenge Data", 2, 0);
        saved.Child(" Claimed rewards ", &ZEPHON_TimeTiersChallengeData::ClaimedRewards);
    }

protected:
    ZEPHON_TimeTiersChallengeData() = default;
};

class ZEPHON_CheckpointChallengeData : public ZEPHON_TimeTiersChallengeData {
public:
    static void DeclareData(RozuVeviviv::DataClass<ZEPHON_CheckpointChallengeData>& saved) {
        saved.Extends<ZEPHON_TimeTiersChallengeData>("ZEPHON Checkpoint Challenge Data", 2, 0);
    }
};

/// What one tier pays.
class ZEPHON_ChallengeRewardItem : public Engine::Asset {
public:
    virtual const QuantityByItemType& RewardsQuantity() = 0;
    /// New items each time.
    virtual RewardItems GetRewards() = 0;
    virtual std::uint32_t GetQuantityByItemType(ItemType type) = 0;

    ENGINE_CLASS(ZEPHON_ChallengeRewardItem, Engine::Asset)
};

class ZEPHON_CurrencyChallengeRewardItem final : public ZEPHON_ChallengeRewardItem {
public:
    std::uint32_t HardCurrencyQuantity = 0;
    std::uint32_t SoftCurrencyQuantity = 0;

    /// Both currencies, even when one of them pays nothing.
    const QuantityByItemType& RewardsQuantity() override;
    RewardItems GetRewards() override;
    std::uint32_t GetQuantityByItemType(ItemType type) override { return RewardsQuantity().ValueOr(type, 0u); }

    ENGINE_CLASS(ZEPHON_CurrencyChallengeRewardItem, ZEPHON_ChallengeRewardItem, HardCurrencyQuantity,
                 SoftCurrencyQuantity)

private:
    std::optional<QuantityByItemType> m_rewardsQuantity;
};

struct TierRewardData {
    int RewardTier = 0;
    std::shared_ptr<ZEPHON_ChallengeRewardItem> Reward;
    float RequiredTime = 0.f;  ///< Seconds; a run of exactly this time reaches the tier.

    ENGINE_RECORD(TierRewardData, RewardTier, Reward, RequiredTime)
};

/// What a run would pay or has paid: which tiers it reaches, and the sum of their rewards.
struct ZEPHON_RewardSummary {
    Engine::OrderedMap<int, bool> RewardsUnlocked;
    QuantityByItemType RewardsQuantity;
};

/// The tier table of a challenge: one entry for each tier from 0 up, four at most.
class ZEPHON_TimeTiersChallengeReward : public RozuVeviviv::TimeBasedChallengeReward {
public:
    std::vector<TierRewardData> TimedRewards;

    int RewardLength() const { return static_cast<int>(TimedRewards.size()); }

    /// One box that a video can double, holding every tier that the last run reached and had not been paid before,
    /// or else the participation reward. Those tiers are marked claimed at once.
    std::shared_ptr<RewardUnlocker> ClaimReward(const std::shared_ptr<RozuVeviviv::ChallengeData>& data) override;

    std::shared_ptr<ZEPHON_ChallengeRewardItem> GetRewardByTier(int tier) const;
    float GetRequiredTimeForTier(int tier) const;  ///< -1 for a tier without an entry.
    int GetTierByRequiredTime(float time) const;   ///< 0 when no tier has exactly that time.

    ZEPHON_RewardSummary BestPossibleRewardQuantitySummaryByTime(const ZEPHON_TimeTiersChallengeData& data,
                                                                 float time) const;
    /// As if the run took no time: every tier not paid yet.
    ZEPHON_RewardSummary BestPossibleRewardQuantitySummary(const ZEPHON_TimeTiersChallengeData& data) const {
        return BestPossibleRewardQuantitySummaryByTime(data, 0.f);
    }
    ZEPHON_RewardSummary ActualRewardQuantitySummary(const ZEPHON_TimeTiersChallengeData& data) const {
        return BestPossibleRewardQuantitySummaryByTime(data, ActualTime);
    }
    static QuantityByItemType
    QuantitySummaryOfGivenRewards(const std::vector<std::shared_ptr<ZEPHON_ChallengeRewardItem>>& items);

    void HandleLoaded() override;

    ENGINE_CLASS(ZEPHON_TimeTiersChallengeReward, TimeBasedChallengeReward, TimedRewards)

private:
    bool Reaches(const TierRewardData& entry, const ZEPHON_TimeTiersChallengeData& data, float time) const {
        return entry.RewardTier != PARTICIPATION_TIER && time <= entry.RequiredTime &&
               !data.IsRewardClaimedByTier(entry.RewardTier);
    }
};

class ZEPHON_ChallengeType : public RozuVeviviv::ChallengeType {
public:
    ENGINE_CLASS(ZEPHON_ChallengeType, ChallengeType)
};

/// Switches between the challenge's HUD and the free-drive HUD.
class ZEPHON_ChallengeUIData : public RozuVeviviv::ChallengeUIData {
public:
    RozuVeviviv::WindowCfgPtr ChallengeHUDCfg;
    RozuVeviviv::WindowCfgPtr GameHUDCfg;

    void Go2ChallengeHUD() override { Go2(ChallengeHUDCfg); }
    void Go2GameHUD() override { Go2(GameHUDCfg); }

    ENGINE_CLASS(ZEPHON_ChallengeUIData, ChallengeUIData, ChallengeHUDCfg, GameHUDCfg)

private:
    static void Go2(const RozuVeviviv::WindowCfgPtr& window);
};

class ZEPHON_CheckpointChallengeUIData : public ZEPHON_ChallengeUIData {
public:
    ENGINE_CLASS(ZEPHON_CheckpointChallengeUIData, ZEPHON_ChallengeUIData)
};

class ZEPHON_ChallengeHelper;

/// A run that starts with the player's car at the template's start pose and gives it back where it was at the end.
class ZEPHON_TimeTiersChallenge : public RozuVeviviv::TimeBasedChallenge {
public:
    CarClassType RecommendedCarType = CarClassType::INVALID;

    void LoadChallenge() override;
    void UnloadChallenge() override;
    void StartChallenge() override { TimeBasedChallenge::StartChallenge(); }

    /// Null when there is none; an error when it is of another class.
    std::shared_ptr<ZEPHON_TimeTiersChallengeReward> ZEPHONTimeTiersChallengeReward() const;
    Engine::Ref<ZEPHON_ChallengeHelper> ZEPHON_ChallengeHelper() const;
    /// Null when there is none, or it is of another class.
    std::shared_ptr<ZEPHON_TimeTiersChallengeData> ZEPHONTimeTiersChallengeData();

    /// The most that a run can still earn; nothing without a tier table or the player's data.
    ZEPHON_RewardSummary BestPossibleRewardQuantitySummary() { return RewardQuantitySummary(false); }
    /// What the finished run pays; ask before its reward is claimed.
    ZEPHON_RewardSummary ActualRewardQuantitySummary() { return RewardQuantitySummary(true); }
    /// For the tiers 0 to 3, in that order.
    std::array<ChallengeRewardResultType, TIER_COUNT>
    AnalyticsRewardResults(const Engine::OrderedMap<int, bool>& rewardsUnlocked);

    ENGINE_CLASS(ZEPHON_TimeTiersChallenge, TimeBasedChallenge, RecommendedCarType)

private:
    ZEPHON_RewardSummary RewardQuantitySummary(bool ofTheRun);
};

class ZEPHON_CheckpointChallenge final : public ZEPHON_TimeTiersChallenge {
public:
    std::shared_ptr<RozuVeviviv::ChallengeData> CreateNewChallengeData() override;
    /// A tier table that has changed since the data was saved makes every tier claimable again.
    void ValidateChallengeData() override;

    std::shared_ptr<ZEPHON_CheckpointChallengeData> ZEPHONCheckpointChallengeData();

    ENGINE_CLASS(ZEPHON_CheckpointChallenge, ZEPHON_TimeTiersChallenge)
};

}  // namespace QOR::ZEPHON::Gameplay::Challenges
