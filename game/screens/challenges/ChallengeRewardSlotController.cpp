/*
 * Shows one reward tier. SetRewardSlot stores the reward and the flags, then chooses between the
 * free mark and the required time, and between the claimed overlay and the currency amounts.
 * SetColorByState can be called again later to recolour the slot for a run's result, and it reads
 * the flags stored before.
 */
#include "game/screens/challenges/ChallengeRewardSlotController.h"

#include "game/screens/challenges/ChallengeUIUtils.h"
#include "game/screens/widgets/Icons.h"

namespace QOR::ZEPHON::UI::Components {

using Widgets::SetActive;

void ChallengeRewardSlotController::SetRewardSlot(
    std::shared_ptr<Gameplay::Challenges::ZEPHON_ChallengeRewardItem> rewardItem, bool isClaimed,
    RewardState rewardState, float requiredTime, int rewardTier) {
    if (!rewardItem)
        return;
    // Set before any colouring below, because SetColorByState reads it. Tier 0 and lower count as
    // grindable.
    IsGrindableReward = rewardTier <= 0;
    IsClaimed = isClaimed;
    SetActive(ClaimedObject, isClaimed);
    SetActive(OverlayLayer, isClaimed);
    m_rewardItem = std::move(rewardItem);

    // A time of -1 or tier 0 shows the free mark; 90 seconds at tier 2 shows the time.
    const bool free = requiredTime < 0.f || IsGrindableReward;
    SetActive(FreeRewardObject, free);
    SetActive(RequiredTimeObject, !free);
    if (!free)
        SetRequiredTime(requiredTime);

    // A claimed slot ignores the state passed in and hides both amounts.
    if (isClaimed) {
        SetColorByState(RewardState::IDLE);
        SetActive(SCObject, false);
        SetActive(HCObject, false);
        return;
    }
    SetColorByState(rewardState);
    SetQuantityVisible(SCObject, SCQuantityLabel, ItemType::SOFT_CURRENCY);
    SetQuantityVisible(HCObject, HCQuantityLabel, ItemType::HARD_CURRENCY);
}

void ChallengeRewardSlotController::SetColorByState(RewardState rewardState) {
    Engine::Color color = IdleRewardColor;
    // A grindable reward is never shown as unavailable; it keeps the idle colour, as INVALID does.
    if (rewardState == RewardState::UNAVAILABLE && !IsGrindableReward)
        color = UnavailableRewardColor;
    else if (rewardState == RewardState::AVAILABLE)
        color = AvailableRewardColor;
    if (TimeIcon)
        TimeIcon->color = color;
    if (RequiredTimeLabel)
        RequiredTimeLabel->color = color;
    if (FreeRewardLabel)
        FreeRewardLabel->color = color;
}

void ChallengeRewardSlotController::SetRequiredTime(float requiredTime) {
    Widgets::SetText(RequiredTimeLabel, ChallengeUIUtils::GetTimeLabel(requiredTime));
}

void ChallengeRewardSlotController::SetQuantityVisible(const Engine::Ref<Engine::SceneObject>& container,
                                                       const Engine::Ref<Engine::Text>& label, ItemType itemType) {
    // A missing reward counts as zero, and zero hides the container, so a tier paying one currency
    // shows only that one.
    const std::uint32_t quantity = m_rewardItem ? m_rewardItem->GetQuantityByItemType(itemType) : 0u;
    Widgets::SetText(label, ChallengeUIUtils::QuantityWithToken(quantity, itemType));
    SetActive(container, quantity != 0);
}

void ChallengeRewardSlotController::DoTranslateImpl() {
    Widgets::SetText(FreeRewardLabel, TranslationMgr->GetString("STR_FREE"));
}

}  // namespace QOR::ZEPHON::UI::Components
