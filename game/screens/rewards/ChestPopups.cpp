/*
 * Runs three popups that act on one chest: each takes it from the configuration it was opened
 * with, draws it with its texts, and answers the buttons. Claiming and opening at once both end in
 * OpenReveal, which closes the popup and queues the reveal for the same unlocker; cutting the
 * countdown short only changes the unlocker and closes. DynamicConfigure has to run before the
 * buttons can do anything, since it sets the chest they work on. Videos end later, so their
 * callbacks carry the chest themselves and touch the popup only if it still shows it.
 */
#include "game/screens/rewards/ChestPopups.h"

#include "core/time/TimeManagerBackendAddon.h"
#include "core/time/TimeUtils.h"
#include "engine/platform/DateTime.h"
#include "game/progression/analytics/ZEPHONAnalyticsEvents.h"
#include "game/screens/GameData.h"
#include "game/screens/rewards/MisteryBoxVisual.h"
#include "game/screens/widgets/Icons.h"

#include <tuple>

namespace QOR::ZEPHON::UI::Windows {

using namespace RozuVeviviv;
using Widgets::CurrencyText;
using Widgets::Icon;
using Widgets::IconText;
using Widgets::SetText;

namespace {

// Shared by the countdown, the time a video skips and a stored chest's unlock time, so that all
// three read alike.
std::string ShortTime(Engine::TimeSpan time) {
    return TimeUtils::GetDisplayTime(time, true);
}

/// The reward data and the chest of a showing's parameters; both empty when they name no chest.
template <class Parameters>
std::pair<std::shared_ptr<RewardAddonUserData>, std::shared_ptr<RewardUnlocker>>
ChestOf(const std::shared_ptr<Parameters>& parameters) {
    // Without a chest the user data is left out too, so callers can test the unlocker alone. With
    // a chest the user data may still be null, which is why the video handlers test both.
    if (!parameters || !parameters->Reward2Unlock)
        return {};
    return {parameters->rewardData, parameters->Reward2Unlock};
}

}  // namespace

void ChestPopupWindowViewController::OnTranslate() {
    ZEPHONPopupWindowViewController::OnTranslate();
    SetText(NoInternetLabel, TranslationMgr->GetString("STR_NETWORK_ERROR_BODY"));
}

// The close is queued until the manager is ready, so a caller must not take the popup as gone when
// this returns. The countdown popup covers that gap with m_closing.
void ChestPopupWindowViewController::CloseSelf() {
    if (WindowMgr && Window)
        WindowMgr->ClosePopup(Window->Cfg(), NavigationActionPriority::ExecuteWhenReady);
}

bool ChestPopupWindowViewController::IsShown() const {
    return Window && Window->IsShown();
}

void ChestPopupWindowViewController::ShowChest(const RewardItem* box) {
    if (!InventoryChestSlot || !box)
        return;
    // The model is chosen first, because the idle animation runs on the animator that this choice
    // sets.
    InventoryChestSlot->SetRewardVisualRepresentation(*box);
    InventoryChestSlot->StartIdleAnimation();
}

void ChestPopupWindowViewController::OpenReveal(const WindowCfgPtr& revealCfg,
                                                const std::shared_ptr<P301_RewardsWindowViewConfiguration>& parameters,
                                                std::shared_ptr<RewardUnlocker> unlocker) {
    // Everything is taken before the popup goes, and the reveal waits in the queue until the close has run: asked for
    // while the manager is busy closing, it would be dropped and the chest would never open.
    const Engine::Ref<WindowManager> windows = WindowMgr;
    CloseSelf();
    if (!windows || !revealCfg || !parameters || !unlocker)
        return;
    // The parameters are one shared object reused for every reveal this popup opens, so the chest
    // is written into them before navigating, over the one from last time.
    parameters->Reward2Open = std::move(unlocker);
    windows->NavigateTo(revealCfg, parameters, false, NavigationActionPriority::ExecuteWhenReady);
}

// Claim.

void P303_RewardsWindowViewController::DynamicConfigure() {
    ChestPopupWindowViewController::DynamicConfigure();
    // Both members are replaced at every configuring, so a showing without a chest clears what the
    // one before it left.
    std::tie(m_rewardData, m_rewardUnlocker) = ChestOf(ConfigurationAs<P303_RewardsWindowViewConfiguration>());
    if (m_rewardUnlocker)
        ShowChest(m_rewardUnlocker->Reward.get());
}

void P303_RewardsWindowViewController::OnTranslate() {
    ChestPopupWindowViewController::OnTranslate();
    SetText(Title, TranslationMgr->GetString("STR_FREE_ROAM_CLAIM_REWARDS"));
    SetText(ButtonClaim, TranslationMgr->GetString("STR_FREE_ROAM_CLAIM"));
    SetText(ButtonClaimDescription, TranslationMgr->GetString("STR_FREE_ROAM_OPEN_NOW"));
    SetText(ButtonClaimX2, IconText(Icon::Video, TranslationMgr->GetString("STR_FREE_ROAM_DOUBLE_REWARD")));
    SetText(ButtonClaimX2Description, TranslationMgr->GetString("STR_FREE_ROAM_CLAIMX2"));
}

// Serves the plain button and the doubled claim alike: the doubling is kept in the unlocker, so
// the reveal needs no word of it from here.
void P303_RewardsWindowViewController::ClaimRewardClick() {
    if (!m_rewardUnlocker)
        return;
    // The unlocker is copied into the call, so clearing the member afterwards does not take it
    // from the reveal.
    OpenReveal(RevealWindowCfg, RevealWindowConfiguration, m_rewardUnlocker);
    m_rewardUnlocker = nullptr;  // A second tap while the popup goes must not ask again.
}

void P303_RewardsWindowViewController::Claim_x2_WithVideoReward() {
    if (!m_rewardData || !m_rewardUnlocker || !m_rewardUnlocker->CanBeClaim())
        return;
    // Already doubled, for example by a video that ended after the popup had gone: claim it
    // without asking for another.
    if (m_rewardUnlocker->ShouldGiveDoubleQuantity()) {
        ClaimRewardClick();
        return;
    }
    if (!m_rewardUnlocker->CanUseVideos())
        return;
    // The video is counted even if the popup has gone by the time it ends, and the chest stays doubled; the claim is
    // the popup's own, made only while it still shows this chest.
    const Engine::Ref<P303_RewardsWindowViewController> popup(this);
    // The callback works on its own copies, because the popup may be showing another chest, or
    // none, when the video ends.
    const auto data = m_rewardData;
    const auto unlocker = m_rewardUnlocker;
    const std::string token = Claimx2_VideoRewardToken;
    m_rewardUnlocker->WatchVideo(true, token, [popup, data, unlocker, token] {
        data->ConsumeDailyVideo();
        Analytics::Data::IncentivizedVideoAnalyticsAction(token).Send();
        if (popup && popup->ShowsChest(unlocker))
            popup->ClaimRewardClick();
    });
}

// Skip the countdown.

void P304_RewardsWindowViewController::OnInitialize() {
    // Either lookup may find nothing. Without the time addon the countdown is not refreshed while
    // the popup stays open; without the tweaks the text of the video button is not filled in.
    ChestPopupWindowViewController::OnInitialize();
    m_tweaksData = FindTweaksData();
    m_theTimeAddon = FindAddon<TimeManagerBackendAddon>();
}

void P304_RewardsWindowViewController::DynamicConfigure() {
    ChestPopupWindowViewController::DynamicConfigure();
    // Cleared before the Tick below: left set from an earlier showing, it would keep the popup
    // open on a chest that is ready.
    m_closing = false;
    std::tie(m_rewardData, m_rewardUnlocker) = ChestOf(ConfigurationAs<P304_RewardsWindowViewConfiguration>());
    if (m_rewardUnlocker)
        ShowChest(m_rewardUnlocker->Reward.get());
    // Fills the texts now instead of at the first notification, and closes the popup again if the
    // countdown has already ended.
    Tick(0.f);
}

void P304_RewardsWindowViewController::OnTranslate() {
    ChestPopupWindowViewController::OnTranslate();
    SetText(TitleLabel, TranslationMgr->GetString("STR_REWARD_INVENTORY_SKIPTIME_POPUP_TITLE"));
    SetText(OpenNowDescriptionLabel, TranslationMgr->GetString("STR_REWARD_INVENTORY_OPENNOW_BUTTON_DESCRIPTION"));
    SetText(SkipTimeDescriptionLabel, TranslationMgr->GetString("STR_SKIP_TIMER_WITH_VIDEO_TITLE"));
    // The time and button texts are made in Tick, so a change of language has to run it too.
    Tick(0.f);
}

void P304_RewardsWindowViewController::OnShow() {
    ChestPopupWindowViewController::OnShow();
    if (m_theTimeAddon)
        m_theTimeAddon->AddNotifier(1.f, true, this);
}

// Gives back what OnShow registered, with the same interval, flag and receiver; change the two
// calls together.
void P304_RewardsWindowViewController::OnHide() {
    ChestPopupWindowViewController::OnHide();
    if (m_theTimeAddon)
        m_theTimeAddon->RemoveNotifier(1.f, true, this);
}

// Reads the time left from the unlocker at every call and ignores the elapsed time, so late or
// missed ticks add up to no error. It is also called directly to redraw.
void P304_RewardsWindowViewController::Tick(float) {
    if (!m_rewardUnlocker)
        return;
    if (m_rewardUnlocker->CanBeClaim()) {
        // Ticks may still come before the queued close has run; the flag keeps them from asking
        // for it again.
        if (!m_closing) {
            m_closing = true;
            CloseSelf();
        }
        return;
    }
    SetText(TimeLeftTextLabel, ShortTime(m_rewardUnlocker->Time2Display()));
    SetText(OpenNowButtonTextLabel, CurrencyText(Icon::Hard, m_rewardUnlocker->RequiredHardCurrency2Unlock()));
    if (m_tweaksData && TranslationMgr) {
        // The length of the skip is worked out from the real time left, in whole seconds, and not
        // from the time on display.
        const int skip =
            m_tweaksData->GetVideoAdsSkipSeconds(RewardUnlocker::WholeSeconds(m_rewardUnlocker->RealPendingTime()));
        SetText(SkipTimeButtonTextLabel,
                IconText(Icon::Video, TranslationMgr->GetString("STR_FREE_ROAM_SKIP_HOUR",
                                                                ShortTime(Engine::TimeSpan::FromSeconds(skip)))));
    }
}

// The payment is the last of the tests, so nothing is spent unless the others pass. If it is
// refused, the popup stays open and nothing is sent or saved.
void P304_RewardsWindowViewController::SkipTimeWithHardCurrency() {
    if (!m_rewardUnlocker || !m_rewardUnlocker->CanUseHardCurrency() || !m_rewardUnlocker->PayWithHardCurrency())
        return;
    Analytics::Data::ItemTimeSkippedAnalyticsAction(m_rewardUnlocker, "hc").Send();
    RequestSaveGame();
    // Set before closing, so that a Tick which now finds the chest ready does not ask for a second
    // close.
    m_closing = true;
    CloseSelf();
}

// A chest that can be claimed has no time left to skip, so no video is started for it.
void P304_RewardsWindowViewController::SkipTimeWithVideoReward() {
    if (!m_rewardData || !m_rewardUnlocker || m_rewardUnlocker->CanBeClaim() || !m_rewardUnlocker->CanUseVideos())
        return;
    const Engine::Ref<P304_RewardsWindowViewController> popup(this);
    const auto data = m_rewardData;
    const auto unlocker = m_rewardUnlocker;
    m_rewardUnlocker->WatchVideo(false, SkiptTimeToken_VideoReward, [popup, data, unlocker] {
        Analytics::Data::ItemTimeSkippedAnalyticsAction(unlocker, "ad").Send();
        data->ConsumeDailyVideo();
        RequestSaveGame();
        // The skip may have made the chest ready, and a Tick may have asked for the close already.
        if (popup && popup->ShowsChest(unlocker) && !popup->m_closing) {
            popup->m_closing = true;
            popup->CloseSelf();
        }
    });
}

// Open at once.

void P305_RewardsWindowViewController::OnInitialize() {
    ChestPopupWindowViewController::OnInitialize();
    m_tweaksData = FindTweaksData();
}

// Keeps the slot number and not the box: the box is looked up again at each use, so a slot emptied
// meanwhile is found empty.
void P305_RewardsWindowViewController::DynamicConfigure() {
    ChestPopupWindowViewController::DynamicConfigure();
    const auto parameters = ConfigurationAs<P305_RewardsWindowViewConfiguration>();
    m_rewardAddonUserData = parameters ? parameters->rewardData : nullptr;
    m_rewardIndex = parameters ? parameters->index : -1;
    if (m_rewardAddonUserData)
        ShowChest(m_rewardAddonUserData->GetRewardFromInventoryAt(m_rewardIndex).get());
}

void P305_RewardsWindowViewController::OnTranslate() {
    ChestPopupWindowViewController::OnTranslate();
    SetText(Title, TranslationMgr->GetString("STR_FREE_ROAM_UNLOCK_CHEST"));
    SetText(ButtonDescription, TranslationMgr->GetString("STR_FREE_ROAM_OPEN_NOW"));
    if (!m_rewardAddonUserData)
        return;
    const auto box = m_rewardAddonUserData->GetRewardFromInventoryAt(m_rewardIndex);
    if (!box || !m_tweaksData) {
        SetText(ButtonHardCurrency, "--");
        return;
    }
    SetText(TimeLeft, ShortTime(Engine::TimeSpan::FromSeconds(box->RequiredTime2UnlockInSeconds)));
    // The unlock time is given twice because a stored chest has not begun its countdown: the whole
    // of it is still to run.
    SetText(ButtonHardCurrency,
            CurrencyText(Icon::Hard, m_tweaksData->Time2HardCurrencyConversion(box->RequiredHardCurrency2Unlock,
                                                                               box->RequiredTime2UnlockInSeconds,
                                                                               box->RequiredTime2UnlockInSeconds)));
}

void P305_RewardsWindowViewController::UnlockWithHardCurrency() {
    if (!m_rewardAddonUserData)
        return;
    // Without a box in the slot there is nothing to pay for.
    const auto box = m_rewardAddonUserData->GetRewardFromInventoryAt(m_rewardIndex);
    if (!box)
        return;
    // Starts an unlocker on the spot so that the chest is paid for in the same way as one already
    // counting down. It belongs to this call alone until the reveal takes it: a refused payment
    // drops it and leaves the box in its slot.
    auto unlocker = MakeData<RewardUnlocker>();
    unlocker->SetRewardAndStartUnlock(box, Engine::DateTime::UtcNow(), m_rewardIndex);
    if (!unlocker->PayWithHardCurrency())
        return;
    Analytics::Data::ItemTimeSkippedAnalyticsAction(unlocker, "hc").Send();
    unlocker->Claim();
    // The slot is emptied only after the payment, and before the save is asked for, so that the
    // spent gold and the missing box are recorded together.
    m_rewardAddonUserData->DropRewardFromInventoryAt(m_rewardIndex);
    RequestSaveGame();
    m_rewardAddonUserData = nullptr;  // Paid: a second tap must find nothing to pay for.
    OpenReveal(RevealWindowCfg, RevealWindowConfiguration, std::move(unlocker));
}

}  // namespace QOR::ZEPHON::UI::Windows
