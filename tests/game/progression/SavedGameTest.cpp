/*
 * Takes the game's own user, wallet, slot and add-on data through new games, saves and restarts,
 * and checks what is read back. Settings come from GameClasses, Play waits until a user exists,
 * and RunUserLoader then does the first screen's pass, which gives the cars their colours; tests
 * that look at colours need that order. Two disabled tests write the committed saves that two
 * other tests load, so the values in a writer and its reader have to change together.
 */
#include "engine/content/Content.h"
#include "engine/physics/Rigidbody.h"
#include "game/driving/car/QORVehicleUpgrader.h"
#include "game/progression/UserLoader.h"
#include "game/progression/balance/ZEPHONTweaksData.h"
#include "game/progression/challenges/ChallengesBackendAddon.h"
#include "game/progression/challenges/ZEPHON_TimeTiersChallenge.h"
#include "game/progression/rewards/RewardBackendAddon.h"
#include "game/progression/save/ZEPHONAppConfig.h"
#include "game/progression/save/ZEPHONUser.h"
#include "tests/fixtures/TestGame.h"
#include "tests/game/progression/ProgressionGame.h"

#include <chrono>
#include <filesystem>

namespace SavedGameTest {

using namespace QOR::ZEPHON;
using namespace RozuVeviviv;
using namespace Testing;

/// A save of this version, written by `DISABLED_WriteTheCommittedSave`. Players have such files: it must keep loading.
const std::filesystem::path CommittedSave = SourceFolder() / "tests/game/progression/saves/ZEPHON.dat";

/// The same with the boxes and challenge runs of a player: the parts of the save that the reward and challenge add-ons
/// keep. Written by `DISABLED_WriteTheCommittedSaveOfBoxesAndRuns`.
const std::filesystem::path CommittedRewardsSave = SourceFolder() / "tests/game/progression/saves/ZEPHON-rewards.dat";

/// The game's own classes and balance data. Its manager begins the game once the data is there: see `Play`.
TestGame::Settings GameClasses(TestGame::Stage stage = TestGame::Stage::Ready) {
    return {.addons = {"addons/balance"},
            .fields = {{"GameManagerClassName", "QOR.ZEPHON.ZEPHONGameManager"},
                       {"UserDataClassName", "QOR.ZEPHON.ZEPHONUser"},
                       {"AppDataClassName", "QOR.ZEPHON.ZEPHONAppConfig"}},
            .prepare =
                [](TestWorld& world) {
                    // These are the same catalogue and colour assets that RunUserLoader and the
                    // tests load by path, so car numbers and stock colours agree on both sides.
                    world.Instantiate("{components: {Persistent: , ZEPHONPersistentReferences: "
                                      "{carStuff: cars/catalogue, colorStuff: cars/colors}}}");
                },
            .stage = stage};
}

/// Runs until the game manager has begun or loaded the game. The balance data is read on a thread of its own.
TestGame& Play(TestGame& game) {
    // The limit is in real time because the reading thread does not follow the world's steps.
    // After 20 seconds the loop gives up, so data that never arrives cannot hang the run.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!CurrentUser() && std::chrono::steady_clock::now() < giveUp)
        game.World().Step();
    game.Settle();
    return game;
}

/// Runs the first screen's pass over the saved cars, and tells whether it said the data is ready.
bool RunUserLoader() {
    auto& loader = Engine::SceneObject::Create("UserLoader").AddComponent<QOR::ZEPHON::UserLoader>();
    loader.Cars = Engine::LoadAsset<AvailableCars>("cars/catalogue");
    loader.CarColors = Engine::LoadAsset<AvailableCarColors>("cars/colors");
    // The loader stays, and says it again when a later game begins: the flag must outlive this call.
    const auto ready = std::make_shared<bool>(false);
    loader.OnUserDataReadyEvent.AddListener(&loader, [ready] { *ready = true; });
    // Switching the loader off and on runs its enabling with the assets and the listener in place.
    // The flag is read straight afterwards, so the event has to come within this call.
    loader.SetEnabled(false);
    loader.SetEnabled(true);
    return *ready;
}

// The reference points into the current user's data, so tests fetch the slot again after a
// restart.
ZEPHONSlot& Slot(TestGame& game) {
    return *Engine::Ref(game.User<ZEPHONUser>().CurrentSlot().get());
}

// Keeps the order of the slot's zone table, which the comparison with ElementsAre depends on.
std::vector<ZoneType> OwnedZones(const ZEPHONSlot& slot) {
    std::vector<ZoneType> owned;
    for (const auto& [type, zone] : slot.AllZoneData())
        if (zone->Owned)
            owned.push_back(zone->ZoneType);
    return owned;
}

TEST(SavedGame, ANewGameOwnsTheFirstCarAndTheThreeZonesAndKeepsThemAcrossARestart) {
    TestGame game{GameClasses()};
    Play(game);
    // The first pass looks at fresh records and the second at those read back, since the body ends
    // with a save and a restart. A value that is only set up for a new game and not saved shows up
    // in the second pass.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run ? "after a restart" : "new game");
        ASSERT_TRUE(RunUserLoader());
        ZEPHONSlot& slot = Slot(game);
        const auto tweaks = ZEPHONTweaksData::Current();
        ASSERT_TRUE(tweaks);
        const auto cars = Engine::LoadAsset<AvailableCars>("cars/catalogue");
        ASSERT_EQ(slot.AllCarData().Count(), 16);
        // Records are keyed by the number behind CarType, so a change to those numbers would
        // detach existing saves from their cars.
        EXPECT_EQ(slot.AllCarData().Keys().front(), 101);
        EXPECT_EQ(slot.AllCarData().Keys().back(), 506);
        for (const CarType type : AllCarTypes) {
            SCOPED_TRACE(Engine::EnumName(type));
            const CarData& car = *slot.AllCarData().ValueOr(static_cast<int>(type));
            EXPECT_EQ(car.CarType, type);
            EXPECT_EQ(car.Owned, type == CarType::SC01_MAXI5);
            EXPECT_EQ(car.CurrentRank, tweaks->GetInitialCarRank(type));
            EXPECT_GT(car.CurrentRank, 0);
            // One flag for each of the eight colours, owned or not; the length says nothing about
            // how many the player has.
            EXPECT_EQ(car.OwnedColors.size(), 8u);
            EXPECT_EQ(car.SelectedCarColor, cars->GetCarInfo4CarType(type)->StockColor);
            // The stock colour counts as owned from the start, so it is not for sale.
            EXPECT_FALSE(car.CanPurchaseColor(car.SelectedCarColor));
        }
        EXPECT_EQ(tweaks->CarOrder.front(), CarType::SC01_MAXI5);
        EXPECT_EQ(game.App().GetAppData()->GetAddonData<TweaksBackendAddonData>("Tweaks")->UserSegmentationGroup, 1);
        EXPECT_EQ(slot.SelectedCarType(), CarType::SC01_MAXI5);
        ASSERT_TRUE(slot.CurrentCarData());
        EXPECT_TRUE(slot.CurrentCarData()->Owned);
        EXPECT_EQ(slot.OwnedCarCount(), 1);
        // Zones that are not owned have a record too: 90 records, of which three are owned.
        EXPECT_EQ(slot.AllZoneData().Count(), 90);
        EXPECT_THAT(OwnedZones(slot), testing::ElementsAre(ZoneType::CITY, ZoneType::OFFROAD, ZoneType::AIRPORT));
        EXPECT_EQ(game.User<ZEPHONUser>().SegmentationGroup(), 1);
        EXPECT_TRUE(game.User<ZEPHONUser>().UserWillSeeUnlockByKM());
        ASSERT_TRUE(game.Save());
        Play(game.Restart(TestGame::Stage::Ready));
    }
}

