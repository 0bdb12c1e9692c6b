/*
 * Keeps a text label in step with one wallet amount by listening to game, purchase and wallet
 * events while enabled. Each of those events ends in UpdateLabel, which gets the number from the
 * derived class through GetData2Display. HandleEnabled stores the objects it subscribed to, and
 * HandleDisabled unsubscribes from those same objects, so the two must be changed together.
 */
#include "game/screens/store/WalletDataDisplay.h"

#include "engine/platform/Format.h"
#include "game/screens/GameData.h"
#include "services/purchases/RevenueInAppBackendAddon.h"

namespace QOR::ZEPHON::UI::Widgets {

using namespace RozuVeviviv;

void WalletDataDisplay::HandleCreated() {
    m_displayLabel = GetComponent<Engine::Text>();
}

void WalletDataDisplay::HandleEnabled() {
    LocalizableComponent::HandleEnabled();
    const auto app = GameApp::ValidInstance();
    if (!app)
        return;
    // Also marks that the listeners below were added: HandleDisabled removes the game and purchase
    // listeners only when this is set.
    m_theApp = app;
    app->OnGameNewEvent.AddListener(this, &WalletDataDisplay::UpdateLabel);
    app->OnGameLoadedEvent.AddListener(this, &WalletDataDisplay::UpdateLabel);
    app->OnGameSavedEvent.AddListener(this, &WalletDataDisplay::UpdateLabel);
    m_theInAppAddon = FindAddon<RevenueInAppBackendAddon>();
    if (m_theInAppAddon)
        m_theInAppAddon->Config().OnInAppPurchaseSuccessEvent.AddListener(this, &WalletDataDisplay::OnPurchase);
    m_theWallet = CurrentGameWallet();
    if (m_theWallet)
        m_theWallet->OnCurrencyChangeEvent.AddListener(this, &WalletDataDisplay::OnCurrencyChange);
    // The events only tell of later changes, so the present amount is written here.
    UpdateLabel();
}

void WalletDataDisplay::HandleDisabled() {
    // Uses the stored wallet and not the current one, which may have been replaced since the
    // listener was added.
    if (m_theWallet)
        m_theWallet->OnCurrencyChangeEvent.RemoveListener(this, &WalletDataDisplay::OnCurrencyChange);
    m_theWallet = nullptr;
    if (m_theApp) {
        if (m_theInAppAddon)
            m_theInAppAddon->Config().OnInAppPurchaseSuccessEvent.RemoveListener(this, &WalletDataDisplay::OnPurchase);
        m_theApp->OnGameSavedEvent.RemoveListener(this, &WalletDataDisplay::UpdateLabel);
        m_theApp->OnGameLoadedEvent.RemoveListener(this, &WalletDataDisplay::UpdateLabel);
        m_theApp->OnGameNewEvent.RemoveListener(this, &WalletDataDisplay::UpdateLabel);
        m_theApp = nullptr;
    }
    m_theInAppAddon = nullptr;
    LocalizableComponent::HandleDisabled();
}

void WalletDataDisplay::UpdateLabel() {
    // The wallet test also protects the GetData2Display overrides, which use m_theWallet
    // unchecked. The amount is turned into text first and then takes the place of {0}, so a format
    // of "x{0}" puts an x before it.
    if (m_theWallet && m_displayLabel)
        m_displayLabel->text = Engine::Format(DisplayFormat, Engine::ToString(GetData2Display(), "N0"));
}

std::uint32_t HardCurrencyDisplay::GetData2Display() const {
    return m_theWallet->GetQuantityOfCurrency(UserWallet::HARD_CURRENCY_TOKEN);
}

std::uint32_t SoftCurrencyDisplay::GetData2Display() const {
    return m_theWallet->GetQuantityOfCurrency(UserWallet::SOFT_CURRENCY_TOKEN);
}

}  // namespace QOR::ZEPHON::UI::Widgets
