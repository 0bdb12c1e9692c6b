/*
 * Checks how reward boxes are picked up, held, refilled and unlocked, and how the reward manager
 * follows the time service. Each test starts a `RewardGame` of its own and acts on it either
 * through the scene, with a car driven into a box, or by calling the add-on and its user data
 * directly. Boxes that a test places by hand use points from 201 up, clear of points 1 to 7 in the
 * balance tables.
 */
#include "engine/platform/Device.h"
#include "engine/runtime/Time.h"
#include "game/progression/rewards/ZEPHONRewardSpawner.h"
#include "tests/game/progression/RewardGame.h"

namespace {

using namespace RozuVeviviv;
using namespace Testing;
using Engine::TimeSpan;

// The box for hand-placed points. It brings its own 600 s to unlock, so these tests do not depend
// on the 3600 s of the tables.
std::shared_ptr<RewardItem> Coins() {
    auto coins = MakeData<RewardItemSoftCurrency>();
    coins->Quantity = 10;
    coins->RequiredTime2UnlockInSeconds = 600;
    return coins;
}

/// The spawn points 4 to 7 of the group that refills, without a cooldown, so that every pass may refill it.
void NoCooldown(RewardGame::Tables& tables) {
    // Index 1 relies on the order in `WriteDefaultTables`, where the refilling cluster comes
    // second.
    tables.RewardClusters[1]->Groups[0]->CooldownSeconds = 0;
}

// Leaves out the two boxes that the first cluster puts at points 1 to 3. The ids are sorted so
// that they compare directly with `BoxesLyingIn`, which sorts too.
std::vector<int> GroupBoxes(RewardGame& game) {
    std::vector<int> ids;
    for (const int id : game.Rewards().WorldSpawnPointsWithRewards())
        if (id >= 4 && id <= 7)
            ids.push_back(id);
    std::ranges::sort(ids);
    return ids;
}

TEST(RewardAddon, OnlyThePlayersCarPicksUpABoxAndOnlyOnce) {
    RewardGame game;
    SpawnPointGroup& group = game.AddGroup({4, 5, 6, 7});
    const int point = GroupBoxes(game).at(0);
    EventLog log;
    log.Watch("picked up", game.Addon().Config().OnPickUpEvent);
    game.DriveInto(group, point, "Traffic");
    EXPECT_THAT(game.BoxesLyingIn(group), testing::Contains(point));
    EXPECT_EQ(game.Rewards().PendingRewardCount(), 0);

    game.DriveInto(group, point);
    // The second drive crosses the emptied point and must add neither an event nor a box.
    game.DriveInto(group, point);
    EXPECT_THAT(log.Take(), testing::ElementsAre("picked up"));
    EXPECT_EQ(game.Rewards().PendingRewardCount(), 1);
    EXPECT_THAT(game.BoxesLyingIn(group), testing::Not(testing::Contains(point)));
    for (const auto& box : group.GetComponentsInChildren<QOR::ZEPHON::ZEPHONRewardSpawnPoint>())
        EXPECT_EQ(box->Visuals->IsActiveSelf(), box->Id() != point) << "only the box taken is hidden";
    const auto reports = game.Events("item_collected");
    // An assertion rather than an expectation, because `reports[0]` is read next.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["spawn_id"], point);
    EXPECT_EQ(reports[0]["cluster"], "CLUSTER_001");
    EXPECT_EQ(reports[0]["challenge_or_free_roam"], "free_roam");
}

TEST(RewardAddon, AFifthBoxIsRefusedWhileFourAreHeldAndCanBeTakenOnceThereIsRoom) {
    RewardGame game;
    RewardAddonUserData& rewards = game.Rewards();
    for (int point = 201; point <= 205; ++point)
        ASSERT_TRUE(rewards.AddWorldRewardForSpawnPoint(point, Coins()));
    for (int point = 201; point <= 203; ++point)
        ASSERT_TRUE(game.Addon().AddReward2InventoryFromWorld(point, rewards.GetWorldRewardForSpawnPoint(point)));
    // Unlocking takes the box out of the pending ones but not out of the total. Two stay pending,
    // 204 makes three, and with the one unlocking that is the limit of four.
    ASSERT_TRUE(game.Addon().Start2UnlockFromInventory(0));
    ASSERT_TRUE(game.Addon().AddReward2InventoryFromWorld(204, rewards.GetWorldRewardForSpawnPoint(204)));
    EXPECT_EQ(rewards.CurrentRewardCount(), 4);

    // Kept so that the very same item is offered before and after room is made; the refusal has to
    // leave it lying at its point.
    const auto fifth = rewards.GetWorldRewardForSpawnPoint(205);
    EXPECT_FALSE(game.Addon().AddReward2InventoryFromWorld(205, fifth)) << "one of the four is unlocking";
    EXPECT_TRUE(rewards.WorldHaveRewardForSpawnPoint(205));
    ASSERT_TRUE(rewards.DropRewardFromInventoryAt(1));
    EXPECT_TRUE(game.Addon().AddReward2InventoryFromWorld(205, fifth));
    EXPECT_FALSE(game.Addon().AddReward2InventoryFromWorld(205, fifth)) << "the point is empty now";
}

TEST(RewardAddon, APickUpRefillsTheGroupButNeverThePointThatWasJustEmptied) {
    RewardGame game{NoCooldown};
    SpawnPointGroup& group = game.AddGroup({4, 5, 6, 7});
    // Six rounds take the boxes at index 0, 1, 2, 0, 1, 2 of the current list, so the emptied
    // point varies. That a round ended with the group refilled to three shows at the size check
    // that opens the next.
    for (int round = 0; round < 6; ++round) {
        const std::vector<int> before = GroupBoxes(game);
        ASSERT_EQ(before.size(), 3u);
        const int point = before[static_cast<std::size_t>(round) % before.size()];
        game.DriveInto(group, point);
        EXPECT_EQ(GroupBoxes(game).size(), 2u) << "the emptied point counts as occupied";
        EXPECT_FALSE(game.Rewards().WorldHaveRewardForSpawnPoint(point));
        // Dropping the box keeps the inventory from filling up: without it the fifth round would
        // run into the limit of four.
        ASSERT_TRUE(game.Rewards().DropRewardFromInventoryAt(0));
        game.Addon().NotifyCachaConsumed();
        EXPECT_EQ(game.BoxesLyingIn(group), GroupBoxes(game)) << "new boxes are placed in the registered group";
    }
}

TEST(RewardAddon, AGroupThatRegistersTwicePlacesItsBoxesOnce) {
    RewardGame game;
    SpawnPointGroup& group = game.AddGroup({1, 2, 3, 4, 5, 6, 7});
    game.Addon().RegisterSpawnPointGroup(group);
    game.Run(0.1);
    // Two boxes for points 1 to 3 and three for points 4 to 7 make five; placing them again would
    // give more.
    EXPECT_EQ(group.GetComponentsInChildren<RewardSpawnPoint>().size(), 5u);
}

TEST(RewardAddon, AGameThatFailsToLoadGetsNoRewardSystem) {
    RewardGame game;
    const int point = game.Rewards().WorldSpawnPointsWithRewards().at(0);
    ASSERT_TRUE(game.Save());
    // The hook runs after the new start has reached `Created` and before the game goes on, so the
    // failure is in place when the save is read.
    game.Restart([&game] { game.Files().FailAll("read ZEPHON.dat"); });
    EXPECT_FALSE(game.Addon().RewardMgr());
    EXPECT_FALSE(game.Addon().AddReward2InventoryFromWorld(point, Coins()));
    EXPECT_FALSE(game.Addon().Start2UnlockFromInventory(0));
    SpawnPointGroup& group = game.AddGroup({1, 2, 3, 4, 5, 6, 7});
    EXPECT_TRUE(game.BoxesLyingIn(group).empty());
}

TEST(RewardAddon, UnlocksWaitForAServerTimeAndTheInternet) {
    RewardGame game;
    ASSERT_TRUE(game.Rewards().AddWorldRewardForSpawnPoint(201, Coins()));
    ASSERT_TRUE(game.Addon().AddReward2InventoryFromWorld(201, game.Rewards().GetWorldRewardForSpawnPoint(201)));
    // The constructor has already synced the time, so being offline is the one reason left for the
    // refusal below.
    bool& online = Engine::Service<Engine::Device>().IsInternetReachable;
    online = false;
    EXPECT_FALSE(game.Addon().Start2UnlockFromInventory(0));
    online = true;

    game.Settle();
    // This has to come before `Restart`, which ends by asking the server for the time.
    game.SetServerSilent(true);
    game.Restart();
    ASSERT_FALSE(game.Time().HasReceivedTime());
    EXPECT_FALSE(game.Addon().Start2UnlockFromInventory(0));
    EXPECT_FALSE(game.Addon().Start2UnlockFromInventory(0, 0));
    game.SetServerSilent(false);
    game.SyncTime();
    EXPECT_TRUE(game.Addon().Start2UnlockFromInventory(0, 0));
}

TEST(RewardManager, TicksEverySecondOfGameTimeAndOnEveryTimeEventUntilDetached) {
    RewardGame game;
    ASSERT_TRUE(game.Rewards().AddWorldRewardForSpawnPoint(201, Coins()));
    ASSERT_TRUE(game.Addon().AddReward2InventoryFromWorld(201, game.Rewards().GetWorldRewardForSpawnPoint(201)));
    ASSERT_TRUE(game.Addon().Start2UnlockFromInventory(0));
    const auto unlocker = game.Rewards().GetRewardUnlockerAt(0);
    const auto shown = [&] { return unlocker->Time2Display().TotalSeconds(); };
    game.Run(3);
    const double before = shown();
    EXPECT_LT(before, 600.);

    // With the time scale at 0 no game time passes, so a display that still drops by about 3 s
    // shows the ticks that come from the time service.
    Engine::Time::SetTimeScale(0.f);
    game.Run(3);
    EXPECT_NEAR(shown(), before - 3, 1.1) << "the time service's own ticks go on in real time";
    Engine::Time::SetTimeScale(1.f);

    auto& events = game.Time().Config().OnTimeReceivedEvent;
    const std::size_t listeners = events.ListenerCount();
    // The second pass detaches a manager that is already detached; the count must stay one lower
    // and not drop again at another listener's cost.
    for (int detach = 0; detach < 2; ++detach) {
        game.Addon().RewardMgr()->SetOnlineTime(&game.App(), nullptr);
        EXPECT_EQ(events.ListenerCount(), listeners - 1);
    }
    const double detached = shown();
    game.Run(3);
    EXPECT_EQ(shown(), detached);
    // Attaching again must bring the ticks back, so the frozen display moves on within a second.
    game.Addon().RewardMgr()->SetOnlineTime(&game.App(), Engine::Ref(&game.Time()));
    game.Run(1);
    EXPECT_LT(shown(), detached);
}

}  // namespace
