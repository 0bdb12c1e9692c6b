#include "tests/services/ServicesGame.h"

#include "services/purchases/RevenueInAppBackendAddon.h"

#include <fstream>

namespace Testing {

using namespace RozuVeviviv;

namespace {

struct GemPack : CurrencyInAppPurchaseItem {
    std::string GetCurrencyToken() const override { return "Gems"; }
};

struct CoinPack : CurrencyWithHardCurrencyInAppPurchaseItem {
    std::string GetCurrencyToken() const override { return "Soft"; }
    std::uint32_t Quantity() const override { return 25000; }
};

// Pays out 7 Soft itself, and the purchase succeeds or fails with what EarnOfCurrency returns.
struct StarterPack : TimeLimitedInAppPurchaseItem {
    int DurationInDays() const override { return 3; }
    int Discount() const override { return 50; }
    bool PurchaseWithRealMoney() const override { return true; }
    std::string QuantityDisplay() const override { return "1"; }
    bool GivePurchaseImpl() override { return CurrentWallet()->EarnOfCurrency("Soft", 7); }
};

void Prepare(TestWorld& world) {
    // The catalogue names these types by class, so the registry has to know them before the
    // document is resolved; AddDocument only parses and stores it.
    world.Types().Add<GemPack, CoinPack, StarterPack>();
    world.AddDocument("test/purchases", R"(
class: RevenueInAppBackendAddonConfig
InAppPurchaseCatalog:
  Products:
    - {class: HardCurrencyInAppPurchaseItem, ProductName: gold, Quantity: 500}
    - {class: GemPack, ProductName: gems, Quantity: 9, Price2ShowInAnalytics: 2.5}
    - {class: StarterPack, ProductName: starter, ProductType: NonConsumable}
    - {class: RemoveAdsInAppPurchaseItem, ProductName: no-ads, ProductType: NonConsumable}
    - {class: SoftCurrencyInAppPurchaseItem, ProductName: unlisted}
    - {class: CoinPack, ProductName: coins, HardCurrencyPrice: 100}
)");
    world.AddDocument("test/ads", "{class: IronSourceBackendAddonConfig, EventsTemplate: standins/ad-network, "
                                  "AndroidAppKey: robot, iOSAppKey: fruit}");
    world.Instantiate("from: standins/analytics");
    world.Instantiate(R"(
from: standins/store
components:
  TestStore:
    listings:
      gold: {title: Bag of gold, price: 4.99}
      gems: {price: 1}
      starter: {price: 1}
      no-ads: {price: 1}
)");
}

}  // namespace

ServicesGame::ServicesGame(Stage stage)
    : TestGame(
          {.addons = {"addons/analytics#EventsBackend", "addons/analytics#Events", "addons/analytics#DimensionBackend",
                      "addons/analytics#Dimension", "test/ads", "addons/ads#Ads", "test/purchases"},
           .prepare = Prepare,
           .stage = stage}) {}

void ServicesGame::Buy(const std::string& product, std::string_view button) {
    // Time passes before the request too, so that answers still pending from the start or an
    // earlier purchase can arrive first.
    Run(AnswerSeconds);
    const auto addon = FindAddon<RevenueInAppBackendAddon>();
    addon->BuyProductID(addon->Config().InAppPurchaseCatalog->Find(product));
    if (button.empty())
        Run(AnswerSeconds);
    else
        Tap(button);
}

std::vector<nlohmann::json> ServicesGame::Analytics(const std::string& key) const {
    std::vector<nlohmann::json> records;
    std::ifstream file(PathOf("analytics.jsonl"));
    // If the file cannot be opened, getline fails at once and the result is empty; a line that is
    // not JSON throws from parse.
    for (std::string line; std::getline(file, line);) {
        nlohmann::json record = nlohmann::json::parse(line);
        // Times differ from what a test can write down, so without them a record can be compared
        // whole.
        record.erase("time");
        if (record.contains(key))
            records.push_back(std::move(record));
    }
    return records;
}

}  // namespace Testing
