/*
 * Drives the popup that sells the starter pack. OnInitialize fetches the user's record, the timer
 * and the purchase settings and builds the blueprint card; DynamicConfigure reads how the popup
 * was opened, and OnShow starts a tick each second that refreshes the time left. An opening as
 * last chance and the product's expiry event both lead to OfferLastChance, which uses the chance
 * up and saves. The price without discount is derived from the store's price and written in a
 * similar form. OnTerminate undoes what OnInitialize set up.
 */
#include "game/screens/offers/P002_BundleWindowViewController.h"

#include "core/app/GameApp.h"
#include "core/time/TimeManagerBackendAddon.h"
#include "core/time/TimeUtils.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Format.h"
#include "game/progression/analytics/ZEPHONAnalyticsEvents.h"
#include "game/progression/balance/ZEPHONTweaksData.h"
#include "game/progression/store/ZEPHONStoreItems.h"
#include "game/screens/widgets/CardItem.h"
#include "game/screens/widgets/Icons.h"
#include "services/purchases/PurchaseButton.h"
#include "services/purchases/RevenueInAppAddonUserData.h"
#include "services/purchases/RevenueInAppBackendAddon.h"

#include <stdexcept>

namespace QOR::ZEPHON::UI::Windows {

using namespace RozuVeviviv;
using Gameplay::Revenue::StarterPackInAppPurchaseItem;
using Widgets::SetActive;
using Widgets::SetText;

namespace {

constexpr float TickSeconds = 1.f;

}  // namespace

std::shared_ptr<StarterPackInAppPurchaseItem> P002_BundleWindowViewController::Product() const {
    auto product = BuyButton ? std::dynamic_pointer_cast<StarterPackInAppPurchaseItem>(BuyButton->Product) : nullptr;
    if (!product)
        throw std::invalid_argument("The bundle popup sells the starter pack");
    return product;
}

float P002_BundleWindowViewController::RealValue(double price, int discount) {
    // The price is what remains after the discount, so it is divided by the remaining share: 0.99
    // at 90 percent off gives 0.99 * 100 / 10 = 9.90. The discount has to stay below 100, or the
    // divisor is zero.
    return static_cast<float>(price * 100.0 / (100 - discount));
}

// Finds the number inside the price, learns its decimals from it, and puts the new value in its
// place with the text around it kept. Following "$1,234.50", a value of 12345 becomes
// "$12,345.00"; following "9,99 €", 99.9 becomes "99,90 €".
std::string P002_BundleWindowViewController::WrittenLike(std::string_view price, double value) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const auto first = std::ranges::find_if(price, isDigit);
    if (first == price.end())
        return Engine::Format("{0:f2}", value);
    const std::size_t start = first - price.begin();
    std::size_t end = start;
    while (end < price.size() && (isDigit(price[end]) || price[end] == '.' || price[end] == ',' || price[end] == ' '))
        ++end;
    // Gives marks and spaces after the last digit back to the text behind the number. In "9,99 €"
    // the scan also takes the space, which would otherwise be lost and make the decimal count
    // wrong.
    while (end > start && !isDigit(price[end - 1]))
        --end;
    const std::string_view number = price.substr(start, end - start);

    // A mark followed by one or two digits at the end is the decimal one; any other mark groups thousands.
    const std::size_t mark = number.find_last_of(".,");
    // "1,234.50" has two digits after its last mark and so two decimals; "1,200" has three, so its
    // comma groups and no decimals are written.
    const bool hasDecimals = mark != std::string_view::npos && number.size() - mark - 1 <= 2;
    const int decimals = hasDecimals ? static_cast<int>(number.size() - mark - 1) : 0;
    const char decimalMark = hasDecimals ? number[mark] : '.';
    const char grouping = decimalMark == '.' ? ',' : '.';