TEST(SavedGame, ANewWalletHoldsTheGamesCurrenciesInOrder) {
    TestGame game{GameClasses()};
    Play(game);
    const auto& currencies = game.Wallet().Currencies;
    // Two general currencies, three kinds of upgrade points and one blueprint for each of the 16
    // cars make 21.
    ASSERT_EQ(currencies.Count(), 2 + 3 + 16);
    const std::vector<std::string> names = currencies.Keys();
    EXPECT_THAT(std::vector(names.begin(), names.begin() + 6),
                testing::ElementsAre("Hard", "Soft", "Upgrade Point Brake", "Upgrade Point Handling",
                                     "Upgrade Point Power", "BluePrint SC01_MAXI5"));
    EXPECT_EQ(names.back(), "BluePrint SUV06_KADALGT");
    EXPECT_EQ(game.Wallet().GetQuantityOfCurrency("Hard"), 50u);
    EXPECT_EQ(game.Wallet().GetQuantityOfCurrency("Soft"), 1000u);
    EXPECT_EQ(game.Wallet().GetQuantityOfCurrency("BluePrint SC12_EAGLERZ"), 0u);
}

TEST(SavedGame, ASaveThatLacksACurrencyRegainsItAtZeroAndKeepsTheOthers) {
    TestGame game{GameClasses()};
    Play(game);
    auto& wallet = dynamic_cast<ZEPHONWallet&>(game.Wallet());
    ASSERT_TRUE(wallet.EarnCarBlueprint(CarType::SC02_SUPERLIGHT, 7));
    // Removing entries by hand makes a save such as one written before these currencies existed.
    wallet.Currencies.Remove("BluePrint SC03_GALLOPGT");
    wallet.Currencies.Remove("Hard");
    // Earning does not create a missing currency; it fails. The entry comes back with the next
    // load, after which the same call succeeds.
    EXPECT_FALSE(wallet.EarnCarBlueprint(CarType::SC03_GALLOPGT, 3));
    ASSERT_TRUE(game.Save());

    Play(game.Restart(TestGame::Stage::Ready));
    EXPECT_EQ(game.Wallet().Currencies.Count(), 21);
    EXPECT_EQ(game.Wallet().GetQuantityOfCurrency("BluePrint SC03_GALLOPGT"), 0u);
    EXPECT_EQ(game.Wallet().GetQuantityOfCurrency("Hard"), 0u) << "a lost currency is not a new player's gift";
    EXPECT_EQ(game.Wallet().GetQuantityOfCurrency("BluePrint SC02_SUPERLIGHT"), 7u);
    EXPECT_EQ(game.Wallet().GetQuantityOfCurrency("Soft"), 1000u);
    EXPECT_TRUE(dynamic_cast<ZEPHONWallet&>(game.Wallet()).EarnCarBlueprint(CarType::SC03_GALLOPGT, 3));
}

