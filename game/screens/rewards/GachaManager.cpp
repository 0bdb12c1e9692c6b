/*
 * Keeps the crate panel in step with the first gacha offer and with whether that offer is paid for
 * but still unopened. RefreshUI draws either the buying or the opening state and notes what it
 * drew; Tick compares that note with the present state and redraws only on a difference. A
 * purchase spends the price, records the crate as pending, asks for a save, and then goes the same
 * way as the open button, to the reveal popup. Closing the reveal raises an event that brings
 * control back here for a redraw.
 */
#include "game/screens/rewards/GachaManager.h"

#include "core/time/TimeManagerBackendAddon.h"
#include "game/progression/analytics/ZEPHONAnalyticsEvents.h"
#include "game/screens/GameData.h"
#include "game/screens/rewards/MisteryBoxVisual.h"
#include "game/screens/widgets/Icons.h"

namespace QOR::ZEPHON::UI::Widgets {

using namespace RozuVeviviv;

// Without a running game the members stay null, and the panel then behaves as if there were no
// offer.
void GachaManager::OnInitialize(Engine::Ref<WindowManager> windowMgr) {
    if (!GameApp::ValidInstance())
        return;
    m_theRewardAddon = FindAddon<RewardBackendAddon>();
    m_theRewardAddonUserData = m_theRewardAddon ? m_theRewardAddon->GetUserData() : nullptr;
    m_windowMgr = std::move(windowMgr);
}

std::shared_ptr<GachaUnlocker> GachaManager::CurrentGachaUnlocker() const {
    if (!m_theRewardAddonUserData)
        return nullptr;
    const auto offers = m_theRewardAddonUserData->GachaInventory();
    return offers.empty() ? nullptr : offers.front();
}

// Looks for the offer's reward among the pending ones, the same reward that OnPurchaseGacha puts
// there. A null offer is not waiting, so callers need not check it first.
bool GachaManager::IsWaiting(const GachaUnlocker* offer) const {
    return offer && m_theRewardAddonUserData && m_theRewardAddonUserData->Pending2ClaimRewardCount() > 0 &&
           m_theRewardAddonUserData->HasPending2ClaimReward(offer->Reward.get());
}

void GachaManager::OnShow() {
    if (const auto time = FindAddon<TimeManagerBackendAddon>())
        time->AddNotifier(1.f, true, this);
    // Draws at once, so that the panel does not show old contents until the first tick.
    RefreshUI();
}

void GachaManager::OnHide() {
    if (const auto time = FindAddon<TimeManagerBackendAddon>())
        time->RemoveNotifier(1.f, true, this);
}

void GachaManager::Tick(float) {
    if (m_theRewardAddon)
        m_theRewardAddonUserData = m_theRewardAddon->GetUserData();
    const auto offer = CurrentGachaUnlocker();
    // The noted offer is only compared as an address, never followed, so it does no harm if that
    // offer is gone. After a purchase RefreshUI has already noted the change to waiting, and the
    // next tick finds no difference.
    if (offer.get() != m_shownOffer || IsWaiting(offer.get()) != m_shownWaiting)
        RefreshUI();
}

void GachaManager::RefreshUI() {
    // A restart loads the user anew; the panel follows it.
    if (m_theRewardAddon)
        m_theRewardAddonUserData = m_theRewardAddon->GetUserData();
    const auto offer = CurrentGachaUnlocker();
    const bool waiting = IsWaiting(offer.get());
    m_shownOffer = offer.get();
    m_shownWaiting = waiting;
    // The two buttons swap places: one is active exactly when the other is not. With no offer it
    // is the purchase button that shows, disabled below.
    if (GachaPurchaseButton)
        GachaPurchaseButton->GetSceneObject().SetActive(!waiting);
    if (GachaOpenPendingButton)
        GachaOpenPendingButton->GetSceneObject().SetActive(waiting);
    if (!offer || !offer->Reward) {
        if (GachaPurchaseButton)
            GachaPurchaseButton->SetInteractable(false);
        // Until the offers are made there is no price to show, and a blank button looks broken.
        SetText(GachaPriceLabel, "--");
        if (TranslationMgr)
            DoTranslateImpl();
        return;
    }
    if (GachaBox) {
        GachaBox->SetRewardVisualRepresentation(*offer->Reward);
        GachaBox->StartIdleAnimation();
    }
    if (GachaPurchaseButton)
        GachaPurchaseButton->SetInteractable(offer->CanBeClaim());
    // Gold comes before coins, in the same order as in OnPurchaseGacha, so the price shown is the
    // one charged. An offer that takes neither cannot be bought, whatever CanBeClaim says.
    if (offer->CanUseHardCurrency())
        SetText(GachaPriceLabel, CurrencyText(Icon::Hard, offer->RequiredHardCurrency2Unlock()));
    else if (offer->CanUseSoftCurrency())
        SetText(GachaPriceLabel, CurrencyText(Icon::Soft, offer->RequiredSoftCurrency2Unlock()));
    else if (GachaPurchaseButton)
        GachaPurchaseButton->SetInteractable(false);
    // The description names the number of items in the offer's box, so it has to follow a change
    // of offer.
    if (TranslationMgr)
        DoTranslateImpl();
}

void GachaManager::OnPurchaseGacha() {
    const auto offer = CurrentGachaUnlocker();
    if (!offer || !offer->CanBeClaim())
        return;
    // A crate that is paid for already only wants opening: a second tap must not pay for it again.
    if (IsWaiting(offer.get())) {
        OnOpenPendingGacha();
        return;
    }
    std::string currency;
    std::uint32_t price = 0;
    if (offer->CanUseHardCurrency()) {
        currency = UserWallet::HARD_CURRENCY_TOKEN;
        price = offer->RequiredHardCurrency2Unlock();
    } else if (offer->CanUseSoftCurrency()) {
        currency = UserWallet::SOFT_CURRENCY_TOKEN;
        price = offer->RequiredSoftCurrency2Unlock();
    } else {
        return;
    }
    const auto wallet = CurrentGameWallet();
    if (!wallet || !m_theRewardAddonUserData || !wallet->HasOfCurrencyAtLeast(currency, price, true))
        return;
    // The balance was tested above, but the crate is handed over only once the spending itself has
    // succeeded.
    if (!wallet->SpendOfCurrency(currency, price))
        return;
    m_theRewardAddonUserData->AddPending2ClaimReward(offer->Reward, false);
    // The gold is gone: the crate it bought must be in the save with it, opened or not.
    RequestSaveGame();
    Analytics::Data::GachaBoughtAnalyticsAction(std::dynamic_pointer_cast<const RewardItemMisteryBox>(offer->Reward),
                                                currency == UserWallet::HARD_CURRENCY_TOKEN ? PriceType::HARD_CURRENCY
                                                                                            : PriceType::SOFT_CURRENCY,
                                                std::to_string(price))
        .Send();
    // Redrawn before the reveal is asked for: should it not open, the panel already offers the
    // paid crate for opening.
    RefreshUI();
    OnOpenPendingGacha();
}

// Reached from its own button and from a purchase. The waiting test keeps a crate that is not paid
// for from being opened here.
void GachaManager::OnOpenPendingGacha() {
    const auto offer = CurrentGachaUnlocker();
    if (!IsWaiting(offer.get()) || !RevealWindowConfiguration || !m_windowMgr || !RevealWindowCfg)
        return;
    RevealWindowConfiguration->Reward2Open = offer;
    // When the configuration has been exchanged since the last opening, the listener moves with
    // it, so the old one no longer calls this panel. Adding it as unique keeps repeated taps from
    // stacking up calls.
    if (m_listening != RevealWindowConfiguration) {
        if (m_listening)
            m_listening->OnCloseClickEvent.RemoveListener(this, &GachaManager::OnRevealClosed);
        m_listening = RevealWindowConfiguration;
    }
    m_listening->OnCloseClickEvent.AddUniqueListener(this, &GachaManager::OnRevealClosed);
    // Unlike the queued reveals of the chest popups, this request is not kept for later if the
    // manager is busy. Nothing is lost by that: the crate stays pending and the button can be
    // tapped again.
    m_windowMgr->NavigateTo(RevealWindowCfg, RevealWindowConfiguration, false,
                            NavigationActionPriority::ExecuteIfReady);
}

void GachaManager::OnRevealClosed() {
    if (m_listening)
        m_listening->OnCloseClickEvent.RemoveListener(this, &GachaManager::OnRevealClosed);
    m_listening = nullptr;
    RefreshUI();
}

// The time addon and the reveal's event both hold a pointer to this panel, so both must be let go,
// even when it is destroyed while shown.
void GachaManager::HandleDestroyed() {
    OnHide();
    if (m_listening)
        m_listening->OnCloseClickEvent.RemoveListener(this, &GachaManager::OnRevealClosed);
    m_listening = nullptr;
}

void GachaManager::DoTranslateImpl() {
    SetText(GachaTitleLabel, TranslationMgr->GetString("STR_PREMIUM_CRATE_TITLE"));
    const auto offer = CurrentGachaUnlocker();
    const auto box = offer ? std::dynamic_pointer_cast<const RewardItemMisteryBox>(offer->Reward) : nullptr;
    // Falls back to 5 items when there is no offer or its reward is not a mistery box.
    SetText(GachaDescription1Label,
            TranslationMgr->GetString("STR_PREMIUM_CRATE_CONTENT", box ? static_cast<int>(box->Quantity()) : 5));
}

}  // namespace QOR::ZEPHON::UI::Widgets