    // The invariant culture makes the decimal mark a point whatever the game's language, which the
    // search below depends on.
    const std::string plain =
        Engine::Format(Engine::Culture::Invariant(), "{0:f" + std::to_string(decimals) + "}", value);
    // Without decimals there is no point to find, and the whole string is the integer part.
    const std::size_t point = std::min(plain.find('.'), plain.size());
    std::string written;
    for (std::size_t i = 0; i < point; ++i) {
        // Groups are counted from the right: for 12345 the mark goes in at i = 2, where three
        // digits remain. Testing i > 0 keeps 123 from starting with a mark.
        if (i > 0 && (point - i) % 3 == 0)
            written += grouping;
        written += plain[i];
    }
    if (point < plain.size())
        written += decimalMark + plain.substr(point + 1);
    return std::string(price.substr(0, start)) + written + std::string(price.substr(end));
}

void P002_BundleWindowViewController::OnInitialize() {
    PopupWindowViewController::OnInitialize();
    // Without the app the record, timer and settings stay null, and the other methods test for
    // that before using them.
    if (!GameApp::IsInstanceValid())
        return;
    m_theData = CurrentAddonUserData<RevenueInAppAddonUserData>(RevenueInAppBackendAddon::ADDON_TOKEN);
    m_timerAddon = FindAddon<TimeManagerBackendAddon>();
    if (const auto purchases = FindAddon<RevenueInAppBackendAddon>()) {
        m_theCfg = &purchases->Config();
        m_theCfg->OnTimeLimitedProductExpiredEvent.AddUniqueListener(
            this, &P002_BundleWindowViewController::OnTimeLimitedProductExpiredEventHandler);
    }
    if (BlueprintCardTemplate && BlueprintParent) {
        m_runtimeObj = &BlueprintCardTemplate->Instantiate(BlueprintParent.Get());
        // Throws if the buy button does not hold the starter pack, so a wrongly set up popup fails
        // as it is initialized.
        const auto product = Product();
        const auto tweaks = ZEPHONTweaksData::Current();
        if (const auto card = m_runtimeObj->GetComponent<Widgets::CardItem>(); card && tweaks)
            card->ConfigureCard(tweaks->GetBlueprintFromCarId(product->Car4Blueprint()), product->BlueprintQuantity(),
                                false, false);
    }
}

void P002_BundleWindowViewController::OnTerminate() {
    if (m_runtimeObj)
        Engine::Destroy(m_runtimeObj);
    m_runtimeObj = nullptr;
    // The event and the timer both hold this popup as a listener, so they must let go of it before
    // it ends. The timer is released here as well as in OnHide.
    if (m_theCfg)
        m_theCfg->OnTimeLimitedProductExpiredEvent.RemoveListeners(this);
    m_theCfg = nullptr;
    if (m_timerAddon)
        m_timerAddon->RemoveNotifier(TickSeconds, true, this);
    m_timerAddon = nullptr;
    m_theData = nullptr;
    PopupWindowViewController::OnTerminate();
}

void P002_BundleWindowViewController::OnTranslate() {
    PopupWindowViewController::OnTranslate();
    // Casts for itself instead of calling Product, which would throw; without the starter pack the
    // texts are simply left alone.
    const auto product =
        BuyButton ? std::dynamic_pointer_cast<StarterPackInAppPurchaseItem>(BuyButton->Product) : nullptr;
    if (!product)
        return;
    SetText(DiscountLabel, TranslationMgr->GetString("STR_DISCOUNT", product->Discount()));
    SetText(StarterPackHeaderLabel, TranslationMgr->GetString("STR_BUNDLE_1"));
    SetText(LastChanceLabel, TranslationMgr->GetString("STR_LAST_CHANCE"));
    SetText(HardCurrencyLabel, Widgets::CurrencyText(Widgets::Icon::Hard, product->HardCurrencyAmount()));
    SetText(BlueprintCountLabel, Engine::Format("{0:N0}", product->BlueprintQuantity()));
    SetText(SoftCurrencyLabel, Widgets::CurrencyText(Widgets::Icon::Soft, product->SoftCurrencyAmount()));
    if (RealValueLabel) {
        // The exact price: a store price of 0.99 is worth 9.90, not nothing.
        const double price = product->StoreProduct ? product->StoreProduct->localizedPrice : product->Price();
        const std::string value = WrittenLike(product->StoreProduct ? product->StoreProduct->localizedPriceString : "",
                                              RealValue(price, product->Discount()));
        RealValueLabel->text = TranslationMgr->GetString("STR_BUNDLE_REAL_VALUE", value);
    }
}

