/*
 * Follows one box from its spawn point through the inventory, the countdown, two videos and the
 * claim, and restarts the game at each stage to see that the saved state matches. Every stage
 * builds on the one before, so their order is fixed. A restart replaces the scene, so the spawn
 * group is added anew whenever a later step needs it.
 */
#include "tests/game/progression/RewardGame.h"

namespace {

using namespace RozuVeviviv;
using namespace Testing;
using Engine::TimeSpan;

/// The one world box of the groups that keep coming back (points 4 to 7) that the test follows.
int FollowedPoint(RewardGame& game) {
    // Points 1 to 3 are filled only once and are passed over. The -1 for no match fails the test's
    // `ASSERT_GE`.
    for (const int id : game.Rewards().WorldSpawnPointsWithRewards())
        if (id >= 4)
            return id;
    return -1;
}

// Looked up on every call, so that no unlocker from before a restart is used. It is null once the
// box has been claimed.
std::shared_ptr<RewardUnlocker> Unlocking(RewardGame& game) {
    return game.Rewards().GetRewardUnlockerAt(0);
}

/// Plays a rewarded video of the stand-in to its end.
void WatchToTheEnd(RewardGame& game, bool toBeClaim, std::string_view token, int& calls) {
    // A failed assertion here leaves only this helper, not the test; the caller notices because
    // `calls` has not gone up.
    ASSERT_TRUE(Unlocking(game)->WatchVideo(toBeClaim, std::string(token), [&calls] { ++calls; }));
    game.Run(8);
}

TEST(RewardBoxJourney, ABoxGoesFromTheWorldToTheWalletThroughEveryRestartWithNothingLostOrPaidTwice) {
    RewardGame game;
    const int point = FollowedPoint(game);
    ASSERT_GE(point, 4);
    const std::uint32_t soft = game.Amount("Soft");
    const std::uint32_t hard = game.Amount("Hard");

    SCOPED_TRACE("lying in the world");
    ASSERT_TRUE(game.Save());
    game.Restart();
    ASSERT_TRUE(game.Rewards().WorldHaveRewardForSpawnPoint(point));
    // A pointer, because it is set to the new group after the next restart.
    SpawnPointGroup* group = &game.AddGroup({1, 2, 3, 4, 5, 6, 7});
    EXPECT_THAT(game.BoxesLyingIn(*group), testing::Contains(point));
    EXPECT_EQ(game.BoxesLyingIn(*group).size(), game.Rewards().WorldSpawnPointsWithRewards().size());

    SCOPED_TRACE("picked up");
    game.DriveInto(*group, point);
    EXPECT_FALSE(game.Rewards().WorldHaveRewardForSpawnPoint(point));
    EXPECT_THAT(game.BoxesLyingIn(*group), testing::Not(testing::Contains(point)));
    ASSERT_EQ(game.Rewards().PendingRewardCount(), 1);
    EXPECT_EQ(game.Rewards().GetRewardFromInventoryAt(0)->SpawnPointId, point);
    game.Settle();
    game.Restart();
    EXPECT_EQ(game.Rewards().PendingRewardCount(), 1);
    EXPECT_FALSE(game.Rewards().WorldHaveRewardForSpawnPoint(point)) << "the box is in one place only";
    group = &game.AddGroup({1, 2, 3, 4, 5, 6, 7});
    EXPECT_THAT(game.BoxesLyingIn(*group), testing::Not(testing::Contains(point)));

    SCOPED_TRACE("counting down");
    ASSERT_TRUE(game.Addon().Start2UnlockFromInventory(0));
    EXPECT_EQ(game.Rewards().PendingRewardCount(), 0);
    const Engine::DateTime unlocksAt = Unlocking(game)->WillUnlockAtTime();
    game.Run(100);
    game.Settle();
    game.Restart();
    ASSERT_TRUE(Unlocking(game));
    EXPECT_EQ(Unlocking(game)->WillUnlockAtTime(), unlocksAt);
    EXPECT_FALSE(Unlocking(game)->CanBeClaim());
    // About 111 s have passed since the unlock began: the 100 run above and some 11 for settling
    // and starting again. That leaves 3489 s, give or take 5.
    EXPECT_NEAR(Unlocking(game)->RealPendingTime().TotalSeconds(), 3600 - 100 - 11, 5) << "after the first sync";
    // With 3489 s pending the full-hour price of 20 no longer applies, and the row from 600 s up
    // gives 8.
    EXPECT_EQ(Unlocking(game)->RequiredHardCurrency2Unlock(), 8u);

    SCOPED_TRACE("skipped by a video");
    int calls = 0;
    WatchToTheEnd(game, false, "skip_timer_incentivized", calls);
    EXPECT_EQ(calls, 1);
    // More than 1800 s are pending, so the video skips 900 s and not 300.
    EXPECT_EQ(Unlocking(game)->WillUnlockAtTime(), unlocksAt - TimeSpan::FromSeconds(900));
    game.Settle();
    game.Restart();
    EXPECT_EQ(Unlocking(game)->WillUnlockAtTime(), unlocksAt - TimeSpan::FromSeconds(900));

    SCOPED_TRACE("doubled by a video");
    WatchToTheEnd(game, true, "chest_x2_incentivized", calls);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(Unlocking(game)->ShouldGiveDoubleQuantity());
    game.Settle();
    game.Restart();
    EXPECT_TRUE(Unlocking(game)->ShouldGiveDoubleQuantity());
    EXPECT_FALSE(Unlocking(game)->CanBeClaim());
    EXPECT_EQ(game.Amount("Hard"), hard) << "nothing was paid for";

    SCOPED_TRACE("claimed");
    EventLog log;
    log.Watch("ready", game.Addon().Config().OnEndUnlockEvent);
    log.Watch("claimed", game.Addon().Config().OnClaimUnlockEvent);
    // 3600 s less the 900 skipped is 2700, which covers the rest of the countdown however long the
    // restarts took.
    game.World().Run(2700, 0.25);
    EXPECT_THAT(log.Take(), testing::ElementsAre("ready"));
    ASSERT_TRUE(Unlocking(game)->CanBeClaim());
    ASSERT_TRUE(game.Rewards().ClaimRewardFromUnlocker(Unlocking(game).get()));
    EXPECT_THAT(log.Take(), testing::ElementsAre("claimed"));
    // The box holds 100 Soft and 5 Hard, and the second video doubles both.
    EXPECT_EQ(game.Amount("Soft"), soft + 200);
    EXPECT_EQ(game.Amount("Hard"), hard + 10);
    game.Settle();
    // The payment and the removal of the box have to be saved together, or the box would be lost
    // or could be claimed again.
    game.Restart();
    EXPECT_EQ(game.Amount("Soft"), soft + 200);
    EXPECT_EQ(game.Amount("Hard"), hard + 10);
    EXPECT_FALSE(Unlocking(game)) << "a claimed box is gone";
    EXPECT_EQ(game.Rewards().CurrentRewardCount(), 0);
}

}  // namespace