TEST(SavedGame, DistanceAddsUpForTheSlotAndTheCurrentCarAndIsReadBack) {
    TestGame game{GameClasses()};
    Play(game);
    ZEPHONSlot& slot = Slot(game);
    // With an argument TotalDistance adds, without one it reads. The sum is 12.5 + 12.5 + 0.004 =
    // 25.004, which the string and the car's own record show in full, while the getter gives the
    // coarser 25.0.
    slot.TotalDistance(12.5);
    slot.TotalDistance(12.5);
    slot.TotalDistance(0.004);
    slot.CurrentCarData()->HaveShownClaimNotification = true;
    EXPECT_DOUBLE_EQ(slot.TotalDistance(), 25.0);
    EXPECT_EQ(slot.TotalDistanceString(), "25.004");
    ASSERT_TRUE(game.Save());

    ZEPHONSlot& loaded = Slot(Play(game.Restart(TestGame::Stage::Ready)));
    EXPECT_DOUBLE_EQ(loaded.TotalDistance(), 25.0);
    EXPECT_DOUBLE_EQ(loaded.CurrentCarData()->KMs, 25.004);
    EXPECT_TRUE(loaded.CurrentCarData()->HaveShownClaimNotification);
}

TEST(SavedGame, TheRoadDrivenReachesTheSaveEveryFewSecondsInTheBackgroundAndAtAQuit) {
    TestGame game{GameClasses()};
    Play(game);
    int saves = 0;
    // Adds 1 for a successful save and 0 for a failed one.
    game.App().OnGameSavedEvent.AddListener(&game.App(), [&saves](bool saved) { saves += saved; });
    Engine::SceneObject& car = game.World().Instantiate(
        "components: {Rigidbody: {useGravity: false}, QorCarTrick_Distance: , QorCarTricksChecker: {CarTricks: [.]}}");
    // 10 m/s for 12 s: far short of the kilometre after which the odometer saves in any case.
    car.GetComponent<Engine::Rigidbody>()->SetVelocity({0.f, 0.f, 10.f});
    game.Run(12.0);
    car.GetComponent<Engine::Rigidbody>()->SetVelocity({});
    // Time enough for several more saves at five-second spacing. Just one may come, for the two
    // seconds driven after the save at 10 s.
    game.Run(20.0);
    game.Settle();
    EXPECT_EQ(saves, 3) << "after 5 s and 10 s of driving, the last stretch, and none while the car stands";

    // The car stands and its distance is already saved, so this save can only come from the pause
    // itself.
    Engine::Runtime::Current().SetApplicationPaused(true);
    game.Settle();
    EXPECT_EQ(saves, 4) << "going to the background";

    car.GetComponent<Engine::Rigidbody>()->SetVelocity({0.f, 0.f, 10.f});
    // One second is shorter than the interval between saves, and the test does not call Save. The
    // new distance can reach the file only through the quit that Restart brings about.
    game.Run(1.0);
    const double driven = Slot(game).TotalDistance();
    // 12 s and then 1 s at 10 m/s make about 130, so the distance counts in metres here, and more
    // than 120 means that the last second is in it.
    EXPECT_GT(driven, 120.0);
    EXPECT_DOUBLE_EQ(Slot(Play(game.Restart(TestGame::Stage::Ready))).TotalDistance(), driven) << "quitting";
}

TEST(SavedGame, TheSelectionOfAnotherCarSurvivesALoad) {
    TestGame game{GameClasses()};
    Play(game);
    ZEPHONSlot& slot = Slot(game);
    EXPECT_TRUE(slot.SelectCarByType(CarType::SC05_SUPERTURISMO)) << "a record is enough, owned or not";
    // There is no record for 110, and selecting does not make one. GetCarData differs in this: a
    // later test gets a record from it for the unknown number 109.
    EXPECT_FALSE(slot.SelectCarByType(static_cast<CarType>(110)));
    EXPECT_FALSE(slot.SelectCarByType(CarType::INVALID));
    EXPECT_FALSE(slot.SelectZoneByType(ZoneType::INVALID));
    ASSERT_TRUE(game.Save());
    EXPECT_EQ(Slot(Play(game.Restart(TestGame::Stage::Ready))).SelectedCarType(), CarType::SC05_SUPERTURISMO);
}

