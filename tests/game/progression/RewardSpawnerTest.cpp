/*
 * Checks how boxes come to lie in the world and how gacha offers are made from the game's data
 * tables. Creating a RewardGame already performs the first spawn, so tests that need different
 * tables pass a function that changes them to the constructor. Cooldown tests then remove boxes,
 * move the clock or run the game, and call CheckAndSpawnRewards to see whether a group fills
 * again. The remaining tests call single steps of ZEPHONRewardSpawner, such as the choice of a
 * point or an entry, with small data of their own.
 */
#include "game/progression/rewards/ZEPHONRewardItems.h"
#include "game/progression/rewards/ZEPHONRewardSpawner.h"
#include "tests/game/progression/RewardGame.h"

namespace {

using namespace RozuVeviviv;
using namespace QOR::ZEPHON;
using namespace QOR::ZEPHON::Gameplay::Tweaks::Data;
using namespace Testing;
using enum RewardItem::UnlockType;

// Both ends belong to the range. In these tests points 1 to 3 are the initial cluster's and 4 to 7
// are those of CLUSTER_001.
int CountIn(RewardGame& game, int first, int last) {
    return static_cast<int>(std::ranges::count_if(game.Rewards().WorldSpawnPointsWithRewards(),
                                                  [=](int id) { return id >= first && id <= last; }));
}

// Empties the points so that boxes counted there later must be newly spawned.
void RemoveBoxesIn(RewardGame& game, int first, int last) {
    for (const int id : game.Rewards().WorldSpawnPointsWithRewards())
        if (id >= first && id <= last)
            game.Rewards().RemoveWorldRewardForSpawnPoint(id);
}

// The cast to a reference throws std::bad_cast if the game is configured with another kind of
// spawn manager.
ZEPHONRewardSpawner& Spawner(RewardGame& game) {
    return dynamic_cast<ZEPHONRewardSpawner&>(*game.Addon().Config().SpawnManager);
}

TEST(RewardSpawner, TheFirstClusterSpawnsOnceForEachSaveAndTheOthersAfterTheirGroupsCooldown) {
    RewardGame game;
    // Not each point is filled: two of the three initial points get a box, and three of the next
    // four.
    EXPECT_EQ(CountIn(game, 1, 3), 2);
    EXPECT_EQ(CountIn(game, 4, 7), 3);
    EXPECT_TRUE(game.Rewards().FirstSpawnIsDone);
    // The initial group has no cooldown to hold it back. What keeps it from spawning again is
    // FirstSpawnIsDone, which is why that flag has to survive the restart.
    EXPECT_EQ(game.Rewards().GetCooldown("CLUSTER_INITIAL/GROUP_001"), 0.);
    // The margin of 30 seconds allows for time that has passed since the spawn.
    EXPECT_NEAR(game.Rewards().GetCooldown("CLUSTER_001/GROUP_001"), 600., 30.);
    ASSERT_TRUE(game.Save());

    game.Restart();
    RemoveBoxesIn(game, 1, 7);
    game.Addon().CheckAndSpawnRewards(-1);
    EXPECT_EQ(CountIn(game, 1, 7), 0) << "the first cluster is done and the group is cooling down";
    // The cooldown began at about 600 seconds and some of it has already passed, so running 600
    // more is enough to end it.
    game.World().Run(600, 0.25);
    game.Addon().CheckAndSpawnRewards(-1);
    EXPECT_EQ(CountIn(game, 1, 3), 0);
    EXPECT_EQ(CountIn(game, 4, 7), 3);
    // A box carries the number of the point it lies on, and the two must agree.
    for (const int id : game.Rewards().WorldSpawnPointsWithRewards())
        EXPECT_EQ(game.Rewards().GetWorldRewardForSpawnPoint(id)->SpawnPointId, id);

    const std::vector<int> spawned = game.Rewards().WorldSpawnPointsWithRewards();
    game.Settle();
    game.Restart();
    EXPECT_EQ(game.Rewards().WorldSpawnPointsWithRewards(), spawned) << "new boxes are saved where they lie";
}

TEST(RewardSpawner, AfterAClockMovedBackAGroupCoolsDownForAtMostOneWholeCooldown) {
    // The jumps range from several times the 600 second cooldown to days, and the outcome must be
    // the same for each.
    for (const auto jump : {std::chrono::hours(1), std::chrono::hours(5), std::chrono::hours(72)}) {
        SCOPED_TRACE(jump.count());
        RewardGame game;
        // With the group's points emptied, a count of 0 after the check means that nothing was
        // spawned.
        RemoveBoxesIn(game, 4, 7);
        // Setting the clock back makes the end of the cooldown look further away. After one hour,
        // for example, roughly 600 plus 3600 seconds seem to be left.
        game.GetClock().ShiftDate(-jump);
        EXPECT_GT(game.Rewards().GetCooldown("CLUSTER_001/GROUP_001"), 600.);
        game.Addon().CheckAndSpawnRewards(-1);
        EXPECT_EQ(CountIn(game, 4, 7), 0) << "still cooling down";
        // The check spawned nothing but did shorten the cooldown to at most 600 seconds. Without
        // that, a jump of 72 hours would keep the group empty for days.
        EXPECT_LE(game.Rewards().GetCooldown("CLUSTER_001/GROUP_001"), 600.);
        game.World().Run(600, 0.25);
        game.Addon().CheckAndSpawnRewards(-1);
        EXPECT_EQ(CountIn(game, 4, 7), 3) << "after one whole cooldown";
    }
}

TEST(RewardSpawner, ASpawnPointIsChosenAmongTheGroupsFreeOnes) {
    RewardGame game;
    auto group = MakeData<Rewards::Group>();
    group->SpawnPoints = {1, 2, 3};
    // The second argument lists the occupied points. With 1 and 3 taken only 2 is left, and -1
    // means that no point can be given.
    EXPECT_EQ(ZEPHONRewardSpawner::DecideSpawnPoint(*group, {1, 3}), 2);
    EXPECT_EQ(ZEPHONRewardSpawner::DecideSpawnPoint(*group, {1, 2, 3}), -1);
    EXPECT_EQ(ZEPHONRewardSpawner::DecideSpawnPoint(*group, {7, 8, 9, 10}), -1) << "more occupied than listed";
    std::set<int> chosen;
    // With point 2 occupied the choice is between 1 and 3. Comparing whole sets shows that both
    // turn up in 40 draws and that neither 2 nor -1 does.
    for (int i = 0; i < 40; ++i)
        chosen.insert(ZEPHONRewardSpawner::DecideSpawnPoint(*group, {2}));
    EXPECT_EQ(chosen, (std::set{1, 3}));
}

TEST(RewardSpawner, ATierAlwaysGivesAnEntryEvenWhenItsThresholdsStopShort) {
    RewardGame game;
    auto tier = MakeData<Rewards::FreeRoamTierReward>();
    // Draws go up to 100 while the thresholds end at 20. A draw of 5 falls under the first entry,
    // 15 under the second, and 70 is past both and takes the last.
    tier->MaxItemProbability = 100;
    for (const auto& [type, threshold] : {std::pair{ItemType::SOFT_CURRENCY, 10}, {ItemType::HARD_CURRENCY, 20}}) {
        auto entry = MakeData<Rewards::RewardItem>();
        entry->Type = type;
        entry->Probability = threshold;
        tier->RewardItems.push_back(entry);
    }
    std::map<ItemType, int> drawn;
    for (int i = 0; i < 200; ++i) {
        const auto entry = ZEPHONRewardSpawner::ChooseReward(*tier);
        ASSERT_TRUE(entry);
        ++drawn[entry->Type];
    }
    // About a tenth of the 200 draws should give soft currency and the rest hard, so the
    // comparison leaves wide room for chance.
    EXPECT_GT(drawn[ItemType::HARD_CURRENCY], drawn[ItemType::SOFT_CURRENCY]) << "a draw above 20 takes the last";
    EXPECT_GT(drawn[ItemType::SOFT_CURRENCY], 0);
    // ChooseReward accepts gacha tiers as well as free roam ones, and returns null when there is
    // no entry to choose.
    EXPECT_FALSE(ZEPHONRewardSpawner::ChooseReward(*MakeData<Gachas::GachaTierReward>())) << "an empty tier";
}

TEST(RewardSpawner, ABoxOpensAfterItsFirstCyclesTimeOrADayAndWithoutOneOnlyByPayment) {
    // Each case pairs a change to the tables with the expected seconds and ways. Untouched tables
    // give 3600, a missing opening time gives a day of 86400, and a timer of 0 takes away both
    // TIME and the video skip, which leaves payment and doubling.
    const std::pair<std::function<void(RewardGame::Tables&)>, std::pair<int, RewardItem::UnlockType>> cases[] = {
        {{}, {3600, TIME | HARD_CURRENCY | VIDEO_SKIP_TIME | VIDEO_DOUBLE_MULTIPLIER}},
        {[](RewardGame::Tables& tables) { tables.BoxOpeningTimes.clear(); },
         {86400, TIME | HARD_CURRENCY | VIDEO_SKIP_TIME | VIDEO_DOUBLE_MULTIPLIER}},
        {[](RewardGame::Tables& tables) { tables.BoxOpeningTimes[0]->Cycles[0]->Timer = 0; },
         {0, HARD_CURRENCY | VIDEO_DOUBLE_MULTIPLIER}},
    };
    for (const auto& [change, expected] : cases) {
        // The change goes in through the constructor because the boxes are spawned while the game
        // is being created.
        RewardGame game(change);
        const int point = game.Rewards().WorldSpawnPointsWithRewards().at(0);
        // The cast gives null if the point holds another kind of reward, hence the assertion
        // before box is used.
        const auto box =
            std::dynamic_pointer_cast<RewardItemMisteryBox>(game.Rewards().GetWorldRewardForSpawnPoint(point));
        ASSERT_TRUE(box);
        EXPECT_EQ(box->RequiredTime2UnlockInSeconds, expected.first);
        EXPECT_EQ(box->UnLockedWith, expected.second) << expected.first;
        EXPECT_EQ(box->AnalyticsId, 1);
        EXPECT_EQ(box->VisualRepresentation, 0);
        // The order of the contents matters here: soft currency is first and hard currency second,
        // and a cast to the wrong type throws.
        ASSERT_EQ(box->Rewards.size(), 2u);
        EXPECT_EQ(dynamic_cast<RewardItemSoftCurrency&>(*box->Rewards[0]).Quantity, 100u);
        EXPECT_EQ(dynamic_cast<RewardItemHardCurrency&>(*box->Rewards[1]).Quantity, 5u);
    }
}

TEST(RewardSpawner, EachGachaHasOneOfferAndABoughtOneIsOfferedAfreshAtTheEnd) {
    // Adds a second gacha, sold for soft currency, before any offers are made. The tables' own
    // gacha stays first.
    RewardGame game([](RewardGame::Tables& tables) {
        auto special = MakeData<Gachas::GachaBox>();
        special->Id = BoxGachaType::SPECIAL_GACHA_001;
        special->CurrencyType = ItemType::SOFT_CURRENCY;
        special->Price = 500;
        tables.GachaBoxes.push_back(special);
    });
    const auto offers = game.Rewards().GachaInventory();
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_EQ(offers[0]->UserIdData, 0);
    EXPECT_EQ(offers[0]->RequiredHardCurrency2Unlock(), 30u);
    EXPECT_EQ(offers[0]->Reward->UnLockedWith, HARD_CURRENCY);
    EXPECT_EQ(std::dynamic_pointer_cast<RewardItemMisteryBox>(offers[0]->Reward)->Rewards.size(), 3u);
    EXPECT_EQ(offers[1]->RequiredSoftCurrency2Unlock(), 500u);
    // This is the largest 32-bit unsigned value. The offer is sold for soft currency, and hard
    // currency cannot be used on it at all.
    EXPECT_EQ(offers[1]->Reward->RequiredHardCurrency2Unlock, 4294967295u);
    EXPECT_TRUE(offers[1]->CanUseSoftCurrency());
    EXPECT_FALSE(offers[1]->CanUseHardCurrency());

    // The earlier list still holds pointers to both offers, so the sold one stays alive and the
    // pointers can be compared below.
    ASSERT_TRUE(game.Rewards().ClaimGachaFromUnlocker(offers[0].get()));
    const auto after = game.Rewards().GachaInventory();
    ASSERT_EQ(after.size(), 2u);
    // The unsold offer is the same object and moves to the front. The gacha that was bought
    // returns as a new object at the end, with the same UserIdData.
    EXPECT_EQ(after[0], offers[1]);
    EXPECT_EQ(after[1]->UserIdData, 0);
    EXPECT_NE(after[1], offers[0]);
}

TEST(RewardSpawner, TablesItemsBecomeTheGamesRewardItems) {
    RewardGame game;
    const auto& tables = *ZEPHONTweaksData::Current();
    const auto make = [&](ItemType type) { return ZEPHONRewardSpawner::MakeRewardItem(tables, type, 7); };
    EXPECT_TRUE(std::dynamic_pointer_cast<RewardItemSoftCurrency>(make(ItemType::SOFT_CURRENCY)));
    EXPECT_TRUE(std::dynamic_pointer_cast<RewardItemHardCurrency>(make(ItemType::HARD_CURRENCY)));
    // The names differ for one pair: the tables' UPGRADE_CONTROL becomes HANDLING.
    const std::pair<ItemType, UpgradeType> points[] = {{ItemType::UPGRADE_POWER, UpgradeType::POWER},
                                                       {ItemType::UPGRADE_CONTROL, UpgradeType::HANDLING},
                                                       {ItemType::UPGRADE_BRAKE, UpgradeType::BRAKE}};
    for (const auto& [type, upgrade] : points)
        EXPECT_EQ(std::dynamic_pointer_cast<RewardItemUpgradePoint>(make(type))->Type, upgrade);
    const auto blueprint = std::dynamic_pointer_cast<RewardItemCarBlueprint>(make(ItemType::BLUEPRINT_0001));
    EXPECT_EQ(blueprint->Type, CarType::SC01_MAXI5);
    EXPECT_EQ(blueprint->Quantity, 7u);
    // A blueprint without a matching car still becomes an item, but its type is INVALID.
    EXPECT_EQ(std::dynamic_pointer_cast<RewardItemCarBlueprint>(make(ItemType::BLUEPRINT_0002))->Type,
              CarType::INVALID);
}

TEST(RewardSpawner, CooldownKeysNameTheClusterAndTheGroup) {
    // Cooldowns are looked up under keys of this form, as the tests above do with
    // "CLUSTER_001/GROUP_001", so both sides must keep to one spelling.
    EXPECT_EQ(ZEPHONRewardSpawner::GetCooldownKey(ClusterType::CLUSTER_003, GroupType::GROUP_002),
              "CLUSTER_003/GROUP_002");
    // A value without a name in its enum is written as its number, which still gives different
    // values different keys.
    EXPECT_EQ(ZEPHONRewardSpawner::GetCooldownKey(static_cast<ClusterType>(150), static_cast<GroupType>(25)), "150/25");
}

TEST(RewardSpawner, EachLookHasItsChestAndPicturesAndABlueBoxShowsItsCar) {
    RewardGame game;
    ZEPHONRewardSpawner& spawner = Spawner(game);
    auto box = MakeData<RewardItemMisteryBox>();
    // Pairs each look with the chest expected for it. A look without a chest, including a number
    // outside the named ones, gives null.
    const std::pair<VisualType, std::shared_ptr<Engine::Template>> looks[] = {
        {VisualType::ORANGE_BOX, spawner.OrangeBoxSpawnPointTemplate},
        {VisualType::BLUE_BOX, spawner.BlueBoxSpawnPointTemplate},
        {VisualType::GREEN_BOX, spawner.GreenBoxSpawnPointTemplate},
        {VisualType::PURPLE_BOX, spawner.PurpleBoxSpawnPointTemplate},
        {VisualType::COPPER_BOX, nullptr},
        {static_cast<VisualType>(9), nullptr},
    };
    for (const auto& [look, chest] : looks) {
        box->VisualRepresentation = static_cast<int>(look);
        EXPECT_EQ(spawner.SelectTemplate(*box), chest) << box->VisualRepresentation;
        const auto pictures = spawner.SelectSprite(*box);
        // A look has two pictures, except that INVALID and numbers above 4 have none.
        EXPECT_EQ(pictures.size(), look == VisualType::INVALID || static_cast<int>(look) > 4 ? 0u : 2u);
    }
    // If the templates were not loaded, the loop would compare null with null and still pass; this
    // rules that out for the orange one.
    EXPECT_TRUE(spawner.OrangeBoxSpawnPointTemplate);

    auto blueprint = MakeData<RewardItemCarBlueprint>();
    blueprint->Type = CarType::SC02_SUPERLIGHT;
    // The currency comes first so that the search has to pass over an item that is not a
    // blueprint.
    box->Rewards = {MakeData<RewardItemSoftCurrency>(), blueprint};
    box->VisualRepresentation = static_cast<int>(VisualType::BLUE_BOX);
    spawner.AvailableCars = std::make_shared<AvailableCars>();
    // The car is given the green box's picture, which differs from the blue base and so shows
    // where the second picture came from.
    spawner.AvailableCars->Cars.push_back(
        {.CarType = CarType::SC02_SUPERLIGHT, .CarSprite = spawner.GreenBoxBaseSprite});
    const auto pictures = spawner.SelectSprite(*box);
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0], spawner.BlueBoxBaseSprite);
    EXPECT_EQ(pictures[1], spawner.GreenBoxBaseSprite) << "the car of its first blueprint";
    // The spawner belongs to the game's configuration, so the list set on it here is taken off
    // again.
    spawner.AvailableCars = nullptr;
}

}  // namespace
