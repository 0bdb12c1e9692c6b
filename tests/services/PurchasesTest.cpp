/*
 * Plays purchases through a whole test game and checks what is granted, which events fire and what
 * the store still holds open. A purchase runs from the buy request through the store's answer to a
 * grant in the wallet and history, then to a save, and after that to the confirmation that closes
 * it in the store. Tests break this chain with failing writes, quits and restarts, and compare the
 * event log with the wallet and the store's file. Shop, history and catalog items are looked up
 * afresh through helpers, because a restart replaces the running game.
 */
#include "engine/platform/Device.h"
#include "services/analytics/AnalyticsAddon.h"
#include "services/purchases/PurchaseButton.h"
#include "tests/services/ServicesGame.h"

#include <fstream>

namespace {

using namespace RozuVeviviv;
using namespace Testing;
using namespace std::chrono_literals;
using testing::ElementsAre;

RevenueInAppBackendAddon& Shop() {
    return *FindAddon<RevenueInAppBackendAddon>();
}
RevenueInAppAddonUserData& History() {
    return *RevenueInAppAddonUserData::Current();
}
InAppPurchaseItem& Item(const std::string& name) {
    return *Shop().Config().InAppPurchaseCatalog->Find(name);
}

struct Purchases : testing::Test {
    Purchases() { Watch(); }

    void Watch() {
        log.Watch("granted", Shop().Config().OnInAppPurchaseSuccessEvent);
        log.Watch("pending", Shop().Config().OnInAppPurchasePendingEvent);
        log.Watch("failed", Shop().Config().OnInAppPurchaseFailEvent);
        log.Watch("expired", Shop().Config().OnTimeLimitedProductExpiredEvent);
    }

    // Listeners do not survive a restart, so they are attached again at the Ready stage. Attaching
    // them after Playing is reached would miss deliveries and expiries reported on the way there.
    void Restart() {
        game.Restart(TestGame::Stage::Ready);
        Watch();
        game.RunTo(TestGame::Stage::Playing);
        game.Run(0.2);
    }

    std::uint32_t Have(const std::string& currency) { return game.Wallet().GetQuantityOfCurrency(currency); }

    /// The store has been paid for the product, and is waiting for the game to confirm it.
    bool StoreHoldsOpen(const std::string& product) const {
        std::ifstream file(game.PathOf("test-store.json"));
        return nlohmann::json::parse(file).at("open").contains(product);
    }

