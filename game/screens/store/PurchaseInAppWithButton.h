#pragma once

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/content/Template.h"
#include "services/purchases/PurchaseButton.h"
#include "ui/localization/LocalizableComponent.h"

namespace QOR::ZEPHON {
class ZEPHONWallet;
}

namespace QOR::ZEPHON::UI::Widgets {

/// The picture and amount of a product: the upper part of a product button, and of a pack.
class PurchaseItemDetail : public Engine::Component {
public:
    Engine::Ref<Engine::Text> AmountLabel;
    Engine::Ref<Engine::Image> BackgroundImage;
    Engine::Ref<Engine::Image> ImageSprite;

    void SetInAppPurchaseItem(const std::shared_ptr<RozuVeviviv::InAppPurchaseItem>& product, bool showBackground);

    ENGINE_CLASS(PurchaseItemDetail, Engine::Component, AmountLabel, BackgroundImage, ImageSprite)
};

/// A product of the store as one button: its picture above, and below the price in the colour of the way it is
/// paid, with video, game currency or real money.
class PurchaseInAppWithButton : public RozuVeviviv::LocalizableComponent {
public:
    using ClickEvent = Engine::Event<>;

    std::shared_ptr<Engine::Template> ItemDetailTemplate;
    Engine::Ref<Engine::Transform> ItemDetailParent;
    Engine::Ref<Engine::Image> ButtonSprite;
    Engine::Color PayWithVideo, PayWithInGameCurrency, PayWithRealCurrency;
    Engine::Ref<Engine::Text> ButtonSingleLabel;
    ClickEvent OnClickEvent;  ///< Before the purchase starts.

    void SetInAppPurchaseItem(std::shared_ptr<RozuVeviviv::InAppPurchaseItem> product, bool showBackground,
                              std::string incentivizedVideoPlacement, std::string purchaseAttribution);
    /// Removes the picture.
    void Clear();
    const std::shared_ptr<RozuVeviviv::InAppPurchaseItem>& Product() const { return m_product; }

    void HandleCreated() override;
    void HandleEnabled() override;
    void HandleDisabled() override;
    void HandleDestroyed() override { Clear(); }

    ENGINE_CLASS(PurchaseInAppWithButton, LocalizableComponent, ItemDetailTemplate, ItemDetailParent, ButtonSprite,
                 PayWithVideo, PayWithInGameCurrency, PayWithRealCurrency, ButtonSingleLabel, OnClickEvent)

protected:
    bool AutoTranslateOnEnable() const override { return false; }
    void DoTranslateImpl() override;

private:
    void OnClickEventHandler();

    Engine::Ref<Engine::Button> m_theButton;
    std::shared_ptr<RozuVeviviv::InAppPurchaseItem> m_product;
    bool m_sendIncentivizedVideoAnalytic = false;
    std::string m_incentivizedVideoPlacement, m_purchaseAttribution;
    Engine::Ref<PurchaseItemDetail> m_runTimeObject;
};

/// The game's buy button: a soft-for-hard product is bought only when the wallet holds its price, so that a
/// shortfall brings the shortfall popup up before anything is tried.
class ZEPHONBuyProductButton : public RozuVeviviv::BuyProductButton {
public:
    Engine::Ref<Engine::Text> HeaderAmountLabel;  ///< Optional: the amount bought.

    void HandleEnabled() override;
    void HandleDisabled() override;
    void UpdateLabel() override;

    ENGINE_CLASS(ZEPHONBuyProductButton, BuyProductButton, HeaderAmountLabel)

protected:
    void OnClickHandler() override;

private:
    std::shared_ptr<ZEPHONWallet> m_theWallet;
};

/// A pack that can be bought in two ways, until one of them goes away.
///
/// No pack of the game is sold two ways: the starter pack has its one price (screens/bundle), and each product of the
/// store is a button of its own (store/product).
class PurchasePackItem : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> PurchaseButton;
    Engine::Ref<RozuVeviviv::BuyProductButton> RealButton;

    void HidePurchaseButton();

    ENGINE_CLASS(PurchasePackItem, Engine::Component, PurchaseButton, RealButton, HidePurchaseButton)
};

}  // namespace QOR::ZEPHON::UI::Widgets