TEST(SavedGame, BuyingTheCarThatAZoneNeedsUnlocksItOnceAndSavesOnce) {
    TestGame::Settings settings = GameClasses();
    settings.addons.insert(settings.addons.end(),
                           {"addons/time", "addons/analytics#EventsBackend", "addons/analytics#Events"});
    // The capture copies the earlier function before the member is replaced. Calling
    // settings.prepare through a reference instead would make the new function call itself without
    // end.
    settings.prepare = [prepare = settings.prepare](TestWorld& world) {
        prepare(world);
        world.Instantiate("from: standins/analytics");
    };
    TestGame game{settings};
    Play(game);
    ZEPHONSlot& slot = Slot(game);
    // Two cars for an expansion, and one for a zone that the player has already.
    namespace ZoneUnlock = Gameplay::Tweaks::Data::ZoneUnlock;
    const auto tweaks = ZEPHONTweaksData::Current();
    // A new game owns one car, so the first purchase makes two and meets the expansion's count.
    // The count for OFFROAD is met from the start, yet the log must show no unlock for it, because
    // the zone is owned already.
    for (const auto& [zone, count] : {std::pair{ZoneType::CITY_EXPANSION_002, 2}, {ZoneType::OFFROAD, 1}}) {
        auto unlock = MakeData<ZoneUnlock::ZoneUnlockRequirement>();
        unlock->ZoneId = zone;
        auto requirement = MakeData<ZoneUnlock::TotalOwnedCarCountRequirement>();
        requirement->Quantity = count;
        unlock->Requirements.push_back(requirement);
        tweaks->ZoneUnlockRequirements.push_back(unlock);
    }
    EventLog log;
    log.Watch("saved", game.App().OnGameSavedEvent);
    log.Watch("bought", slot.OnCarPurchaseEvent);
    log.Watch("failed", slot.OnCarPurchaseFailEvent);
    log.Watch("selected", slot.OnSelectionChangeEvent);
    slot.OnZoneUnlockedEvent.AddListener(&log, [&log](const std::shared_ptr<ZoneData>& zone) {
        log.Note(fmt::format("unlocked {}", Engine::EnumName(zone->ZoneType)));
    });

    EXPECT_TRUE(slot.PurchaseCar(CarType::SC02_SUPERLIGHT, "Distance", "6", "0"));
    game.Settle();
    // The order is part of the check: the car is bought, then selected, then the zone opens. All
    // three changes end up in a single save, which Settle waits for.
    EXPECT_THAT(log.Take(), testing::ElementsAre("bought SC02_SUPERLIGHT", "selected SC02_SUPERLIGHT",
                                                 "unlocked CITY_EXPANSION_002", "saved True"));
    EXPECT_TRUE(slot.GetZoneData(ZoneType::CITY_EXPANSION_002)->Owned);
    EXPECT_TRUE(slot.SelectedCarType() == CarType::SC02_SUPERLIGHT && slot.CurrentCarData()->Owned);

    EXPECT_TRUE(slot.PurchaseCar(CarType::SC06_REBEL, "Soft", "1", "0"));
    EXPECT_FALSE(slot.PurchaseCar(static_cast<CarType>(110), "Soft", "1", "0"));
    game.Settle();
    // Take has emptied the log, so these entries belong to the second pair of purchases. Three
    // cars still meet the expansion's count, but an owned zone is not unlocked again, and the
    // failed purchase adds no save of its own.
    EXPECT_THAT(log.Take(), testing::ElementsAre("bought SC06_REBEL", "selected SC06_REBEL", "failed", "saved True"));
    EXPECT_EQ(slot.OwnedCarCount(), 3);
    const std::string analytics = Engine::FileSystem().ReadAllText(game.PathOf("analytics.jsonl").string());
    EXPECT_THAT(analytics, testing::HasSubstr(R"("car_name":"SC02_SUPERLIGHT")"));
    EXPECT_THAT(analytics, testing::HasSubstr(R"("zone_name":"CITY_EXPANSION_002")"));
    EXPECT_EQ(slot.OwnedLightWeightCarCount(), 2);
    EXPECT_EQ(slot.OwnedClassicCarCount(), 1);
    EXPECT_EQ(slot.OwnedHyperCarCount(), 0);
}