void P002_BundleWindowViewController::DynamicConfigure() {
    PopupWindowViewController::DynamicConfigure();
    if (Configuration) {
        const auto record = ConfigurationAs<P002_BundleWindowViewConfiguration>();
        // A configuration of another type is an error, while having none is allowed and skips the
        // last-chance handling.
        if (!record)
            throw std::invalid_argument("The bundle popup takes a P002_BundleWindowViewConfiguration");
        if (record->IsLastChance)
            OfferLastChance();
        else if (LastChanceLabel)
            LastChanceLabel->GetSceneObject().SetActive(false);
    }
    ComputePendingTime();
}

void P002_BundleWindowViewController::OfferLastChance() {
    const auto product = Product();
    // The chance is checked, shown, consumed and then saved, in that order, so that the save holds
    // its use. If it cannot be offered, nothing is consumed and the timer is still hidden.
    if (m_theData && m_theData->CanOfferLastChance(*product)) {
        if (LastChanceLabel)
            LastChanceLabel->GetSceneObject().SetActive(true);
        m_theData->ConsumeLastChance(*product);
        RequestSaveGame();
    }
    SetActive(TimerParent, false);
}

void P002_BundleWindowViewController::ComputePendingTime() {
    // Negative once the offer's end has passed, which CanBeClaim reads as over. Without a user's
    // record it is zero, unlike the menu tile, which then never runs out.
    m_time2Display =
        m_theData ? m_theData->GetLimitedTimeOffer(*Product()) - Engine::DateTime::UtcNow() : Engine::TimeSpan::Zero();
}

void P002_BundleWindowViewController::OnShow() {
    PopupWindowViewController::OnShow();
    if (m_timerAddon)
        m_timerAddon->AddNotifier(TickSeconds, true, this);
    // Fills the timer at once instead of leaving the old text until the first notification.
    Tick(TickSeconds);
    const auto record = ConfigurationAs<P002_BundleWindowViewConfiguration>();
    if (record)
        Analytics::Data::ShowBundleAnalyticsAction(Product()->ProductName, true, record->AccessPoint,
                                                   record->IsLastChance)
            .Send();
    else
        Analytics::Data::ShowBundleAnalyticsAction(Product()->ProductName, false, "unknown", false).Send();
}

void P002_BundleWindowViewController::OnHide() {
    PopupWindowViewController::OnHide();
    // The same interval and flag as in OnShow, so that the request names the notifier added there.
    if (m_timerAddon)
        m_timerAddon->RemoveNotifier(TickSeconds, true, this);
}

void P002_BundleWindowViewController::Tick(float) {
    ComputePendingTime();
    // An offer that runs out while the popup is open stays at zero.
    SetText(TimerLabel, TimeUtils::GetDisplayTime(std::max(m_time2Display, Engine::TimeSpan::Zero()), false));
}

void P002_BundleWindowViewController::OnTimeLimitedProductExpiredEventHandler(
    const std::shared_ptr<TimeLimitedInAppPurchaseItem>& product) {
    const auto own = Product();
    // The event may concern another product; the comparison is by object, not by name.
    if (product.get() != own.get())
        return;
    if (m_theData && !m_theData->CanOfferLastChance(*own)) {
        // Bought, or its last chance used: the popup closes itself, and only itself, once the manager is free.
        if (WindowMgr && WindowMgr->CurrentPopup().Get() == static_cast<RozuVeviviv::Window*>(Window.Get()))
            WindowMgr->ClosePopup(Window->Cfg(), NavigationActionPriority::ExecuteWhenReady);
        return;
    }
    // The offer ran out with its last chance unused: the popup stays open and turns into that last
    // chance.
    OfferLastChance();
}

}  // namespace QOR::ZEPHON::UI::Windows
