#include "engine/platform/Device.h"
#include "services/analytics/AnalyticsAction.h"
#include "services/analytics/AnalyticsAddon.h"
#include "services/purchases/InAppPurchaseItem.h"
#include "standins/analytics/AnalyticsFile.h"
#include "tests/services/ServicesGame.h"

namespace {

using namespace RozuVeviviv;
using namespace Testing;
using nlohmann::json;

// The smallest possible action: it returns the parameters it was given. With none, the written
// entry has no "properties" at all.
struct Lap : AnalyticsAction {
    explicit Lap(AnalyticsParams params = {}) : params(std::move(params)) {}

    std::string EventName() const override { return "lap"; }
    AnalyticsParams ComputeParams() const override { return params; }

    AnalyticsParams params;
};

// A sale with a parameter of its own, which forces the fullest form of the revenue entry.
struct DetailedSale : PurchaseConfirmedAnalyticsAction {
    using PurchaseConfirmedAnalyticsAction::PurchaseConfirmedAnalyticsAction;
    AnalyticsParams ComputeParams() const override { return {{"screen", "shop"}}; }
};

TEST(Analytics, StartUpIsReportedOnceAndEventsKeepTheirParametersTypes) {
    ServicesGame game;
    game.Load();
    // One value of each kind: a float that is exact in binary, a bool, a list mixing signed and
    // unsigned numbers, and a nested map. They must arrive as JSON values and not as text.
    Lap({{"time", 61.5f}, {"best", true}, {"gears", AnalyticsList{1, 2u}}, {"car", AnalyticsParams{{"name", "Pipit"}}}})
        .Send();
    Engine::Service<Engine::Device>().IsInternetReachable = false;
    Lap().Send();
    // The whole list is compared in order, so a third start_app would fail as well. The event sent
    // without a connection is still written, marked as not sent.
    EXPECT_EQ(json(game.Analytics("event")), json::parse(R"([
        {"event": "start_app", "properties": {"loading": "start"}, "sent": true},
        {"event": "start_app", "properties": {"loading": "finish"}, "sent": true},
        {"event": "lap", "properties": {"time": 61.5, "best": true, "gears": [1, 2], "car": {"name": "Pipit"}}, "sent": true},
        {"event": "lap", "sent": false}])"));
}

TEST(Analytics, RevenueGoesOutInTheShortestFormThatHoldsIt) {
    ServicesGame game;
    game.Buy("gold");
    const json sale = game.Analytics("revenue").at(0);
    // The price is held as a float, and widened to double it is not quite 4.99. The expected value
    // is made the same way so that the two are equal.
    EXPECT_EQ(sale["price"], double{4.99f});
    // The receipt is JSON text inside a JSON entry and has to be parsed once more.
    EXPECT_EQ(json::parse(sale["receipt"].get<std::string>())["productId"], "gold");
    EXPECT_TRUE(sale.contains("signature") && !sale.contains("type"));

    const auto item = std::make_shared<HardCurrencyInAppPurchaseItem>();
    item->ProductName = "bar";
    // This price goes into the entry in place of the localized price of 9 given with the sale.
    item->Price2ShowInAnalytics = 2.5f;
    // None of these gives a receipt with a signature: empty text, broken JSON, an array, a payload
    // that is no text, and a payload that lacks the signature. They must neither throw nor leave
    // traces, so the entry falls back to name, quantity and price.
    for (const char* receipt : {"", "{", "[1]", R"({"Payload": 7})", R"({"Payload": "{\"json\": \"unsigned\"}"})"}) {
        PurchaseConfirmedAnalyticsAction(item, {.localizedPrice = 9, .receipt = receipt}).Send();
        EXPECT_EQ(game.Analytics("revenue").back(),
                  json::parse(R"({"revenue": "bar", "quantity": 1, "price": 2.5, "sent": true})"));
    }

    // The extra parameter needs the long form, which has fields for receipt and signature; with an
    // empty sale they are written as empty text and not left out.
    DetailedSale(item, {}).Send();
    EXPECT_EQ(game.Analytics("revenue").back(), json::parse(R"({"revenue": "bar", "quantity": 1, "price": 2.5,
        "receipt": "", "signature": "", "type": "purchase", "properties": {"screen": "shop"}, "sent": true})"));
}

TEST(Analytics, EachServiceCountsASessionOnceAndHearsOfUserProperties) {
    ServicesGame game;
    // The session count is part of the saved data. Saving first and then restarting should make it
    // 2 for either service; a start counted twice would give more.
    game.Save();
    game.Restart();
    const auto addons = FindAddons<IAnalyticsAddon>();
    ASSERT_EQ(addons.size(), 2u);
    for (const auto& addon : addons) {
        // The cast is to a reference, so user data of another class throws instead of giving null.
        auto& user = dynamic_cast<AnalyticsAddonUserData&>(*addon->GetAddonUserData());
        EXPECT_EQ(user.TotalSessions, 2);
        user.SetUserProperty("payer", true);
    }
    EXPECT_EQ(game.Analytics("userProperty").at(0)["value"], true);
    // The second service has no typed user properties and gets the same value as text in a
    // dimension.
    EXPECT_EQ(game.Analytics("dimension01").at(0)["dimension01"], "payer=True");
}

TEST(Analytics, TheFileStaysSmallAndItsFailuresStayOutOfTheGame) {
    ServicesGame game;
    Engine::FindFirst<Standins::AnalyticsFile>()->maxFileSize = 1000;
    // Even at under 30 bytes an entry, a hundred of them come to well over 2000 bytes. That is
    // more than two files of 1000 can hold, so older entries have to be dropped. The bound of 1100
    // leaves room for the entry that crosses the limit.
    for (int lap = 0; lap < 100; ++lap)
        Lap().Send();
    for (const char* file : {"analytics.jsonl", "analytics-older.jsonl"})
        EXPECT_LT(std::filesystem::file_size(game.PathOf(file)), 1100u);

    // Makes the next append fail; the error has to stay inside the service and not reach whoever
    // sends the event.
    game.Files().FailAll("append");
    EXPECT_NO_THROW(Lap().Send());
}

}  // namespace