TEST(SavedGame, ADrivenCarTakesTheFactorsOfItsSavedLevels) {
    TestGame game{GameClasses()};
    Play(game);
    ASSERT_TRUE(RunUserLoader());
    const auto record = Slot(game).GetCarData(CarType::SC07_FORZONGTX);
    record->SpeedUpdadeLevel = 2;
    record->HandlingUpgradeLevel = 99;  // beyond the last step: the last step's
    const auto upgrades = ZEPHONTweaksData::Current()->GetCarUpgradeRequirement(CarType::SC07_FORZONGTX);
    const auto power = upgrades->StepsOf(UpgradeType::POWER);
    const auto handling = upgrades->StepsOf(UpgradeType::HANDLING);
    // The check below reads power[1], so there must be at least two steps.
    ASSERT_GE(power.size(), 2u);

    const auto cars = Engine::LoadAsset<AvailableCars>("cars/catalogue");
    Engine::SceneObject* car =
        cars->GetCarInfo4CarType(CarType::SC07_FORZONGTX)
            ->InstanciateActionCar(nullptr, record, Engine::LoadAsset<AvailableCarColors>("cars/colors").get());
    ASSERT_TRUE(car);
    const QORVehicleUpgrader& upgrader = *car->GetComponent<QORVehicleUpgrader>();
    // Levels count from 1 and steps from 0, so level 2 takes power[1]. Performance is a
    // percentage: 25 would give a factor of 0.25.
    EXPECT_FLOAT_EQ(upgrader.powerUpgrade, power[1]->Performance / 100.f);
    // Level 99 has no step of its own and is held at the last one instead of reading past the end.
    EXPECT_FLOAT_EQ(upgrader.handlingUpgrade, handling.back()->Performance / 100.f);
    EXPECT_EQ(upgrader.brakeUpgrade, 0.f) << "no step bought";
}

TEST(SavedGame, TheFirstScreensPassGivesEveryCarItsColoursOnce) {
    TestGame game{GameClasses()};
    Play(game);
    ZEPHONSlot& slot = Slot(game);
    const auto colors = Engine::LoadAsset<AvailableCarColors>("cars/colors");
    const auto cars = Engine::LoadAsset<AvailableCars>("cars/catalogue");
    ASSERT_TRUE(slot.GetCarData(CarType::SUV03_SAURUS));
    ASSERT_TRUE(RunUserLoader());
    for (const auto& [type, car] : slot.AllCarData()) {
        SCOPED_TRACE(type);
        const CarColorType stock = cars->GetCarInfo4CarType(car->CarType)->StockColor;
        EXPECT_EQ(car->OwnedColors.size(), colors->Colors.size());
        EXPECT_EQ(car->SelectedCarColor, stock);
        EXPECT_FALSE(car->CanPurchaseColor(stock));
        // The stock colour is the single one owned; the other flags are there but false.
        EXPECT_EQ(std::ranges::count(car->OwnedColors, true), 1);
    }
    // A second pass over the same user. Its result tells the caller whether a save is needed, so
    // it has to be false once the cars are complete, or each start would ask for one.
    EXPECT_FALSE(game.User<ZEPHONUser>().CheckGameValues(nullptr, cars.get(), colors.get()))
        << "a pass with nothing to do asks for no save";

    CarData& car = *slot.CurrentCarData();
    EXPECT_TRUE(car.PurchaseColor(CarColorType::DARK_RED));
    // Refused because the colour is owned by now. INVALID and 99 are refused because no flag
    // belongs to them.
    EXPECT_FALSE(car.PurchaseColor(CarColorType::DARK_RED));
    EXPECT_FALSE(car.PurchaseColor(CarColorType::INVALID));
    EXPECT_FALSE(car.CanPurchaseColor(99));
}

TEST(SavedGame, CarsAndColoursThatThisVersionDoesNotKnowAreKeptButNeverUsed) {
    TestGame game{GameClasses()};
    Play(game);
    ZEPHONSlot& slot = Slot(game);
    const auto later = static_cast<CarType>(109);
    // GetCarData returns a record even for a number without a car in this version; that is how 109
    // gets into the save.
    ASSERT_TRUE(slot.GetCarData(later));
    slot.GetCarData(later)->Owned = true;
    // One flag instead of eight. The pass must leave this record alone and not fill it up, which
    // the comparison after the restart checks.
    slot.GetCarData(later)->OwnedColors = {true};
    ASSERT_TRUE(slot.SelectCarByType(later));
    // 42 is no colour that this version knows. It stands on a known car, so the pass has to
    // replace it, unlike the record of the unknown car.
    slot.GetCarData(CarType::SC01_MAXI5)->SelectedCarColor = static_cast<CarColorType>(42);
    ASSERT_TRUE(game.Save());

    Play(game.Restart(TestGame::Stage::Ready));
    ASSERT_TRUE(RunUserLoader());
    ZEPHONSlot& loaded = Slot(game);
    EXPECT_EQ(loaded.SelectedCarType(), CarType::SC01_MAXI5) << "the selection moves to an owned car";
    ASSERT_TRUE(loaded.HasCarData(later));
    EXPECT_EQ(loaded.GetCarData(later)->OwnedColors, std::vector<bool>{true});
    EXPECT_EQ(loaded.GetCarData(CarType::SC01_MAXI5)->SelectedCarColor, CarColorType::RED);
}

