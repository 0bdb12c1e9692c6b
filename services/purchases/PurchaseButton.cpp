/*
 * Ties a click to the purchase add-on. The button is looked up once at creation, while the click
 * listener and the add-on reference are held only between enabling and disabling. A click does
 * nothing when the add-on was not found.
 */
#include "services/purchases/PurchaseButton.h"

namespace RozuVeviviv {

void PurchaseButton::HandleCreated() {
    m_theButton = GetComponent<Engine::Button>();
}

void PurchaseButton::HandleEnabled() {
    if (!GameApp::IsInstanceValid())
        return;
    m_theButton->onClick.AddUniqueListener(this, &PurchaseButton::OnClickHandler);
    m_theAddon = FindAddon<RevenueInAppBackendAddon>();
}

void PurchaseButton::HandleDisabled() {
    if (m_theButton)
        m_theButton->onClick.RemoveListener(this, &PurchaseButton::OnClickHandler);
    m_theAddon = nullptr;
}

void BuyProductButton::HandleCreated() {
    PurchaseButton::HandleCreated();
    UpdateLabel();
}

// Copies the text as it is now, so a store product attached later shows only after another call.
void BuyProductButton::UpdateLabel() {
    if (AmountLabel && Product)
        AmountLabel->text = Product->PriceDisplay();
}

void BuyProductButton::OnClickHandler() {
    if (m_theAddon && Product)
        m_theAddon->BuyProductID(Product);
}

void RestorePurchasesButton::OnClickHandler() {
    if (m_theAddon)
        m_theAddon->RestorePurchases();
}

}  // namespace RozuVeviviv