    ServicesGame game;
    EventLog log;
};

TEST_F(Purchases, OnlyAConfirmedPurchaseIsGrantedAndItIsNeverGrantedAgain) {
    game.Buy("gold", "CancelPurchase");
    game.Buy("gold", "DeclinePayment");
    // A product missing from the catalog leaves no event at all, not even a failure; the empty
    // answer means that no store button is tapped.
    game.Buy("unlisted", "");
    EXPECT_THAT(log.Take(), ElementsAre("failed UserCancelled", "failed PaymentDeclined"));
    EXPECT_FALSE(History().HasPastPurchases());

    game.Buy("gold");
    game.Settle();
    game.Buy("gold");
    Restart();
    // Two buys give two grants of 500 each, 1000 in all. A third entry would mean that the restart
    // granted the second purchase again.
    EXPECT_THAT(log.Take(), ElementsAre("granted", "granted"));
    EXPECT_EQ(Have("Hard"), 1000u);
    EXPECT_EQ(History().GetPastPurchaseCount(Item("gold")), 2u);
}

TEST_F(Purchases, TheStoreIsConfirmedOnlyOnceASaveHoldsTheGrant) {
    game.Files().FailAll("write ZEPHON.dat");
    game.Buy("gold");
    game.Settle();
    EXPECT_THAT(log.Take(), ElementsAre("granted"));
    EXPECT_EQ(Have("Hard"), 500u);
    // The player has the currency in memory, but no save holds it yet, so the store must keep the
    // purchase open to deliver it again if the game dies now.
    EXPECT_TRUE(StoreHoldsOpen("gold"));

    game.Files().FailAll("");
    EXPECT_TRUE(game.Save());
    EXPECT_FALSE(StoreHoldsOpen("gold"));
    Restart();
    EXPECT_THAT(log.Take(), ElementsAre());
    EXPECT_EQ(Have("Hard"), 500u);
}

TEST_F(Purchases, ASaveThatTookDownItsValuesBeforeTheGrantConfirmsNothing) {
    log.Watch("saved", game.App().OnGameSavedEvent);
    // Attached after the "saved" watch, so each save logs its result first and then how the store
    // stood at that moment.
    game.App().OnGameSavedEvent.AddListener(&log, [this] { log.Note(StoreHoldsOpen("gold") ? "open" : "closed"); });
    game.Run(TestGame::AnswerSeconds);
    Shop().BuyProductID(Engine::SharedFrom(&Item("gold")));
    // The save is requested and stepped before the tap, so it takes its values while the purchase
    // is still unanswered. This needs the separate buy and tap calls.
    game.App().RequestSaveGame();
    game.World().Step();
    game.Tap("ConfirmPurchase");
    // A store that delivers it again meanwhile is told to wait: the grant is made, and its save is coming.
    EXPECT_EQ(Shop().ProcessPurchase({.definition = {.id = "gold"}, .receipt = R"({"TransactionID": "1"})"}),
              PurchaseProcessingResult::Pending);
    game.Settle();
    // The first save ends with the purchase still open because it lacks the grant; the second
    // contains it and closes it. The single "granted" shows that the repeated delivery added
    // nothing.
    EXPECT_THAT(log.Take(), ElementsAre("granted", "saved True", "open", "saved True", "closed"));
    EXPECT_EQ(Have("Hard"), 500u);
}

TEST_F(Purchases, AfterAQuitBeforeTheConfirmationTheNextDeliveryIsGrantedOnlyIfTheSaveLacksIt) {
    // Quitting writes what was asked for and confirms nothing; a save that fails then is one that a kill prevented.
    game.Buy("gold");
    game.Files().FailAll("write ZEPHON.dat");
    game.Quit();
    Restart();
    EXPECT_THAT(log.Take(), ElementsAre("granted"));
    EXPECT_EQ(Have("Hard"), 500u);
    game.Settle();
    EXPECT_FALSE(StoreHoldsOpen("gold"));

    game.Buy("gold");
    // This time the quit writes the grant but leaves the store open, so the next start gets a
    // delivery that the save already knows. It is closed without a grant: 500 + 500 stays 1000.
    game.Quit();
    EXPECT_THAT(log.Take(), ElementsAre("granted"));
    EXPECT_TRUE(StoreHoldsOpen("gold"));
    Restart();
    EXPECT_THAT(log.Take(), ElementsAre());
    EXPECT_FALSE(StoreHoldsOpen("gold"));
    EXPECT_EQ(Have("Hard"), 1000u);
    EXPECT_EQ(History().GetPastPurchaseCount(Item("gold")), 2u);
    Restart();
    EXPECT_EQ(Have("Hard"), 1000u);
}

TEST_F(Purchases, AReceiptWithoutATransactionIsGrantedAndClosedAtOnce) {
    game.Run(TestGame::AnswerSeconds);
    // Two such purchases cannot be told apart, so neither may stand in for the other.
    for (int time = 0; time < 2; ++time)
        EXPECT_EQ(Shop().ProcessPurchase({.definition = {.id = "gold"}, .receipt = "{}"}),
                  PurchaseProcessingResult::Complete);
    // With no transaction to recognise, waiting for a save would gain nothing: a second delivery
    // could not be matched to the first. Both are granted and counted.
    EXPECT_THAT(log.Take(), ElementsAre("granted", "granted"));
    EXPECT_EQ(History().GetPastPurchaseCount(Item("gold")), 2u);
}

TEST_F(Purchases, OneThatCannotBeGrantedStaysOpenAcrossRestartsUntilItCan) {
    game.Buy("gems");
    game.Buy("gems", "");
    Restart();
    // The wallet has no such currency yet, so the first buy stays pending, the second is refused
    // because of it, and the restart delivers the first one again.
    EXPECT_THAT(log.Take(), ElementsAre("pending", "failed ExistingPurchasePending", "pending"));

    game.Wallet().AddNewCurrencyType("Gems");
    game.Save();
    Restart();
    // The second restart proves that the late grant also closed the purchase: there is one
    // "granted" and 9 gems, not 18.
    Restart();
    EXPECT_THAT(log.Take(), ElementsAre("granted"));
    EXPECT_EQ(Have("Gems"), 9u);
}

TEST_F(Purchases, ANonConsumableIsGrantedOnceAndBuyingItAgainEndsItsOffer) {
    game.Buy("starter");
    Restart();
    game.Buy("starter");
    const Engine::DateTime end = History().GetLimitedTimeOffer(Item("starter"));
    // The repeated buy grants nothing more, but it moves the offer's end to the present or
    // earlier, and that end has to survive the next restart.
    EXPECT_LE(end, Engine::DateTime::UtcNow());
    Restart();
    EXPECT_THAT(log.Take(), ElementsAre("granted", "expired"));
    EXPECT_EQ(Have("Soft"), 7u);
    EXPECT_EQ(History().GetLimitedTimeOffer(Item("starter")), end);
    EXPECT_FALSE(History().CanOfferLastChance(Item("starter")));
}

TEST_F(Purchases, AnOffersEndIsSetOnceAndItHasOneLastChance) {
    // Looks the item up on each call because the catalog item is replaced on restart. The trailing
    // auto& keeps it a reference; plain deduction would return a copy.
    const auto offer = []() -> auto& { return dynamic_cast<TimeLimitedInAppPurchaseItem&>(Item("starter")); };
    const Engine::DateTime end = History().GetLimitedTimeOffer(offer());
    EXPECT_NEAR((end - Engine::DateTime::UtcNow()).TotalDays(), 3, 0.001);

    // 100 hours is past the offer's 72, so asking again must return the old end and not begin a
    // new offer.
    game.GetClock().ShiftDate(100h);
    Restart();
    EXPECT_EQ(History().GetLimitedTimeOffer(offer()), end);
    EXPECT_TRUE(History().ConsumeLastChance(offer()));
    game.Save();
    Restart();
    EXPECT_FALSE(History().ConsumeLastChance(offer()));

    EXPECT_TRUE(History().RemoveLimitedTimeOffer(offer()));
    game.Save();
    Restart();
    // Once removed, the offer starts anew from the shifted clock: 100 + 72 = 172 hours after the
    // first start, beyond the old end plus three days at 72 + 72 = 144.
    EXPECT_GT(History().GetLimitedTimeOffer(offer()), end.AddDays(3));
    EXPECT_THAT(log.Take(), ElementsAre("expired"));
}

// Accepts ordinary events and throws on revenue, so the failure strikes while a purchase is being
// reported.
struct BrokenAnalytics : AnalyticsAddon {
    using AnalyticsAddon::AnalyticsAddon;
    void SendEventImpl(const std::string&) override {}
    void SendEventImpl(const std::string&, const AnalyticsParams&) override {}
    void SendRevenueEventImpl(const RevenueEvent&) override { throw std::runtime_error("analytics are down"); }
};
struct BrokenAnalyticsAddonConfig : ConfigOf<BrokenAnalytics, AnalyticsAddonConfig> {};

TEST_F(Purchases, NoErrorAfterTheGrantLeavesThePurchaseOpen) {
    std::make_shared<BrokenAnalyticsAddonConfig>()->CreateAddon();
    Shop().Config().OnInAppPurchaseSuccessEvent.AddListener(&log, [] { throw std::runtime_error("no popup"); });
    game.Buy("gold");
    // The listener's error surfaces in the world's list while the analytics error does not, and
    // neither may stop the purchase from being completed.
    EXPECT_THAT(game.World().TakeErrors(), ElementsAre(testing::HasSubstr("no popup")));
    Restart();
    EXPECT_EQ(Have("Hard"), 500u);
}

TEST_F(Purchases, GameCurrencyBuysAtOnceAndMakesNoPayer) {
    log.Watch("short", game.Wallet().OnShortOnCurrencyEvent);
    game.Wallet().EarnOfCurrency("Hard", 130);
    game.Buy("coins", "");
    game.Buy("coins", "");
    // Coins cost 100 Hard: 130 pays for one and leaves 30, so the second buy is short by 70 and
    // fails without taking anything.
    EXPECT_THAT(log.Take(), ElementsAre("granted", "short Hard 70", "failed PurchasingUnavailable"));
    Restart();
    EXPECT_EQ(Have("Soft"), 25000u);
    EXPECT_EQ(Have("Hard"), 30u);
    EXPECT_FALSE(History().HasPastPurchases());
    EXPECT_EQ(Item("coins").QuantityDisplay(), "25,000");
}

TEST_F(Purchases, WithoutANetworkThereAreNoPricesAndNothingIsSold) {
    game.Run(0.2);
    // Price holds whole units, so the product shown as "$4.99" on its button gives 4.
    EXPECT_EQ(Item("gold").Price(), 4u);
    Engine::Service<Engine::Device>().IsInternetReachable = false;
    game.Buy("gold", "");
    EXPECT_THAT(log.Take(), ElementsAre("failed PurchasingUnavailable"));

    game.Restart(TestGame::Stage::Ready);
    // Cut off before the game reaches Playing, so this run never receives prices, unlike the one
    // above that lost its network after loading them.
    Engine::Service<Engine::Device>().IsInternetReachable = false;
    game.RunTo(TestGame::Stage::Playing);
    game.Buy("gold", "");
    EXPECT_EQ(Item("gold").PriceDisplay(), "??");
    EXPECT_FALSE(game.CanTap("ConfirmPurchase"));
}

TEST_F(Purchases, TheButtonsBuyAndRestoreWhatALostSaveOwned) {
    game.Buy("starter");
    game.Settle();
    game.Quit();
    // Deleting the save loses the 7 Soft and the history, while the store still knows that the
    // starter pack is owned.
    std::filesystem::remove(game.PathOf("ZEPHON.dat"));
    Restart();
    auto& screen = game.World().Instantiate(R"(
components: {Canvas: }
children:
  Buy: {from: ui/parts/button, rect: {top: 0}, components: {BuyProductButton: {AmountLabel: ./Label}}}
  Restore: {from: ui/parts/button, rect: {bottom: 0}, components: {RestorePurchasesButton: }}
)");
    const auto button = screen.GetComponentInChildren<BuyProductButton>();
    button->Product = Engine::SharedFrom(&Item("gold"));
    // The product is assigned after the button was built, so the label has to be refreshed by
    // hand.
    button->UpdateLabel();
    EXPECT_EQ(button->AmountLabel->text, "$4.99");
    game.Tap("Buy");
    game.Tap("ConfirmPurchase");
    EXPECT_EQ(Have("Hard"), 500u);

    game.Tap("Restore");
    // On the default platform the restore button gives nothing back. Once the platform is an
    // iPhone, two taps restore the 7 Soft a single time.
    EXPECT_EQ(Have("Soft"), 0u);
    Engine::Service<Engine::Device>().Platform = Engine::RuntimePlatform::IPhone;
    game.Tap("Restore");
    game.Tap("Restore");
    EXPECT_EQ(Have("Soft"), 7u);
}

}  // namespace