TEST(SavedGame, TheCommittedSaveOfThisVersionStillLoads) {
    // The game is stopped before it has begun, and the save is put in place while it is down, so
    // the restart finds the file when it loads. Without an option copy_file throws if the target
    // exists, so this also relies on no save having been written yet.
    TestGame game{GameClasses(TestGame::Stage::Created)};
    game.Quit();
    std::filesystem::copy_file(CommittedSave, game.PathOf("ZEPHON.dat"));
    Play(game.Restart(TestGame::Stage::Ready));

    ZEPHONUser& user = game.User<ZEPHONUser>();
    // Tells a loaded user from a new one; if the file were ignored, the checks would look at a
    // fresh game.
    EXPECT_FALSE(user.IsNew);
    EXPECT_FALSE(user.IsFirstGameStartEvent);
    // The new player's amounts as the writer changed them: Soft 1000 + 234 = 1234 and Hard 50 - 43
    // = 7.
    EXPECT_EQ(game.Wallet().GetQuantityOfCurrency("Soft"), 1234u);
    EXPECT_EQ(game.Wallet().GetQuantityOfCurrency("Hard"), 7u);
    EXPECT_EQ(game.Wallet().GetQuantityOfCurrency("BluePrint SC03_GALLOPGT"), 5u);
    EXPECT_EQ(game.Wallet().GetQuantityOfCurrency("Upgrade Point Brake"), 2u);
    ZEPHONSlot& slot = Slot(game);
    EXPECT_EQ(slot.SelectedCarType(), CarType::SC03_GALLOPGT);
    const CarData& car = *slot.CurrentCarData();
    EXPECT_TRUE(car.Owned);
    EXPECT_EQ(car.CurrentRank, 4);
    EXPECT_EQ(car.SpeedUpdadeLevel, 2);
    EXPECT_EQ(car.BrakeUpgradeLevel, 1);
    EXPECT_EQ(car.HandlingUpgradeLevel, 3);
    EXPECT_EQ(car.SelectedCarColor, CarColorType::GREEN);
    // Two of the eight are owned: the stock colour and GREEN, which the writer bought.
    EXPECT_EQ(car.OwnedColors, (std::vector{false, false, true, false, false, false, true, false}));
    EXPECT_DOUBLE_EQ(car.KMs, 4321.5);
    EXPECT_TRUE(car.HaveShownClaimNotification);
    EXPECT_DOUBLE_EQ(slot.TotalDistance(), 4321.5);
    // The first car, which a new game owns, and the one the writer bought.
    EXPECT_EQ(slot.OwnedCarCount(), 2);
    EXPECT_EQ(slot.AllCarData().Count(), 16);
    EXPECT_TRUE(slot.GetZoneData(ZoneType::CITY_EXPANSION_001)->Owned);
    EXPECT_TRUE(slot.GetZoneData(ZoneType::CITY_EXPANSION_001)->NeedsToShowUnlock);
    EXPECT_EQ(slot.SelectedZone()->ZoneType, ZoneType::OFFROAD);
    EXPECT_EQ(slot.FTUEData->Need2Show_C06_CanOpenBoxToast->NumberOfTimesTriggered, 2);
    // The writer sets just the number of times triggered, to 1; that the action is done follows
    // from the count.
    EXPECT_TRUE(slot.FTUEData->Need2Show_C03_Upgrade_Panel->ActionIsDone());
}

/// Run by hand, with --gtest_also_run_disabled_tests, when the save format changes on purpose; then commit the file
/// beside the old ones and give the test above a twin for it.
TEST(SavedGame, DISABLED_WriteTheCommittedSave) {
    TestGame game{GameClasses()};
    Play(game);
    ZEPHONUser& user = game.User<ZEPHONUser>();
    user.IsFirstGameStartEvent = false;
    auto& wallet = dynamic_cast<ZEPHONWallet&>(game.Wallet());
    wallet.EarnOfCurrency("Soft", 234);
    wallet.SpendOfCurrency("Hard", 43);
    wallet.EarnCarBlueprint(CarType::SC03_GALLOPGT, 5);
    wallet.EarnOfCurrency("Upgrade Point Brake", 2);
    ZEPHONSlot& slot = Slot(game);
    ASSERT_TRUE(slot.GetCarData(CarType::SC03_GALLOPGT));
    // Fills in the colour flags, which have to be there before GREEN can be bought further down.
    ASSERT_TRUE(RunUserLoader());
    // The price is passed along but not taken from the wallet: Soft stays at 1234, as the reading
    // test expects. The purchase also selects the car, so CurrentCarData below is this one.
    ASSERT_TRUE(slot.PurchaseCar(CarType::SC03_GALLOPGT, "Soft", "900", "0"));
    CarData& car = *slot.CurrentCarData();
    car.CurrentRank = 4;
    car.SpeedUpdadeLevel = 2;
    car.BrakeUpgradeLevel = 1;
    car.HandlingUpgradeLevel = 3;
    car.PurchaseColor(CarColorType::GREEN);
    car.SelectedCarColor = CarColorType::GREEN;
    car.HaveShownClaimNotification = true;
    // Counts for the slot and for the current car, so it has to come after the purchase; before
    // it, the distance would go to the first car.
    slot.TotalDistance(4321.5);
    slot.GetZoneData(ZoneType::CITY_EXPANSION_001)->Owned = true;
    slot.GetZoneData(ZoneType::CITY_EXPANSION_001)->NeedsToShowUnlock = true;
    slot.SelectZoneByType(ZoneType::OFFROAD);
    slot.FTUEData->Need2Show_C06_CanOpenBoxToast->NumberOfTimesTriggered = 2;
    slot.FTUEData->Need2Show_C03_Upgrade_Panel->NumberOfTimesTriggered = 1;
    ASSERT_TRUE(game.Save());
    // Writes into the source tree, over a file of the same name. To go on testing an older save,
    // keep it under another name first.
    std::filesystem::create_directories(CommittedSave.parent_path());
    std::filesystem::copy_file(game.PathOf("ZEPHON.dat"), CommittedSave,
                               std::filesystem::copy_options::overwrite_existing);
}

