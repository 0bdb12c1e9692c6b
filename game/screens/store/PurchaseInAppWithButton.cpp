/*
 * Shows store products as buttons and checks the wallet before a purchase paid with gold is
 * started. PurchaseInAppWithButton keeps the product it is given, clones a PurchaseItemDetail for
 * the picture, and on a click hands the product to the purchase add-on. Icon, colour, label and
 * wallet check are chosen by the product's run-time type, so a new kind of product has to be
 * considered in each of those places. ZEPHONBuyProductButton puts the same wallet check in front
 * of its base class's click handling.
 */
#include "game/screens/store/PurchaseInAppWithButton.h"

#include "game/progression/analytics/ZEPHONAnalyticsEvents.h"
#include "game/progression/store/ZEPHONStoreItems.h"
#include "game/screens/GameData.h"
#include "game/screens/widgets/Icons.h"

namespace QOR::ZEPHON::UI::Widgets {

namespace {

/// False, and the wallet reports the shortfall, when a product bought with gold costs more gold than there is.
bool WalletHoldsPrice(const RozuVeviviv::InAppPurchaseItem& product, const std::shared_ptr<ZEPHONWallet>& wallet) {
    // Only a soft-for-hard product that is not paid with real money is checked; videos and
    // real-money packs pass at once. With 30 gold, a soft pack priced at 50 gives false, while a
    // video gives true.
    if (product.PurchaseWithRealMoney() ||
        !dynamic_cast<const Gameplay::Revenue::TweakableCurrencyWithHardCurrencyInAppPurchaseItem*>(&product))
        return true;
    // Without a wallet the answer is false and the wallet call is not made, so nothing is reported
    // either.
    return wallet && wallet->HasOfCurrencyAtLeast(RozuVeviviv::UserWallet::HARD_CURRENCY_TOKEN, product.Price(), true);
}

}  // namespace

using namespace RozuVeviviv;
using namespace QOR::ZEPHON::Gameplay::Revenue;
using namespace QOR::ZEPHON::Analytics::Data;

namespace {

// Gives null for a null product as well as for one of another type. The pointer is borrowed from
// the shared_ptr and must not outlive it.
template <class T>
const T* As(const std::shared_ptr<InAppPurchaseItem>& product) {
    return dynamic_cast<const T*>(product.get());
}

/// The icon of the currency that a token names.
Icon IconOf(const std::string& currency) {
    // Every token other than the hard one gets the soft icon, an unknown or empty one included.
    return currency == UserWallet::HARD_CURRENCY_TOKEN ? Icon::Hard : Icon::Soft;
}

}  // namespace

void PurchaseItemDetail::SetInAppPurchaseItem(const std::shared_ptr<InAppPurchaseItem>& product, bool showBackground) {
    // Set before the product is tested, so the background follows showBackground even when there
    // is no product.
    if (BackgroundImage)
        BackgroundImage->SetEnabled(showBackground);
    if (!product)
        return;
    // The first matching type below calls this once; a product of no listed type leaves label and
    // picture as they were. The starter pack must be exactly that class: the typeid test turns
    // away classes derived from it, which the cast alone would accept.
    const auto show = [this](Icon icon, const std::string& amount, const std::shared_ptr<Engine::Sprite>& image) {
        SetText(AmountLabel, IconText(icon, amount));
        if (ImageSprite)
            ImageSprite->sprite = image;
    };
    // A real-money pack shows the icon of the currency that it sells: a soft pack is no gold.
    if (const auto* pack = As<TweakableCurrencyInAppPurchaseItem>(product))
        show(IconOf(pack->GetCurrencyToken()), pack->QuantityDisplay(), pack->Image);
    else if (const auto* soft = As<TweakableCurrencyWithHardCurrencyInAppPurchaseItem>(product))
        show(Icon::Soft, soft->QuantityDisplay(), soft->Image);
    else if (const auto* video = As<TweakableVideo2CurrencyInAppPurchaseItem>(product))
        show(video->WillGiveHardCurrency ? Icon::Hard : Icon::Soft, video->QuantityDisplay(), video->Image);
    else if (const auto* starter = As<StarterPackInAppPurchaseItem>(product);
             starter && typeid(*starter) == typeid(StarterPackInAppPurchaseItem))
        show(Icon::Hard, starter->QuantityDisplay(), starter->Image);
}

void PurchaseInAppWithButton::HandleCreated() {
    m_theButton = GetComponent<Engine::Button>();
}

void PurchaseInAppWithButton::HandleEnabled() {
    LocalizableComponent::HandleEnabled();
    // The store may have learnt its prices since the button was made.
    DoTranslateImpl();
    // Paired with the removal in HandleDisabled, so that clicks are handled only while the
    // component is enabled.
    if (m_theButton)
        m_theButton->onClick.AddUniqueListener(this, &PurchaseInAppWithButton::OnClickEventHandler);
}

void PurchaseInAppWithButton::HandleDisabled() {
    if (m_theButton)
        m_theButton->onClick.RemoveListener(this, &PurchaseInAppWithButton::OnClickEventHandler);
    LocalizableComponent::HandleDisabled();
}

void PurchaseInAppWithButton::Clear() {
    // Destroys the whole object that carries the detail, not just the component. The reference is
    // reset afterwards, so a repeated call, such as the one from HandleDestroyed, finds nothing
    // left to destroy.
    if (m_runTimeObject)
        Engine::Destroy(m_runTimeObject->GetSceneObject());
    m_runTimeObject = nullptr;
}

void PurchaseInAppWithButton::SetInAppPurchaseItem(std::shared_ptr<InAppPurchaseItem> product, bool showBackground,
                                                   std::string incentivizedVideoPlacement,
                                                   std::string purchaseAttribution) {
    // The old picture goes first; otherwise a button that is given a second product would show two
    // details under the same parent.
    Clear();
    m_product = std::move(product);
    m_incentivizedVideoPlacement = std::move(incentivizedVideoPlacement);
    m_purchaseAttribution = std::move(purchaseAttribution);
    // The code below only ever sets this flag, so without the reset a button that changes from a
    // video to a pack would go on reporting videos.
    m_sendIncentivizedVideoAnalytic = false;
    if (ItemDetailTemplate) {
        Engine::SceneObject& detail = ItemDetailTemplate->Instantiate(ItemDetailParent.Get());
        m_runTimeObject = detail.GetComponent<PurchaseItemDetail>();
        if (m_runTimeObject)
            m_runTimeObject->SetInAppPurchaseItem(m_product, showBackground);
    }
    if (ButtonSprite && m_product) {
        if (As<TweakableVideo2CurrencyInAppPurchaseItem>(m_product)) {
            ButtonSprite->color = PayWithVideo;
            m_sendIncentivizedVideoAnalytic = true;
        } else {
            ButtonSprite->color = m_product->PurchaseWithRealMoney() ? PayWithRealCurrency : PayWithInGameCurrency;
        }
    }
    // Only a video's label has words; the prices show at once, with or without the interface's texts.
    DoTranslateImpl();
    Translate();
}

void PurchaseInAppWithButton::DoTranslateImpl() {
    // HandleEnabled can come here before a product has been set; the label then keeps its text.
    if (!m_product)
        return;
    // The video test comes first, so a video never shows a price. TranslationMgr may be null here
    // because this method is also called directly, and the key itself then serves as the text.
    if (As<TweakableVideo2CurrencyInAppPurchaseItem>(m_product))
        SetText(ButtonSingleLabel,
                IconText(Icon::Video, TranslationMgr ? TranslationMgr->GetString("STR_VIDEO") : "STR_VIDEO"));
    else if (m_product->PurchaseWithRealMoney())
        // The store's price is money, and no currency of the game.
        SetText(ButtonSingleLabel, m_product->PriceDisplay());
    else
        SetText(ButtonSingleLabel, IconText(Icon::Hard, m_product->PriceDisplay()));
}

void PurchaseInAppWithButton::OnClickEventHandler() {
    // Raised ahead of all checks, so listeners also hear clicks that buy nothing, for want of a
    // product or of gold.
    OnClickEvent.Raise();
    if (!m_product)
        return;
    // A shortfall shows its own popup, in place of a purchase that would fail.
    if (!WalletHoldsPrice(*m_product, CurrentWallet<ZEPHONWallet>()))
        return;
    // Sent after the wallet check and before the purchase call: it counts purchases that were
    // started, whatever their outcome, but no shortfalls. An empty attribution turns it off.
    if (!m_purchaseAttribution.empty())
        RevenueStartedAnalyticsAction(m_product->ProductName, m_purchaseAttribution).Send();
    if (const auto addon = FindAddon<RevenueInAppBackendAddon>())
        addon->BuyProductID(m_product);
    if (m_sendIncentivizedVideoAnalytic && !m_incentivizedVideoPlacement.empty())
        IncentivizedVideoAnalyticsAction(m_incentivizedVideoPlacement).Send();
}

void ZEPHONBuyProductButton::HandleEnabled() {
    BuyProductButton::HandleEnabled();
    // Without a valid game instance no wallet is taken here. While m_theWallet is null,
    // OnClickHandler refuses products that are bought with gold and lets the others through.
    if (GameApp::IsInstanceValid())
        m_theWallet = CurrentGameWallet();
}

void ZEPHONBuyProductButton::HandleDisabled() {
    if (GameApp::IsInstanceValid())
        m_theWallet = nullptr;
    BuyProductButton::HandleDisabled();
}

void ZEPHONBuyProductButton::UpdateLabel() {
    BuyProductButton::UpdateLabel();
    if (HeaderAmountLabel && Product)
        HeaderAmountLabel->text = Product->QuantityDisplay();
}

void ZEPHONBuyProductButton::OnClickHandler() {
    // A click without a product is passed on, which leaves that case to the base class.
    if (Product && !WalletHoldsPrice(*Product, m_theWallet))
        return;
    BuyProductButton::OnClickHandler();
}

void PurchasePackItem::HidePurchaseButton() {
    SetActive(PurchaseButton, false);
    // The remaining button redraws its label. The call is virtual, so a ZEPHONBuyProductButton
    // refreshes its header amount too.
    if (RealButton)
        RealButton->UpdateLabel();
}

}  // namespace QOR::ZEPHON::UI::Widgets
