#pragma once

#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "services/purchases/RevenueInAppBackendAddon.h"

namespace RozuVeviviv {

/// Connects the button on the same object to the purchase add-on, for as long as it is enabled.
class PurchaseButton : public Engine::Component {
public:
    void HandleCreated() override;
    void HandleEnabled() override;
    void HandleDisabled() override;

    ENGINE_CLASS(PurchaseButton, Engine::Component)

protected:
    virtual void OnClickHandler() = 0;

    Engine::Ref<Engine::Button> m_theButton;
    Engine::Ref<RevenueInAppBackendAddon> m_theAddon;
};

class BuyProductButton : public PurchaseButton {
public:
    std::shared_ptr<InAppPurchaseItem> Product;
    Engine::Ref<Engine::Text> AmountLabel;  ///< Optional.

    /// Shows the product's price.
    virtual void UpdateLabel();

    void HandleCreated() override;

    ENGINE_CLASS(BuyProductButton, PurchaseButton, Product, AmountLabel)

protected:
    void OnClickHandler() override;
};

class RestorePurchasesButton : public PurchaseButton {
public:
    ENGINE_CLASS(RestorePurchasesButton, PurchaseButton)

protected:
    void OnClickHandler() override;
};

}  // namespace RozuVeviviv