/// What the committed save of boxes and runs holds: a chest paid off but not opened, doubled by a video, whose box
/// came from inventory slot 2; a box in slot 1; one lying at spawn point 100; a crate bought and not yet opened; a
/// spawn cooldown; three videos left today; and the first challenge's best time with its gold tier claimed.
namespace Held {
// Boxes are new objects after a load, so the tests recognise them by these numbers, stored as
// AnalyticsId.
constexpr int ChestBox = 91;
constexpr int StoredBox = 92;
constexpr int LyingBox = 93;
constexpr int Point = 100;
const std::string Cooldown = "CLUSTER_001/GROUP_002";
// 61.25 has an exact binary form, so writing and reading it need not round.
constexpr float BestTime = 61.25f;
}  // namespace Held

std::shared_ptr<RewardItemMisteryBox> HeldBox(int id, std::uint32_t soft) {
    using enum RewardItem::UnlockType;
    auto box = MakeData<RewardItemMisteryBox>();
    box->AnalyticsId = id;
    box->SpawnPointId = Held::Point;
    box->VisualRepresentation = 2;
    // The writer pays for the chest with hard currency and doubles it with a video, so the box has
    // to allow both ways.
    box->UnLockedWith = TIME | HARD_CURRENCY | VIDEO_SKIP_TIME | VIDEO_DOUBLE_MULTIPLIER;
    // Much longer than the 8 seconds the writer lets pass, so the chest is claimable in the save
    // because it was paid for, not because its time ran out.
    box->RequiredTime2UnlockInSeconds = 900;
    auto coins = MakeData<RewardItemSoftCurrency>();
    coins->Quantity = soft;
    box->Rewards.push_back(coins);
    return box;
}

// Looks the data up through the add-on at each call; tests that restart call it afterwards.
RewardAddonUserData& Rewards() {
    return *Engine::Ref(FindAddon<RewardBackendAddon>()->GetUserData().get());
}

// Writer and reader both take the challenge at index 0. If the balance data put another one first,
// the reader would look for the saved run in the wrong place.
std::shared_ptr<Challenge> FirstChallenge() {
    return CurrentChallengesManager()->Challenges().at(0);
}

