/*
 * Ties the buttons and labels of inventory boxes and unlockers to the current user's reward data.
 * Giving a widget data makes it look up the add-ons through the running application, keep them and
 * redraw. A click does nothing without an item; a box that is dropped or a reward that is claimed
 * empties its widget. An unlocker also redraws with the time add-on's events until an update finds
 * its reward ready. The lists fill their rows from the slots of the same user data.
 */
#include "game/progression/rewards/widgets/RewardListWidgets.h"

#include "core/time/TimeManagerBackendAddon.h"
#include "core/time/TimeUtils.h"
#include "engine/platform/Device.h"
#include "engine/platform/Format.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/Service.h"

#include <algorithm>
#include <cctype>

namespace RozuVeviviv {
namespace {

using enum RewardItem::UnlockType;

// Goes through unsigned char because std::tolower is undefined for the negative values that a
// plain char can have.
std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

// Ignores case, and is false for a null item, so an empty slot matches no text, not even an empty
// one.
bool ClassNameContains(const Engine::Object* item, const std::string& text) {
    return item && Lower(item->GetClassName()).find(Lower(text)) != std::string::npos;
}

void Hide(const Engine::Ref<Engine::Button>& button) {
    if (button)
        button->GetSceneObject().SetActive(false);
}

/// A button takes its interactivity only as it comes into view; one that shows already keeps what it had.
void Show(const Engine::Ref<Engine::Button>& button, bool interactable) {
    if (!button || button->GetSceneObject().IsActiveSelf())
        return;
    button->GetSceneObject().SetActive(true);
    button->SetInteractable(interactable);
}

template <class Widget>
void Listen(const Engine::Ref<Engine::Button>& button, Widget* widget, void (Widget::*click)()) {
    if (button)
        button->onClick.AddUniqueListener(widget, click);
}

template <class Widget>
void Unlisten(const Engine::Ref<Engine::Button>& button, Widget* widget, void (Widget::*click)()) {
    if (button)
        button->onClick.RemoveListener(widget, click);
}

}  // namespace

template <class Base>
void RewardInventoryWidget<Base>::HandleEnabled() {
    Listen(QueueUnlockButtom, this, &RewardInventoryWidget::UnlockItemClick);
    Listen(CloseButtom, this, &RewardInventoryWidget::DropItemClick);
    Base::HandleEnabled();
}

template <class Base>
void RewardInventoryWidget<Base>::HandleDisabled() {
    Unlisten(QueueUnlockButtom, this, &RewardInventoryWidget::UnlockItemClick);
    Unlisten(CloseButtom, this, &RewardInventoryWidget::DropItemClick);
    Base::HandleDisabled();
}

template <class Base>
void RewardInventoryWidget<Base>::SetDataImpl() {
    if (GameApp::ValidInstance()) {
        m_theAddon = FindAddon<RewardBackendAddon>();
        m_theUserData = m_theAddon ? m_theAddon->GetUserData() : nullptr;
    }
    UpdateUIState();
}

template <class Base>
void RewardInventoryWidget<Base>::UpdateUIState() {
    if (this->m_item && TimeLabel)
        TimeLabel->text =
            TimeUtils::GetDisplayTime(Engine::TimeSpan::FromSeconds(this->m_item->RequiredTime2UnlockInSeconds), true);
}

template <class Base>
void RewardInventoryWidget<Base>::UnlockItemClick() {
    if (m_theAddon && this->m_item)
        m_theAddon->Start2UnlockFromInventory(this->m_item.get());
}

template <class Base>
void RewardInventoryWidget<Base>::DropItemClick() {
    if (m_theUserData && this->m_item && m_theUserData->DropRewardFromInventory(this->m_item.get()))
        Clear();
}

bool RewardProxyListItem::WillBeFiltered(const std::string& text) const {
    return ClassNameContains(m_item.get(), text);
}

void RewardProxyListItem::Clear() {
    // Setting a row's data takes the list that owns it, so a row without an owner stays as it is.
    if (m_owner)
        SetData(*m_owner, nullptr);
}

void RewardProxyList::CachedRewardItemList::PopulateListImpl(PopulateCallback callback) {
    const auto addon = FindAddon<RewardBackendAddon>();
    const auto userData = addon ? addon->GetUserData() : nullptr;
    // The callback runs in any case, with an empty list when there is no add-on or user data, so
    // that the caller gets an answer.
    callback(userData ? userData->RewardInventorySlots() : std::vector<Item>{});
}

template <class Base>
void RewardUnlockerWidget<Base>::HandleEnabled() {
    Listen(ClaimReadyButton, this, &RewardUnlockerWidget::FreeClaimClick);
    Listen(VideoX2Button, this, &RewardUnlockerWidget::VideoClaimX2Click);
    Listen(VideoSkipButton, this, &RewardUnlockerWidget::VideoSkipTimeClick);
    Listen(PayHardCurrencyButton, this, &RewardUnlockerWidget::HardCurrencyClaim);
    Base::HandleEnabled();
}

template <class Base>
void RewardUnlockerWidget<Base>::HandleDisabled() {
    Unlisten(ClaimReadyButton, this, &RewardUnlockerWidget::FreeClaimClick);
    Unlisten(VideoX2Button, this, &RewardUnlockerWidget::VideoClaimX2Click);
    Unlisten(VideoSkipButton, this, &RewardUnlockerWidget::VideoSkipTimeClick);
    Unlisten(PayHardCurrencyButton, this, &RewardUnlockerWidget::HardCurrencyClaim);
    // The time event belongs to the time add-on, not to a button of the widget. SetDataImpl joins
    // it, and it must be left here or a disabled widget would go on redrawing.
    StopListening();
    Base::HandleDisabled();
}

template <class Base>
void RewardUnlockerWidget<Base>::SetDataImpl() {
    if (GameApp::ValidInstance()) {
        m_theTimeAddon = FindAddon<TimeManagerBackendAddon>();
        // However often the widget is given data, it listens once.
        if (m_theTimeAddon)
            m_theTimeAddon->Config().OnTimeReceivedEvent.AddUniqueListener(this, &RewardUnlockerWidget::OnTimeReceived);
        const auto addon = FindAddon<RewardBackendAddon>();
        m_theUserData = addon ? addon->GetUserData() : nullptr;
    }
    UpdateUIState();
}

template <class Base>
void RewardUnlockerWidget<Base>::StopListening() {
    if (m_theTimeAddon)
        m_theTimeAddon->Config().OnTimeReceivedEvent.RemoveListener(this, &RewardUnlockerWidget::OnTimeReceived);
}

template <class Base>
void RewardUnlockerWidget<Base>::OnTimeReceived(bool updated, Engine::DateTime) {
    // A ready reward has no countdown left to follow. The redraw below still runs for this last
    // event, and it is what swaps the waiting buttons for the claim buttons.
    if (updated && this->m_item && this->m_item->CanBeClaim())
        StopListening();
    UpdateUIState();
}

template <class Base>
bool RewardUnlockerWidget<Base>::IsInternetReachable() const {
    return m_theTimeAddon ? m_theTimeAddon->IsInternetReachable()
                          : Engine::Service<Engine::Device>().IsInternetReachable;
}

// Draws one of three states: no unlocker or reward hides the buttons, a claimable one offers
// claiming and perhaps doubling, and one still waiting offers paying and skipping as far as the
// reward has them. Each state also hides the buttons of the others, as the same widget passes from
// one to another.
template <class Base>
void RewardUnlockerWidget<Base>::UpdateUIState() {
    if (CountDownTimerLabel)
        CountDownTimerLabel->GetSceneObject().SetActive(false);
    const RewardUnlocker* unlocker = this->m_item.get();
    if (!unlocker || !unlocker->Reward) {
        for (const auto& button : {ClaimReadyButton, PayHardCurrencyButton, VideoSkipButton, VideoX2Button})
            Hide(button);
        return;
    }
    const RewardItem& reward = *unlocker->Reward;
    const bool online = IsInternetReachable();
    // Used only for interactivity: a reward that has a video way still shows its button when
    // offline or when the day's videos are used up, but a button coming into view then cannot be
    // pressed.
    const bool videos = online && m_theUserData && m_theUserData->CanUseDailyVideo();
    // A button that the reward does not offer stays out of sight, so that a reused row shows nothing of another's.
    const auto offer = [&](const Engine::Ref<Engine::Button>& button, RewardItem::UnlockType way, bool interactable) {
        reward.Has(way) ? Show(button, interactable) : Hide(button);
    };
    if (unlocker->CanBeClaim()) {
        Show(ClaimReadyButton, online);
        offer(VideoX2Button, VIDEO_DOUBLE_MULTIPLIER, videos);
        if (CountDownTimerLabel)
            CountDownTimerLabel->text = "READY!";
        // These may still show from the waiting state. The reward can still have both ways once it
        // is ready, so going by Has alone would leave them in sight.
        Hide(PayHardCurrencyButton);
        Hide(VideoSkipButton);
        return;
    }
    offer(PayHardCurrencyButton, HARD_CURRENCY, online);
    if (reward.Has(HARD_CURRENCY) && HardCurrencyLabel)
        HardCurrencyLabel->text = Engine::ToString(unlocker->RequiredHardCurrency2Unlock(), "N0");
    offer(VideoSkipButton, VIDEO_SKIP_TIME, videos);
    if (CountDownTimerLabel) {
        CountDownTimerLabel->text = TimeUtils::GetDisplayTime(unlocker->Time2Display(), false);
        CountDownTimerLabel->GetSceneObject().SetActive(true);
    }
    Hide(ClaimReadyButton);
    Hide(VideoX2Button);
}

// Readiness is tested before the claim, and the widget is emptied only if the claim succeeds. Also
// the last step of the doubled claim, which comes here once its video has been watched.
template <class Base>
void RewardUnlockerWidget<Base>::FreeClaimClick() {
    if (m_theUserData && this->m_item && this->m_item->CanBeClaim() &&
        m_theUserData->ClaimRewardFromUnlocker(this->m_item.get()))
        ClearAndRefresh();
}

// Takes a reference instead of using this, as it runs when a video ends and the widget may be gone
// by then.
template <class Base>
void RewardUnlockerWidget<Base>::CountVideo(Engine::Ref<RewardUnlockerWidget> widget) {
    if (widget && widget->m_theUserData)
        widget->m_theUserData->ConsumeDailyVideo();
}

template <class Base>
void RewardUnlockerWidget<Base>::VideoClaimX2Click() {
    RewardUnlocker* unlocker = this->m_item.get();
    if (!unlocker || !unlocker->CanBeClaim())
        return;
    if (unlocker->ShouldGiveDoubleQuantity()) {
        FreeClaimClick();
        return;
    }
    if (!unlocker->CanUseVideos())
        return;
    const Engine::Ref<RewardUnlockerWidget> widget(this);
    // True asks for the doubling video, where the skip below passes false. Counting comes before
    // claiming, so that the day's allowance has already gone down when a successful claim redraws
    // the widget.
    const bool requested = unlocker->WatchVideo(true, VideoX2Token, [widget] {
        CountVideo(widget);
        if (widget)
            widget->FreeClaimClick();
    });
    if (requested)
        UpdateUIState();
}

template <class Base>
void RewardUnlockerWidget<Base>::VideoSkipTimeClick() {
    RewardUnlocker* unlocker = this->m_item.get();
    if (!unlocker || unlocker->CanBeClaim() || !unlocker->CanUseVideos())
        return;
    // The day's allowance goes down for a video that was watched, not for one that was only asked for.
    const Engine::Ref<RewardUnlockerWidget> widget(this);
    unlocker->WatchVideo(false, VideoSkipToken, [widget] {
        CountVideo(widget);
        if (widget)
            widget->UpdateUIState();
    });
}

// CanUseHardCurrency is asked first, so no payment is tried where it is not allowed. Paying does
// not claim: the redraw shows the claim button if the unlocker is ready by then.
template <class Base>
void RewardUnlockerWidget<Base>::HardCurrencyClaim() {
    if (this->m_item && this->m_item->CanUseHardCurrency() && this->m_item->PayWithHardCurrency())
        UpdateUIState();
}

bool RewardUnlockerProxyListItem::WillBeFiltered(const std::string& text) const {
    return ClassNameContains(m_item.get(), text);
}

void RewardUnlockerProxyListItem::ClearAndRefresh() {
    if (!m_owner)
        return;
    SetData(*m_owner, nullptr);
    m_owner->Refresh();
}

void RewardUnlockerProxyList::CachedRewardUnlockerList::PopulateListImpl(PopulateCallback callback) {
    const auto addon = FindAddon<RewardBackendAddon>();
    const auto userData = addon ? addon->GetUserData() : nullptr;
    callback(userData ? userData->RewardUnlockerSlots() : std::vector<Item>{});
}

// The member templates are defined in this source file, so other files can link only against the
// bases instantiated here. A widget on a further base needs its own line.
template class RewardInventoryWidget<ProxyItem<RewardItem>>;
template class RewardInventoryWidget<ProxyListItem<RewardItem>>;
template class RewardUnlockerWidget<ProxyItem<RewardUnlocker>>;
template class RewardUnlockerWidget<ProxyListItem<RewardUnlocker>>;

}  // namespace RozuVeviviv
