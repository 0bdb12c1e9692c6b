/*
 * Checks the questions that game code asks of the balance tables, and the purchases that follow
 * from the answers. The first fixture builds small tables by hand, with repeated and overlapping
 * records, so that each expected answer can be traced to one entry. The second starts a new game
 * on the shipped tables and buys cars by distance, currency and blueprint, reading the result from
 * the save slot, the wallet and the watched events. A refused purchase must leave wallet and
 * ownership as they were.
 */
#include "core/save/DataContainerFactory.h"
#include "game/progression/balance/ZEPHONTweaksData.h"
#include "game/progression/save/ZEPHONAppConfig.h"
#include "game/progression/save/ZEPHONUser.h"
#include "tests/fixtures/GameContent.h"
#include "tests/fixtures/TestGame.h"

namespace BalanceQueriesTest {

using namespace QOR::ZEPHON;
using namespace RozuVeviviv;
using namespace Testing;
namespace Data = QOR::ZEPHON::Gameplay::Tweaks::Data;
using enum CarUpgradeParameterType;

// The needs keep the order given here, which matters to the test that expects them to be checked
// in that order.
std::shared_ptr<Data::CarUpgrade::UpgradeLevel>
Step(std::int32_t performance, std::vector<std::pair<CarUpgradeParameterType, std::int32_t>> needs) {
    const auto step = MakeData<Data::CarUpgrade::UpgradeLevel>();
    step->Performance = performance;
    step->RankIncrement = 10;
    for (const auto& [type, quantity] : needs) {
        const auto requirement = MakeData<Data::CarUpgrade::Requirement>();
        requirement->RequirementType = type;
        requirement->Quantity = quantity;
        step->Requirements.push_back(requirement);
    }
    return step;
}

/// A few records of each kind, some of them twice, to show which one a lookup takes.
std::shared_ptr<ZEPHONTweaksData> SmallTables() {
    const auto data = MakeData<ZEPHONTweaksData>();
    data->CarId2CarClass = {{101, 0}, {104, 2}};
    // Car 104 has two blueprints, and 9 is stored ahead of 6. The lookup by car has to return the
    // entry for 9, so a container that sorts or drops repeated cars would change the answer.
    data->Blueprint2CarId = {{9, 104}, {6, 101}, {12, 104}};
    // SC01_MAXI5 is listed twice, at the second and fourth place, to tell moving one entry from
    // removing all of them.
    data->CarOrder = {CarType::SC02_SUPERLIGHT, CarType::SC01_MAXI5, CarType::SC04_SUPERWASP, CarType::SC01_MAXI5};

    const auto box = MakeData<Data::Rewards::BoxOpeningTime>();
    box->Id = BoxFreeRoamType::BOX_002;
    // Cycle 1 comes twice; 60 has to win over the later 9.
    for (const auto [cycle, timer] : {std::pair{1, 60}, {2, 600}, {1, 9}}) {
        box->Cycles.push_back(MakeData<Data::Rewards::CycleData>());
        box->Cycles.back()->Cycle = cycle;
        box->Cycles.back()->Timer = timer;
    }
    data->BoxOpeningTimes = {box};

    // The last two ranges both start at 100. A shortfall of 100 fits both and takes the earlier,
    // while 600 is past the second range and falls through to the third.
    for (const auto [from, to, pack] : {std::tuple{0u, 100u, PackHardCurrencyType::PACK_000},
                                        {100u, 500u, PackHardCurrencyType::PACK_001},
                                        {100u, 900u, PackHardCurrencyType::PACK_004}}) {
        data->HardCurrencyRecommendedPacks.push_back(MakeData<Data::Store::RecommendedHardCurrencyPack>());
        data->HardCurrencyRecommendedPacks.back()->MinAmount = from;
        data->HardCurrencyRecommendedPacks.back()->MaxAmount = to;
        data->HardCurrencyRecommendedPacks.back()->Pack1 = pack;
    }

    const auto upgrades = MakeData<Data::CarUpgrade::CarUpgradeRequirement>();
    upgrades->CarId = CarType::SC01_MAXI5;
    upgrades->InitialRank = 100;
    upgrades->MaxRank = 160;
    // The lists are indexed by the number of the upgrade type. Performance 50 and then 100 gives
    // factors of 0.5 and 1; braking and handling stay empty to test a stat without steps.
    upgrades->UpgradeLevels[static_cast<int>(UpgradeType::POWER)] = {Step(50, {{SOFT_CURRENCY, 300}}),
                                                                     Step(100, {{SOFT_CURRENCY, 900}})};
    upgrades->UpgradeMaxLevels[static_cast<int>(UpgradeType::POWER)] = 2;
    data->CarUpgrades = {upgrades};

    // The thresholds fall from entry to entry because the first one reached wins. With the 0 entry
    // in front, each wait would cost 2.
    data->Time2HardCurrencyConversions = {{3600, 20}, {600, 8}, {0, 2}};
    for (const auto [pending, skip] : {std::pair{0, 300}, {1800, 900}, {7200, 1800}}) {
        data->VideoAdsSkipTimers.push_back(MakeData<Data::Rewards::VideoAdsSkipTimer>());
        data->VideoAdsSkipTimers.back()->PendingSeconds = pending;
        data->VideoAdsSkipTimers.back()->ViewAdWillSkipSeconds = skip;
    }
    return data;
}

class BalanceQueries : public testing::Test {
protected:
    TestWorld world{GameContent()};
    // The comma expression runs the registration while members are being initialized. Members are
    // set up in the order of their declaration, so this has to stay between `world`, whose types
    // it needs, and `data`, whose records are made right after it.
    bool registered = (DataContainerFactory::RegisterAll(world.Types()), true);
    std::shared_ptr<ZEPHONTweaksData> data = SmallTables();
};

TEST_F(BalanceQueries, LookupsTakeTheFirstRecordAndAnswerNoneForAMissingOne) {
    EXPECT_EQ(data->GetCarClassFromCarId(CarType::SC04_SUPERWASP), 2);
    EXPECT_EQ(data->GetCarClassFromCarId(CarType::SC03_GALLOPGT), -1);
    EXPECT_EQ(data->GetCarIdFromBlueprint(ItemType::BLUEPRINT_0007), CarType::SC04_SUPERWASP);
    EXPECT_EQ(data->GetCarIdFromBlueprint(ItemType::BLUEPRINT_0002), CarType::INVALID);
    EXPECT_EQ(data->GetBlueprintFromCarId(CarType::SC04_SUPERWASP), ItemType::BLUEPRINT_0004) << "in stored order";
    EXPECT_EQ(data->GetBlueprintFromCarId(CarType::SC03_GALLOPGT), ItemType::INVALID);
    EXPECT_EQ(ZEPHONTweaksData::GetBlueprintFromUpgradeType(UpgradeType::POWER), ItemType::UPGRADE_POWER);
    // The names differ here: handling upgrades use the control item. The mapping is static and
    // needs no tables.
    EXPECT_EQ(ZEPHONTweaksData::GetBlueprintFromUpgradeType(UpgradeType::HANDLING), ItemType::UPGRADE_CONTROL);
    EXPECT_EQ(ZEPHONTweaksData::GetBlueprintFromUpgradeType(UpgradeType::BRAKE), ItemType::UPGRADE_BRAKE);
    EXPECT_EQ(ZEPHONTweaksData::GetBlueprintFromUpgradeType(UpgradeType::INVALID), ItemType::INVALID);

    EXPECT_EQ(data->GetTimerForBoxAndCycle(BoxFreeRoamType::BOX_002, 1), 60);
    EXPECT_EQ(data->GetTimerForBoxAndCycle(BoxFreeRoamType::BOX_002, 2), 600);
    // A missing cycle and a missing box both fall back to a whole day, 86400 seconds, so a gap in
    // the tables makes a box slow rather than free.
    EXPECT_EQ(data->GetTimerForBoxAndCycle(BoxFreeRoamType::BOX_002, 3), 86400);
    EXPECT_EQ(data->GetTimerForBoxAndCycle(BoxFreeRoamType::BOX_000, 1), 86400);

    // The small tables hold no records of these four kinds, so the lookups have to answer null
    // instead of failing on an empty list.
    EXPECT_FALSE(data->GetZoneUnlockRequirement(ZoneType::CITY));
    EXPECT_FALSE(data->GetCarUnlockRequirement(CarType::SC01_MAXI5));
    EXPECT_FALSE(data->GetCarPaintCustomization(CarColorType::RED));
    EXPECT_FALSE(data->GetStoreCurrencyItem4Pack(PackSoftCurrencyType::PACK_000));
}

TEST_F(BalanceQueries, ARecommendedPackCoversFromItsMinimumUpToButNotIncludingItsMaximum) {
    struct Case {
        std::uint32_t shortfall;
        std::optional<PackHardCurrencyType> pack;
    };
    // 99 and 100 lie on the two sides of a boundary: the first range ends before 100 and the
    // second begins at it. 900 is the open end of the last range, so nothing is recommended.
    for (const auto [shortfall, pack] :
         {Case{0, PackHardCurrencyType::PACK_000}, Case{99, PackHardCurrencyType::PACK_000},
          Case{100, PackHardCurrencyType::PACK_001}, Case{600, PackHardCurrencyType::PACK_004},
          Case{900, std::nullopt}}) {
        SCOPED_TRACE(shortfall);
        const auto found = data->GetRecommendedHardCurrencyPack(shortfall);
        // Compares whether a pack was found with whether one was expected, so a wrong null and a
        // wrong hit both stop the test before the pointer is used.
        ASSERT_EQ(found != nullptr, pack.has_value());
        if (found)
            EXPECT_EQ(found->Pack1, *pack);
    }
}

TEST_F(BalanceQueries, UpgradeStepsAndFactorsFollowTheLevelsBought) {
    const auto power = UpgradeType::POWER;
    EXPECT_EQ(data->GetInitialCarRank(CarType::SC01_MAXI5), 100);
    EXPECT_EQ(data->GetMaxCarRank(CarType::SC01_MAXI5), 160);
    EXPECT_EQ(data->GetMaxCarStat(CarType::SC01_MAXI5, power), 2);
    // The level is the number of steps already bought, so level 0 returns the first step, the next
    // one to buy. At level 2 both are bought and there is none left.
    EXPECT_EQ(data->GetUpgradeRequisitesForStatAndLevel(CarType::SC01_MAXI5, power, 0)->Performance, 50);
    EXPECT_EQ(data->GetUpgradeRequisitesForStatAndLevel(CarType::SC01_MAXI5, power, 1)->Performance, 100);
    EXPECT_FALSE(data->GetUpgradeRequisitesForStatAndLevel(CarType::SC01_MAXI5, power, 2)) << "at the last step";
    EXPECT_FALSE(data->GetUpgradeRequisitesForStatAndLevel(CarType::SC01_MAXI5, power, -1));
    EXPECT_FALSE(data->GetUpgradeRequisitesForStatAndLevel(CarType::SC01_MAXI5, UpgradeType::BRAKE, 0));

    EXPECT_FLOAT_EQ(data->GetPowerFactor(CarType::SC01_MAXI5, 0), 0.f);
    // One step bought gives 50 of the final 100, so 0.5.
    EXPECT_FLOAT_EQ(data->GetPowerFactor(CarType::SC01_MAXI5, 1), 0.5f);
    EXPECT_FLOAT_EQ(data->GetPowerFactor(CarType::SC01_MAXI5, 2), 1.f);
    // Level 7 is treated like the last one, 2, which keeps the factor from passing 1.
    EXPECT_FLOAT_EQ(data->GetPowerFactor(CarType::SC01_MAXI5, 7), 1.f) << "a saved level beyond the table";
    EXPECT_FLOAT_EQ(data->GetBrakeFactor(CarType::SC01_MAXI5, 1), 0.f) << "a stat without steps";
    EXPECT_FLOAT_EQ(data->GetHandlingFactor(CarType::SC04_SUPERWASP, 1), 0.f) << "a car without a record";

    EXPECT_EQ(Data::CarUpgrade::CarUpgradeRequirement::GetStatName(UpgradeType::HANDLING), "STR_CONTROL");
    EXPECT_EQ(Data::CarUpgrade::CarUpgradeRequirement::GetStatName(UpgradeType::BRAKE), "STR_BRAKES");
    // A stat without a name gives the text INVALID, not an empty string or a failure.
    EXPECT_EQ(Data::CarUpgrade::CarUpgradeRequirement::GetStatName(UpgradeType::INVALID), "INVALID");
}

TEST_F(BalanceQueries, TheFirstCarMovesToTheFrontOfTheGarage) {
    data->SetCarOrderWithInitialCar(CarType::SC01_MAXI5);
    // Only the first SC01_MAXI5 moves; the one at the end stays, so the list keeps its four
    // entries.
    EXPECT_THAT(data->CarOrder, testing::ElementsAre(CarType::SC01_MAXI5, CarType::SC02_SUPERLIGHT,
                                                     CarType::SC04_SUPERWASP, CarType::SC01_MAXI5));
    // Calling it again must not insert another copy: the car is already in front and the size
    // remains 4.
    data->SetCarOrderWithInitialCar(CarType::SC01_MAXI5);
    EXPECT_EQ(data->CarOrder.size(), 4u);
    EXPECT_EQ(data->CarOrder.front(), CarType::SC01_MAXI5);
}

TEST_F(BalanceQueries, SkippingAWaitCostsTheFirstPriceThatItsPendingTimeReaches) {
    struct Case {
        std::int32_t total, pending;
        std::uint32_t price;
    };
    // 4000 passes 3600 and costs 20, and 601 passes only 600 and costs 8. More than the total
    // counts as the total: 4000 of 300 is priced like 300, which reaches just the 0 entry and
    // costs 2. A pending time of -1 is priced like the full 7200.
    for (const auto [total, pending, price] : {Case{7200, 4000, 20}, Case{7200, 601, 8}, Case{7200, 0, 2},
                                               Case{7200, 9000, 20}, Case{7200, -1, 20}, Case{300, 4000, 2}}) {
        SCOPED_TRACE(fmt::format("{} of {} seconds", pending, total));
        // The 999 appears in none of the answers, since hard currency prices come from the table
        // and not from the amount passed in.
        EXPECT_EQ(data->Time2HardCurrencyConversion(999, total, pending), price);
    }
    // This table has no entry for 0, so 100 seconds reach nothing, while 700 reach an entry that
    // costs 0. Both come out as 1, so a skip is never free here.
    data->Time2HardCurrencyConversions = {{3600, 20}, {600, 0}};
    EXPECT_EQ(data->Time2HardCurrencyConversion(999, 7200, 100), 1u) << "no entry reaches";
    EXPECT_EQ(data->Time2HardCurrencyConversion(999, 7200, 700), 1u) << "a price of 0";
    EXPECT_EQ(data->Time2SoftCurrencyConversion(30, 100, 99), 1u) << "soft currency keeps the linear rule";
}

TEST_F(BalanceQueries, AVideoSkipsTheMostThatThePendingTimeReaches) {
    // The thresholds rise, and the last one reached decides: 2000 passes 1800 and skips 900
    // seconds, and 7200 counts as reaching 7200. The skip may exceed the wait, as 300 for 100
    // shows. A pending time of -1 gets the largest skip.
    for (const auto [pending, skipped] : {std::pair{100, 300}, {2000, 900}, {7200, 1800}, {-1, 1800}}) {
        SCOPED_TRACE(pending);
        EXPECT_EQ(data->GetVideoAdsSkipSeconds(pending), skipped);
    }
    data->VideoAdsSkipTimers.clear();
    // With no timers even -1, which got the largest skip above, has nothing to take.
    EXPECT_EQ(data->GetVideoAdsSkipSeconds(-1), 0);
    EXPECT_EQ(data->GetVideoAdsSkipSeconds(100), 0);
}

TEST_F(BalanceQueries, AStepChecksInOrderAndTakesEverythingOnceAllIsThere) {
    const auto wallet = MakeData<ZEPHONWallet>();
    const auto car = MakeData<CarData>();
    car->CarType = CarType::SC03_GALLOPGT;
    car->BrakeUpgradeLevel = 1;
    EventLog events;
    events.Watch("short", wallet->OnShortOnCurrencyEvent);

    const auto step =
        Step(40, {{SOFT_CURRENCY, 1500}, {NEED_POWER_UPGRADE_POINT, 2}, {BLUEPRINT, 3}, {NEEDED_BRAKE_LEVEL_AT, 1}});
    ASSERT_TRUE(wallet->EarnOfCurrency(ZEPHONWallet::UPGRADE_POINT_POWER_CURRENCY_TOKEN, 2));
    ASSERT_TRUE(wallet->EarnCarBlueprint(CarType::SC03_GALLOPGT, 3));
    // A new wallet starts with 1000 soft currency, 500 short. The check alone must raise no event,
    // so that a menu can ask freely.
    EXPECT_FALSE(step->IsFullFilled(*wallet, *car, false, false)) << "1000 soft of 1500";
    EXPECT_TRUE(step->IsFullFilled(*wallet, *car, false, true)) << "the price is left out";
    EXPECT_THAT(events.Take(), testing::IsEmpty());
    // Unlike the check, a failed Consume reports the gap, 1500 - 1000 = 500. The blueprints are
    // still there afterwards because nothing is taken until each need is met.
    EXPECT_FALSE(step->Consume(*wallet, *car));
    EXPECT_THAT(events.Take(), testing::ElementsAre("short Soft 500"));
    EXPECT_EQ(wallet->GetQuantityOfCurrency("BluePrint SC03_GALLOPGT"), 3u) << "nothing was taken";

    car->BrakeUpgradeLevel = 0;
    wallet->EarnOfCurrency("Soft", 500);
    EXPECT_FALSE(step->IsFullFilled(*wallet, *car, true, true)) << "the brake is not far enough";
    // Level 2 satisfies a need for level 1, so the level is a minimum and not an exact match.
    car->BrakeUpgradeLevel = 2;
    EXPECT_TRUE(step->Consume(*wallet, *car));
    // The amounts earned match the needs exactly, 1500, 2 and 3, so each balance must end at 0.
    for (const std::string currency : {"Soft", "Upgrade Point Power", "BluePrint SC03_GALLOPGT"})
        EXPECT_EQ(wallet->GetQuantityOfCurrency(currency), 0u) << currency;
    EXPECT_EQ(wallet->GetQuantityOfCurrency("BluePrint SC01_MAXI5"), 0u);

    // A need of a type that the code does not know counts as unmet, so a bad record blocks the
    // step rather than giving it away.
    EXPECT_FALSE(Step(20, {{INVALID, 1}})->IsFullFilled(*wallet, *car, false, false)) << "an unknown need";
}

/// A new game with the shipped balance tables.
class CarPurchase : public testing::Test {
protected:
    CarPurchase() {
        events.Watch("short", game.Wallet().OnShortOnCurrencyEvent);
        events.Watch("bought", Slot().OnCarPurchaseEvent);
    }