TEST(SavedGame, TheCommittedSaveOfBoxesAndRunsStillLoads) {
    ProgressionGame game;
    // A quit can write a save itself, so the committed file is copied in afterwards and replaces
    // whatever the first run left.
    game.Quit();
    std::filesystem::copy_file(CommittedRewardsSave, game.PathOf("ZEPHON.dat"),
                               std::filesystem::copy_options::overwrite_existing);
    game.Restart();
    ASSERT_FALSE(game.User<ZEPHONUser>().IsNew);
    // Read before the chest is claimed, so that the check further down measures the gain alone and
    // does not depend on the saved amount.
    const std::uint32_t soft = game.Amount("Soft");

    RewardAddonUserData& rewards = Rewards();
    EXPECT_TRUE(rewards.FirstSpawnIsDone);
    const auto stored = rewards.GetRewardFromInventoryAt(1);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->AnalyticsId, Held::StoredBox);
    const auto lying = rewards.GetWorldRewardForSpawnPoint(Held::Point);
    ASSERT_TRUE(lying);
    EXPECT_EQ(lying->AnalyticsId, Held::LyingBox);
    EXPECT_GT(rewards.GetCooldown(Held::Cooldown), 0.);
    EXPECT_EQ(rewards.DailyVideoCount(), 3);

    const auto chest = rewards.GetRewardUnlockerAt(0);
    ASSERT_TRUE(chest);
    // The unlocker remembers the slot its box came from, while the slot itself reads as empty.
    EXPECT_EQ(chest->SourceInventorySlot(), 2);
    EXPECT_FALSE(rewards.GetRewardFromInventoryAt(2));
    EXPECT_TRUE(chest->ShouldGiveDoubleQuantity());
    EXPECT_TRUE(chest->CanBeClaim()) << "paid off";
    ASSERT_TRUE(rewards.ClaimRewardFromUnlocker(chest.get()));
    // The chest holds 300 and the video doubles it, so 600 are added.
    EXPECT_EQ(game.Amount("Soft"), soft + 2 * 300);

    ASSERT_EQ(rewards.Pending2ClaimRewardCount(), 1);
    const auto offers = rewards.GachaInventory();
    ASSERT_FALSE(offers.empty());
    EXPECT_TRUE(rewards.HasPending2ClaimReward(offers[0]->Reward.get())) << "the bought crate is not on sale again";

    // Gives null if the challenge keeps data of another type, which the ASSERT below reports.
    const auto run = std::dynamic_pointer_cast<Gameplay::Challenges::ZEPHON_TimeTiersChallengeData>(
        FirstChallenge()->ChallengeData());
    ASSERT_TRUE(run);
    EXPECT_FLOAT_EQ(run->BestTime, Held::BestTime);
    EXPECT_EQ(run->RewardsLength(), 4);
    EXPECT_TRUE(run->IsRewardClaimedByTier(1));
    EXPECT_FALSE(run->IsRewardClaimedByTier(2));
}

/// Like `DISABLED_WriteTheCommittedSave`, for the save of boxes and runs.
TEST(SavedGame, DISABLED_WriteTheCommittedSaveOfBoxesAndRuns) {
    ProgressionGame game;
    RewardAddonUserData& rewards = Rewards();
    const Engine::DateTime now = Engine::DateTime::UtcNow();
    // Makes room for the boxes below, which fill slots from the lowest free one. The result is
    // ignored, because dropping from an empty slot just returns false.
    for (int slot = 0; slot < 4; ++slot)
        rewards.DropRewardFromInventoryAt(slot);
    // Slot 0 holds a box that goes again, so that the chest comes from slot 2.
    for (const auto& box : {HeldBox(0, 0), HeldBox(Held::StoredBox, 200), HeldBox(Held::ChestBox, 300)}) {
        // One point can serve all three boxes, because each pick-up empties it again. They land in
        // slots 0, 1 and 2.
        ASSERT_TRUE(rewards.AddWorldRewardForSpawnPoint(Held::Point, box));
        ASSERT_TRUE(rewards.AddReward2InventoryFromWorld(Held::Point, box));
    }
    ASSERT_TRUE(rewards.Start2UnlockFromInventory(2, 0, now));
    ASSERT_TRUE(rewards.DropRewardFromInventoryAt(0));
    // This one is not picked up, so it is the box that the save keeps at the point.
    ASSERT_TRUE(rewards.AddWorldRewardForSpawnPoint(Held::Point, HeldBox(Held::LyingBox, 100)));
    RewardUnlocker& unlocker = *rewards.GetRewardUnlockerAt(0);
    // Makes the chest claimable. It is left unclaimed on purpose, so the save holds it in its
    // unlocker.
    ASSERT_TRUE(unlocker.PayWithHardCurrency());
    ASSERT_TRUE(unlocker.WatchVideo(true, "chest_x2_incentivized", {}));
    // Gives the video time to play out before the doubling is checked.
    game.World().Run(8., 0.25);
    ASSERT_TRUE(unlocker.ShouldGiveDoubleQuantity());
    // Notes the crate as bought without charging the wallet; the reading test looks at the pending
    // entry, not at the price.
    rewards.AddPending2ClaimReward(rewards.GachaInventory().at(0)->Reward, false);
    // A hundred years, so that the cooldown is still running whenever the file is loaded. The 100.
    // makes the product a double: 3,153,600,000 seconds would not fit into a 32-bit int.
    rewards.SetCooldown(Held::Cooldown, 100. * 365 * 86400);
    // Fills the allowance with a limit of 3, the count that the reading test expects.
    rewards.TickVideoLimitTime(now, Engine::TimeSpan::FromHours(24), 3);

    // A cast to a reference throws if the type is wrong, so a changed challenge stops the writer
    // before it replaces the committed file.
    auto& run = dynamic_cast<Gameplay::Challenges::ZEPHON_TimeTiersChallengeData&>(*FirstChallenge()->ChallengeData());
    run.BestTime = Held::BestTime;
    ASSERT_TRUE(run.SetRewardClaimedByTier(1));
    ASSERT_TRUE(game.Save());
    std::filesystem::copy_file(game.PathOf("ZEPHON.dat"), CommittedRewardsSave,
                               std::filesystem::copy_options::overwrite_existing);
}

}  // namespace SavedGameTest
