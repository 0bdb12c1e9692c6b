/*
 * Runs the panel shown before and after a challenge. SetChallengePopup comes first: it stores the
 * challenge and fills the reward slots while the panel is hidden. ShowChallengeStartPopup or
 * ShowChallengeEndPopup then picks a side, colours the slots, fills the labels and makes the panel
 * visible. The start and claim buttons pass the player's choice on to the HUD controller, while
 * the exit button goes to the challenges manager.
 */
#include "game/screens/challenges/ChallengePopupController.h"

#include "game/progression/cars/CarClass.h"
#include "game/progression/challenges/ChallengesBackendAddon.h"
#include "game/screens/challenges/ChallengeRewardSlotController.h"
#include "game/screens/challenges/ChallengeUIUtils.h"
#include "game/screens/challenges/G100_HUDWindowViewController.h"
#include "game/screens/widgets/Icons.h"

namespace QOR::ZEPHON::UI::Components {

using Gameplay::Challenges::ZEPHON_CheckpointChallenge;
using Gameplay::Challenges::ZEPHON_RewardSummary;
using RewardState = ChallengeRewardSlotController::RewardState;
using Widgets::SetActive;
using Widgets::SetText;

void ChallengePopupController::SetChallengePopup(std::shared_ptr<ZEPHON_CheckpointChallenge> challenge) {
    // Hidden first, so the slots are not seen while they change. This also holds for a null
    // challenge, which leaves the panel hidden and the slots as they were.
    GetSceneObject().SetActive(false);
    SwitchPanelComponents(true);
    m_challenge = std::move(challenge);
    if (!m_challenge)
        return;
    const auto reward = m_challenge->ZEPHONTimeTiersChallengeReward();
    const auto data = m_challenge->ZEPHONTimeTiersChallengeData();
    if (!reward)
        return;
    for (int tier = 0; tier < reward->RewardLength(); ++tier) {
        // The reward may have more tiers than the panel has slots, and a slot may be unassigned;
        // such tiers are left out. With five tiers and four slots, tier 4 is skipped.
        if (tier >= static_cast<int>(RewardsControllers.size()) || !RewardsControllers[tier])
            continue;
        const float requiredTime = reward->GetRequiredTimeForTier(tier);
        // Without challenge data a tier counts as unclaimed. The last argument is the tier looked
        // up from the time, not the loop index, and the slot uses it to decide whether the reward
        // is free.
        RewardsControllers[tier]->SetRewardSlot(reward->GetRewardByTier(tier),
                                                data && data->IsRewardClaimedByTier(tier), RewardState::IDLE,
                                                requiredTime, reward->GetTierByRequiredTime(requiredTime));
    }
}

// The two sides are switched together and in opposite directions, so one call leaves exactly one
// of them active.
void ChallengePopupController::SwitchPanelComponents(bool isStartPanel) {
    SetActive(StartContentObject, isStartPanel);
    SetActive(StartParentObject, isStartPanel);
    SetActive(EndContentObject, !isStartPanel);
    SetActive(EndParentObject, !isStartPanel);
}

void ChallengePopupController::ShowChallengeStartPopup() {
    SwitchPanelComponents(true);
    // The empty map is not consulted here: resetToIdle clears the colours that an earlier run's
    // result left on the slots.
    ApplyRewardsColorState({}, true);
    if (m_challenge) {
        if (RecommendedClassIcon && CarClasses)
            RecommendedClassIcon->sprite = CarClasses->GetSprite4CarClassType(m_challenge->RecommendedCarType);
        SetText(ChallengeNameStartLabel, m_challenge->ChallengeName);
        const auto data = m_challenge->ZEPHONTimeTiersChallengeData();
        // A negative time stands for no personal record when the challenge has no data.
        SetTimeLabel(data ? data->BestTime : -1.f, BestPersonalTimeLabel);
    }
    GetSceneObject().SetActive(true);
}

void ChallengePopupController::ShowChallengeEndPopup(float playerTime, bool isNewRecord,
                                                     const ZEPHON_RewardSummary& rewardSummary) {
    SwitchPanelComponents(false);
    // Relies on the IsClaimed flags that SetRewardSlot stored, so slots claimed by then stay idle
    // whatever this run reached.
    ApplyRewardsColorState(rewardSummary.RewardsUnlocked, false);
    if (m_challenge)
        SetText(ChallengeNameEndLabel, m_challenge->ChallengeName);
    ChallengeUIUtils::SetRewardQuantitySummary(rewardSummary.RewardsQuantity, ItemType::HARD_CURRENCY,
                                               TotalRewardsHCLabel, TotalsRewardHCObject);
    ChallengeUIUtils::SetRewardQuantitySummary(rewardSummary.RewardsQuantity, ItemType::SOFT_CURRENCY,
                                               TotalRewardsSCLabel, TotalsRewardSCObject);
    SetTimeLabel(playerTime, PlayerTimeLabel);
    SetActive(NewRecordObject, isNewRecord);
    // Made visible last, once the side, colours, totals and times are in place.
    GetSceneObject().SetActive(true);
}

void ChallengePopupController::HideChallengePopup() {
    GetSceneObject().SetActive(false);
}

void ChallengePopupController::SetTimeLabel(float time, const Engine::Ref<Engine::Text>& label) {
    SetText(label, ChallengeUIUtils::GetTimeLabel(time));
}

// The map is keyed by tier, which is also the slot's index. With {1: false, 2: true} and nothing
// claimed, slot 1 becomes UNAVAILABLE, slot 2 AVAILABLE, and slots 0 and 3 stay INVALID.
void ChallengePopupController::ApplyRewardsColorState(const Engine::OrderedMap<int, bool>& rewardsUnlocked,
                                                      bool resetToIdle) {
    for (std::size_t index = 0; index < RewardsControllers.size(); ++index) {
        const auto& slot = RewardsControllers[index];
        if (!slot)
            continue;
        const int tier = static_cast<int>(index);
        // Kept for a tier that the map does not mention; SetColorByState paints it in the idle
        // colour.
        RewardState state = RewardState::INVALID;
        if (resetToIdle || slot->IsClaimed)
            state = RewardState::IDLE;
        else if (rewardsUnlocked.ContainsKey(tier))
            state = rewardsUnlocked.ValueOr(tier, false) ? RewardState::AVAILABLE : RewardState::UNAVAILABLE;
        slot->SetColorByState(state);
    }
}

void ChallengePopupController::StartChallengeButton() {
    if (ChallengeHUDController)
        ChallengeHUDController->AcceptChallenge();
}

void ChallengePopupController::ClaimButton() {
    if (ChallengeHUDController)
        ChallengeHUDController->ClaimReward();
}

// The placement name is passed on unchanged to the HUD controller, which handles the claim.
void ChallengePopupController::ClaimX2Button(const std::string& adPlacement) {
    if (ChallengeHUDController)
        ChallengeHUDController->ClaimIncentivizedReward(adPlacement);
}

void ChallengePopupController::ExitButton() {
    if (const auto manager = RozuVeviviv::CurrentChallengesManager())
        manager->ExitActualChallenge();
}

// Needs the challenge for its name, so nothing is translated until SetChallengePopup has stored
// one.
void ChallengePopupController::DoTranslateImpl() {
    if (!m_challenge)
        return;
    const auto set = [this](const Engine::Ref<Engine::Text>& label, std::string_view key) {
        if (label)
            label->text = TranslationMgr->GetString(key);
    };
    set(RewardGiftLabel, "STR_GIFT_REWARD");
    set(RewardBronzeLabel, "STR_BRONZE_REWARD");
    set(RewardSilverLabel, "STR_SILVER_REWARD");
    set(RewardGoldLabel, "STR_GOLD_REWARD");
    // A challenge named X is looked up as STR_X. The result replaces the untranslated name that
    // the show methods write into the same two labels.
    const std::string nameKey = "STR_" + m_challenge->ChallengeName;
    set(ChallengeNameStartLabel, nameKey);
    set(ChallengeNameEndLabel, nameKey);
    set(PlayerRecordLabel, "STR_PLAYER_RECORD");
    set(RecommendedClassLabel, "STR_RECOMMENDED_CLASS");
    set(StartButtonLabel, "STR_START");
    set(PlayerTimeTitleLabel, "STR_PLAYER_TIME");
    set(NewRecordLabel, "STR_NEW_RECORD");
    set(TotalRewardsTitleLabel, "STR_TOTAL_REWARDS");
    set(ClaimButtonLabel, "STR_CLAIM_CHALLENGE_REWARD");
    set(ClaimButtonX2Label, "STR_CLAIMX2_CHALLENGE_REWARD");
}

}  // namespace QOR::ZEPHON::UI::Components
