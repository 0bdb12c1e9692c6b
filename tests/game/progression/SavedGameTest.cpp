#include "game/progression/save/ZEPHONAppConfig.h"
#include "game/progression/save/ZEPHONUser.h"
#include "tests/fixtures/TestGame.h"

namespace SavedGameTest {

using namespace QOR::ZEPHON;
using namespace RozuVeviviv;
using namespace Testing;

TestGame::Settings GameClasses() {
    return {
        .fields = {{"UserDataClassName", "QOR.ZEPHON.ZEPHONUser"}, {"AppDataClassName", "QOR.ZEPHON.ZEPHONAppConfig"}}};
}

ZEPHONSlot& Slot(TestGame& game) {
    return *Engine::Ref(game.User<ZEPHONUser>().CurrentSlot().get());
}

std::vector<ZoneType> OwnedZones(const ZEPHONSlot& slot) {
    std::vector<ZoneType> owned;
    for (const auto& [type, zone] : slot.AllZoneData())
        if (zone->Owned)
            owned.push_back(zone->ZoneType);
    return owned;
}

TEST(SavedGame, ANewGameOwnsTheFirstCarAndTheThreeZonesAndKeepsThemAcrossARestart) {
    TestGame game{GameClasses()};
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run ? "after a restart" : "new game");
        ZEPHONSlot& slot = Slot(game);
        EXPECT_EQ(slot.SelectedCarType(), CarType::SC01_MAXI5);
        ASSERT_TRUE(slot.CurrentCarData());
        EXPECT_TRUE(slot.CurrentCarData()->Owned);
        EXPECT_EQ(slot.OwnedCarCount(), 1);
        EXPECT_EQ(slot.AllZoneData().Count(), 90);
        EXPECT_THAT(OwnedZones(slot), testing::ElementsAre(ZoneType::CITY, ZoneType::OFFROAD, ZoneType::AIRPORT));
        EXPECT_EQ(game.User<ZEPHONUser>().SegmentationGroup(), 1);
        EXPECT_TRUE(game.User<ZEPHONUser>().UserWillSeeUnlockByKM());
        ASSERT_TRUE(game.Save());
        game.Restart();
    }
}

TEST(SavedGame, ANewWalletHoldsTheGamesCurrenciesInOrder) {
    TestGame game{GameClasses()};
    const auto& currencies = game.Wallet().Currencies;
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
    auto& wallet = dynamic_cast<ZEPHONWallet&>(game.Wallet());
    ASSERT_TRUE(wallet.EarnCarBlueprint(CarType::SC02_SUPERLIGHT, 7));
    wallet.Currencies.Remove("BluePrint SC03_GALLOPGT");
    wallet.Currencies.Remove("Hard");
    EXPECT_FALSE(wallet.EarnCarBlueprint(CarType::SC03_GALLOPGT, 3));
    ASSERT_TRUE(game.Save());

    game.Restart();
    EXPECT_EQ(game.Wallet().Currencies.Count(), 21);
    EXPECT_EQ(game.Wallet().GetQuantityOfCurrency("BluePrint SC03_GALLOPGT"), 0u);
    EXPECT_EQ(game.Wallet().GetQuantityOfCurrency("Hard"), 0u) << "a lost currency is not a new player's gift";
    EXPECT_EQ(game.Wallet().GetQuantityOfCurrency("BluePrint SC02_SUPERLIGHT"), 7u);
    EXPECT_EQ(game.Wallet().GetQuantityOfCurrency("Soft"), 1000u);
    EXPECT_TRUE(dynamic_cast<ZEPHONWallet&>(game.Wallet()).EarnCarBlueprint(CarType::SC03_GALLOPGT, 3));
}

TEST(SavedGame, DistanceAddsUpForTheSlotAndTheCurrentCarAndIsReadBack) {
    TestGame game{GameClasses()};
    ZEPHONSlot& slot = Slot(game);
    slot.TotalDistance(12.5);
    slot.TotalDistance(12.5);
    slot.TotalDistance(0.004);
    slot.CurrentCarData()->HaveShownClaimNotification = true;
    EXPECT_DOUBLE_EQ(slot.TotalDistance(), 25.0);
    EXPECT_EQ(slot.TotalDistanceString(), "25.004");
    ASSERT_TRUE(game.Save());

    ZEPHONSlot& loaded = Slot(game.Restart());
    EXPECT_DOUBLE_EQ(loaded.TotalDistance(), 25.0);
    EXPECT_DOUBLE_EQ(loaded.CurrentCarData()->KMs, 25.004);
    EXPECT_TRUE(loaded.CurrentCarData()->HaveShownClaimNotification);
}

TEST(SavedGame, TheSelectionOfAnotherCarSurvivesALoad) {
    TestGame game{GameClasses()};
    ZEPHONSlot& slot = Slot(game);
    ASSERT_TRUE(slot.GetCarData(CarType::SC05_SUPERTURISMO));
    EXPECT_TRUE(slot.SelectCarByType(CarType::SC05_SUPERTURISMO)) << "a record is enough, owned or not";
    EXPECT_FALSE(slot.SelectCarByType(CarType::SC06_REBEL));
    EXPECT_FALSE(slot.SelectZoneByType(ZoneType::INVALID));
    ASSERT_TRUE(game.Save());
    EXPECT_EQ(Slot(game.Restart()).SelectedCarType(), CarType::SC05_SUPERTURISMO);
}

}  // namespace SavedGameTest