    ZEPHONSlot& Slot() { return *Engine::Ref(game.User<ZEPHONUser>().CurrentSlot().get()); }
    UserWallet& Wallet() { return game.Wallet(); }
    // The record belongs to the loaded tables and is returned by reference, so it is good only
    // while those tables stay loaded, and a change to it would reach the rest of the test.
    const Data::CarUnlock::CarUnlockRequirement& Prices(CarType car) {
        return *Engine::Ref(ZEPHONTweaksData::Current()->GetCarUnlockRequirement(car).get());
    }
    bool Owns(CarType car) { return Slot().AllCarData().At(static_cast<int>(car))->Owned; }

    // The add-on supplies the shipped tables. The two class names make the game create the real
    // user and app data, which the slot, the purchases and the unit setting below depend on.
    TestGame game{{.addons = {"addons/balance"},
                   .fields = {{"UserDataClassName", "QOR.ZEPHON.ZEPHONUser"},
                              {"AppDataClassName", "QOR.ZEPHON.ZEPHONAppConfig"}}}};
    EventLog events;
};

TEST_F(CarPurchase, ByDistanceOnceTheDistanceIsDriven) {
    const auto& prices = Prices(CarType::SC02_SUPERLIGHT);
    const std::uint32_t metres = prices.Find(PriceType::DISTANCE)->Amount;
    EXPECT_FALSE(prices.CanPurchase(PriceType::DISTANCE));
    EXPECT_FALSE(prices.Purchase(PriceType::DISTANCE, "6", ""));
    // Each call adds to the distance driven. The first leaves the slot one metre short and the
    // second reaches the price exactly, which is enough.
    Slot().TotalDistance(metres - 1.0);
    EXPECT_FALSE(prices.Purchase(PriceType::DISTANCE, "6", ""));
    Slot().TotalDistance(1.0);
    EXPECT_TRUE(prices.CanPurchase(PriceType::DISTANCE));
    EXPECT_TRUE(prices.Purchase(PriceType::DISTANCE, "6", ""));
    EXPECT_TRUE(Owns(CarType::SC02_SUPERLIGHT));
    EXPECT_EQ(Slot().SelectedCarType(), CarType::SC02_SUPERLIGHT);
    // Paying by distance leaves the soft currency at its starting amount.
    EXPECT_EQ(Wallet().GetQuantityOfCurrency("Soft"), 1000u);
    EXPECT_THAT(events.Take(), testing::ElementsAre("bought SC02_SUPERLIGHT"));
}

TEST_F(CarPurchase, WithSoftOrHardCurrencyWhenTheWalletHoldsThePrice) {
    struct Case {
        CarType car;
        PriceType way;
        std::string currency;
    };
    for (const auto& [car, way, currency] : {Case{CarType::SC14_COMPACTS, PriceType::SOFT_CURRENCY, "Soft"},
                                             Case{CarType::SC05_SUPERTURISMO, PriceType::HARD_CURRENCY, "Hard"}}) {
        SCOPED_TRACE(currency);
        const auto& prices = Prices(car);
        const std::uint32_t price = prices.GetPrice(way);
        const std::uint32_t held = Wallet().GetQuantityOfCurrency(currency);
        // Also protects the arithmetic below: the amounts are unsigned, and `price - held` would
        // wrap round to a huge number if the wallet already held more.
        ASSERT_GT(price, held);
        EXPECT_FALSE(prices.CanPurchase(way));
        EXPECT_THAT(events.Take(), testing::IsEmpty()) << "asking raises nothing";
        EXPECT_FALSE(prices.Purchase(way, std::to_string(price), ""));
        EXPECT_THAT(events.Take(), testing::ElementsAre(fmt::format("short {} {}", currency, price - held)));
        EXPECT_FALSE(Owns(car));

        // Brings the wallet to the price plus 7, so a correct purchase leaves exactly 7. Had the
        // failed attempt above taken anything, the rest would be smaller.
        Wallet().EarnOfCurrency(currency, price - held + 7);
        EXPECT_TRUE(prices.CanPurchase(way));
        EXPECT_TRUE(prices.Purchase(way, std::to_string(price), ""));
        EXPECT_TRUE(Owns(car));
        EXPECT_EQ(Wallet().GetQuantityOfCurrency(currency), 7u);
        EXPECT_THAT(events.Take(), testing::ElementsAre(fmt::format("bought {}", Engine::EnumName(car))));
    }
}

TEST_F(CarPurchase, WithTheCarsOwnBlueprints) {
    const auto& prices = Prices(CarType::SC03_GALLOPGT);
    const std::uint32_t needed = prices.GetPrice(PriceType::BLUEPRINT);
    auto& wallet = dynamic_cast<ZEPHONWallet&>(Wallet());
    ASSERT_TRUE(wallet.EarnCarBlueprint(CarType::SC04_SUPERWASP, needed));
    // Blueprints are kept per car: enough of them for SC04_SUPERWASP do not pay for SC03_GALLOPGT,
    // and they are untouched at the end.
    EXPECT_FALSE(prices.Purchase(PriceType::BLUEPRINT, fmt::format("0/{}", needed), "")) << "another car's";
    ASSERT_TRUE(wallet.EarnCarBlueprint(CarType::SC03_GALLOPGT, needed + 2));
    // Two more than needed are held, so the 2 left over show that the price is taken and not the
    // whole stock.
    EXPECT_TRUE(prices.Purchase(PriceType::BLUEPRINT, fmt::format("{}/{}", needed + 2, needed), ""));
    EXPECT_TRUE(Owns(CarType::SC03_GALLOPGT));
    EXPECT_EQ(wallet.GetQuantityOfCurrency("BluePrint SC03_GALLOPGT"), 2u);
    EXPECT_EQ(wallet.GetQuantityOfCurrency("BluePrint SC04_SUPERWASP"), needed);
}

TEST_F(CarPurchase, ACarThatIsOwnedOrUnknownOrNotSoldThatWayCostsNothing) {
    const auto& first = Prices(CarType::SC01_MAXI5);
    // Makes sure that the first car does have a soft currency price, so the refusal below comes
    // from its being owned and not from a missing price.
    ASSERT_TRUE(first.Find(PriceType::SOFT_CURRENCY));
    EXPECT_FALSE(first.Purchase(PriceType::SOFT_CURRENCY, "500", "")) << "owned from the start";

    const auto unknown = MakeData<Data::CarUnlock::CarUnlockRequirement>();
    unknown->CarId = static_cast<CarType>(999);
    // Borrows real prices so that the unknown id is the only thing wrong with this record.
    unknown->Requirements = first.Requirements;
    EXPECT_FALSE(unknown->Purchase(PriceType::SOFT_CURRENCY, "500", "")) << "the save has no record of it";

    const auto& superlight = Prices(CarType::SC02_SUPERLIGHT);
    // GetPrice answers 0 for a way the car is not sold by. That 0 must not be read as free, which
    // is why the purchase with hard currency has to be refused.
    EXPECT_EQ(superlight.GetPrice(PriceType::SOFT_CURRENCY), 0u);
    EXPECT_FALSE(superlight.CanPurchase(PriceType::HARD_CURRENCY));
    EXPECT_FALSE(superlight.Purchase(PriceType::HARD_CURRENCY, "0", ""));

    EXPECT_EQ(Wallet().GetQuantityOfCurrency("Soft"), 1000u);
    EXPECT_EQ(Wallet().GetQuantityOfCurrency("Hard"), 50u);
    // No event at all, not even a shortage: these refusals come before the wallet is asked to pay.
    EXPECT_THAT(events.Take(), testing::IsEmpty());
}

TEST_F(CarPurchase, ADistancePriceShowsInThePlayersUnit) {
    const auto prices = MakeData<Data::CarUnlock::CarUnlockRequirement>();
    prices->Requirements.push_back(MakeData<Data::CarUnlock::Requirement>());
    prices->Requirements[0]->PriceId = PriceType::DISTANCE;
    prices->Requirements[0]->Amount = 5000;
    auto& settings = *game.App().GetAppData<ZEPHONAppConfig>();
    // 5000 metres show as 5 kilometres. In miles they are about 3.1, and the result is cut to the
    // whole number 3. The unit is read on each call, so changing the live settings is enough.
    EXPECT_EQ(prices->GetPrice(PriceType::DISTANCE), 5u);
    settings.Units = DisplayUnits::MpH;
    EXPECT_EQ(prices->GetPrice(PriceType::DISTANCE), 3u);
}

TEST_F(CarPurchase, ZoneRequirementsCountTheSlotsCars) {
    using namespace Data::ZoneUnlock;
    const auto total = MakeData<TotalOwnedCarCountRequirement>();
    total->Quantity = 2;
    const auto sport = MakeData<TotalOwnedSportCarCountRequirement>();
    sport->Quantity = 1;
    const auto specific = MakeData<OwnSpecificCarRequirement>();
    specific->CarId = CarType::SC04_SUPERWASP;
    const auto zone = MakeData<ZoneUnlockRequirement>();
    zone->Requirements = {total, sport, specific};

    // The car owned from the start already counts, hence 1 of 2, but it is no sport car.
    EXPECT_EQ(total->GetDisplayString(), "1/2");
    EXPECT_EQ(sport->GetDisplayString(), "0/1");
    EXPECT_FALSE(zone->IsFullilled());
    Wallet().EarnOfCurrency("Hard", 1000);
    // One purchase meets all three needs: it is the second car, it counts as a sport car and it is
    // the specific car asked for.
    ASSERT_TRUE(Prices(CarType::SC04_SUPERWASP).Purchase(PriceType::HARD_CURRENCY, "300", ""));
    EXPECT_EQ(total->GetDisplayString(), "2/2");
    EXPECT_TRUE(total->IsFullilled() && sport->IsFullilled() && specific->IsFullilled());
    EXPECT_TRUE(zone->IsFullilled());
    EXPECT_TRUE(MakeData<ZoneUnlockRequirement>()->IsFullilled()) << "nothing to meet";
}

}  // namespace BalanceQueriesTest
