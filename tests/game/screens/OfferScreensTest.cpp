/*
 * Checks the prices, placements and packs that the offer windows show. The plain tests run tables
 * of cases through static helpers, with no game started. The fixture tests open the shortfall
 * popup through the window manager and read back the buttons that show, then change its catalogue
 * or put another popup over it. Each of them begins with Open, because the record passed there
 * carries the currency and the amount that decide the packs.
 */
#include "engine/content/Content.h"
#include "engine/platform/Format.h"
#include "game/screens/offers/P002_BundleWindowViewController.h"
#include "game/screens/offers/P302_PurchaseWindowViewController.h"
#include "game/screens/offers/ShowInterstitialAndAction.h"
#include "game/screens/popups/PurchasePopupConfigurations.h"
#include "game/screens/store/P900_StoreWindowViewController.h"
#include "game/screens/store/PurchaseInAppWithButton.h"
#include "services/purchases/InAppPurchaseItem.h"
#include "tests/game/screens/ScreensFixture.h"

namespace QOR::ZEPHON::UI::Windows {
namespace {

using namespace RozuVeviviv;
using ::QOR::ZEPHON::UI::Components::ShowInterstitialAndAction;

TEST(OfferTexts, TheBundlesRealValueKeepsThePricesCents) {
    // Compared as text with two decimals. At a discount of 90 the price is a tenth of the real
    // value, so 0.99 gives 9.90; a value rounded to whole units would print 10.00 and fail.
    const auto shown = [](double price) {
        return Engine::Format(Engine::Culture::Invariant(), "{0:f2}",
                              P002_BundleWindowViewController::RealValue(price, 90));
    };
    EXPECT_EQ(shown(0.99), "9.90");
    EXPECT_EQ(shown(4.99), "49.90");
    EXPECT_EQ(shown(2.99), "29.90");
}

TEST(OfferTexts, TheRealValueIsWrittenAsTheStoreWritesItsPrice) {
    const struct {
        const char* price;
        double value;
        const char* written;
    } cases[] = {
        {"$2.99", 29.9, "$29.90"},          {"$2,99", 29.9, "$29,90"},        {"2,99 €", 29.9, "29,90 €"},
        {"US$ 99.99", 999.9, "US$ 999.90"}, {"$199.99", 1999.9, "$1,999.90"}, {"1.999,00 €", 19990., "19.990,00 €"},
        {"¥300", 3000., "¥3,000"},
    };
    // The store's price is the pattern for symbol, separators and decimals: "2,99 €" with 29.9
    // gives "29,90 €", and "¥300" has no decimals, so 3000 gives "¥3,000". Thousands are grouped
    // even where the pattern is too short to show it, as from "$199.99" to "$1,999.90".
    for (const auto& c : cases)
        EXPECT_EQ(P002_BundleWindowViewController::WrittenLike(c.price, c.value), c.written) << c.price;
}

TEST(OfferTexts, EachInterstitialKindHasItsPlacement) {
    const struct {
        InterstitialButton kind;
        const char* placement;
    } cases[] = {
        {InterstitialButton::None, ""},
        {InterstitialButton::Customization, "c03c_customization"},
        {InterstitialButton::Upgrade, "c03a_upgrade"},
        {InterstitialButton::Rewards, "b01c_free_roam_crates"},
        {InterstitialButton::Zones, "a03a_zones"},
        {InterstitialButton::Garage, "c02_garage"},
        {InterstitialButton::GarageFromGame, "c02_garage"},
        {static_cast<InterstitialButton>(42), ""},
    };
    // A value outside the enum, here 42, must give the same empty placement as None.
    for (const auto& row : cases)
        EXPECT_EQ(ShowInterstitialAndAction::Placement(row.kind), row.placement) << static_cast<int>(row.kind);
}

/// The shortfall popup over the home screen, with the game's catalogue and balance tables.
class ShortfallPopup : public Testing::ScreensTest {
protected:
    P302_PurchaseWindowViewController& Open(PriceType currency, std::uint32_t amount) {
        auto record = std::make_shared<P302_PurchaseWindowViewConfiguration>();
        record->CurrencyType = currency;
        record->RequiredAmount = amount;
        Go("P302_Purchase", record);
        return View<P302_PurchaseWindowViewController>("P302_Purchase");
    }
    /// The products of the buttons that show, in order.
    static std::vector<std::string> Offered(const P302_PurchaseWindowViewController& popup) {
        std::vector<std::string> names;
        // Hidden buttons are skipped. One that shows without a product is listed as "(none)", so
        // it fails the comparison instead of passing unseen.
        for (const auto& item : popup.RuntimeItems())
            if (item && item->GetSceneObject().IsActiveSelf())
                names.push_back(item->Product() ? item->Product()->ProductName : "(none)");
        return names;
    }
};

TEST_F(ShortfallPopup, OffersTheRecommendedPacksOfTheMissingCurrency) {
    auto& popup = Open(PriceType::HARD_CURRENCY, 100);
    EXPECT_EQ(Offered(popup), (std::vector<std::string>{"zephon.gold.2", "zephon.gold.3"}));
    EXPECT_EQ(popup.TitleLabel->text, "Not enough gold");
    EXPECT_TRUE(popup.StoreWindowConfiguration->ShowGoldOnOpen) << "the store opens on the gold";

    // The same window is opened again for coins, so packs, title and ShowGoldOnOpen must all be
    // set anew and not left over from the gold.
    Windows().ClosePopup(Cfg("P302_Purchase"));
    Rest();
    auto& coins = Open(PriceType::SOFT_CURRENCY, 7000);
    EXPECT_EQ(Offered(coins), (std::vector<std::string>{"zephon.coins.3", "zephon.coins.4"}));
    EXPECT_EQ(coins.TitleLabel->text, "Not enough coins");
    EXPECT_FALSE(coins.StoreWindowConfiguration->ShowGoldOnOpen);
}

TEST_F(ShortfallPopup, APackThatTheCatalogueLacksLeavesItsSlotEmpty) {
    auto& popup = Open(PriceType::HARD_CURRENCY, 100);
    const auto full = popup.Catalog;
    auto partial = std::make_shared<InAppPurchaseCatalog>();
    // Only the second of the two recommended packs can be found now.
    partial->Products.push_back(full->Find("zephon.gold.3"));
    popup.Catalog = partial;
    // Shown again with the same shortfall, it looks again.
    Windows().Reconfigure(Cfg("P302_Purchase"), popup.CFG());
    Rest();
    // The button for zephon.gold.2 is hidden, and no other pack moves up to fill its place.
    EXPECT_EQ(Offered(popup), (std::vector<std::string>{"zephon.gold.3"}));
    popup.Catalog = full;
}

TEST_F(ShortfallPopup, ChoosingAPackClosesThisPopupAndNoOther) {
    auto& popup = Open(PriceType::HARD_CURRENCY, 100);
    // Another popup has come over it meanwhile.
    Go("P001_Settings");
    ASSERT_EQ(Windows().CurrentPopup()->Cfg(), Cfg("P001_Settings"));
    // Raises the click directly on the first pack's button, so it arrives although the settings
    // popup lies on top.
    popup.RuntimeItems().at(0)->OnClickEvent.Raise();
    Rest();
    // With no popup left the comparison is against null, which fails the check rather than
    // crashing the test.
    EXPECT_EQ(Windows().CurrentPopup() ? Windows().CurrentPopup()->Cfg() : nullptr, Cfg("P001_Settings"));
    EXPECT_FALSE(Windows().GetActiveWindow(Cfg("P302_Purchase"))) << "the shortfall popup is gone";
}

}  // namespace
}  // namespace QOR::ZEPHON::UI::Windows
