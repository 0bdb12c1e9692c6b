/*
 * Checks when a RewardUnlocker lets its reward be claimed, what it costs and how long a wait it
 * shows. Some tests take a box through the game's inventory, where server time, videos, saves and
 * restarts act on it. Others create an unlocker directly, and those about exact moments pass times
 * to Tick by hand. The server's clock can be set to lag or fall silent, since the main rule under
 * test is that a chest once shown as ready stays ready.
 */
#include "tests/game/progression/RewardGame.h"

namespace {

using namespace RozuVeviviv;
using namespace Testing;
using Engine::DateTime;
using Engine::TimeSpan;
using enum RewardItem::UnlockType;

/// A box of 100 Soft that takes `seconds` to open.
std::shared_ptr<RewardItemMisteryBox>
Box(int seconds, RewardItem::UnlockType ways = TIME | HARD_CURRENCY | VIDEO_SKIP_TIME | VIDEO_DOUBLE_MULTIPLIER) {
    // A claim of this box is worth 100 Soft. The default ways allow waiting, hard currency and
    // both kinds of video, but not soft currency.
    auto box = MakeData<RewardItemMisteryBox>();
    auto coins = MakeData<RewardItemSoftCurrency>();
    coins->Quantity = 100;
    box->Rewards.push_back(coins);
    box->RequiredTime2UnlockInSeconds = seconds;
    box->UnLockedWith = ways;
    return box;
}

/// Puts the box into the inventory as a pick-up would, and starts unlocking it.
RewardUnlocker& StartUnlocking(RewardGame& game, std::shared_ptr<RewardItem> box) {
    // Point 100 and slot 0 are fixed, so a test can use this for only one box at a time. The
    // reference returned is to the unlocker held in that slot.
    RewardAddonUserData& rewards = game.Rewards();
    EXPECT_TRUE(rewards.AddWorldRewardForSpawnPoint(100, box));
    EXPECT_TRUE(rewards.AddReward2InventoryFromWorld(100, box));
    EXPECT_TRUE(game.Addon().Start2UnlockFromInventory(box.get()));
    return *Engine::Ref(rewards.GetRewardUnlockerAt(0).get());
}

TEST(RewardUnlocker, APaidChestStaysClaimableWhenTheServerLagsAndAfterAnOfflineRestart) {
    RewardGame game;
    // The server runs an hour behind the device for the whole test. An unlocker that mixed the two
    // clocks would be wrong by as much as the entire wait.
    game.SetServerLag(3600);
    game.SyncTime();
    RewardUnlocker& unlocker = StartUnlocking(game, Box(3600));
    game.SyncTime();
    ASSERT_FALSE(unlocker.CanBeClaim());
    const std::uint32_t hard = game.Amount("Hard");
    const std::uint32_t price = unlocker.RequiredHardCurrency2Unlock();
    EXPECT_EQ(price, 8u) << "less than an hour is pending";
    ASSERT_TRUE(unlocker.PayWithHardCurrency());
    EXPECT_EQ(game.Amount("Hard"), hard - price);
    EXPECT_TRUE(unlocker.CanBeClaim());
    EXPECT_FALSE(unlocker.PayWithHardCurrency()) << "paid once";

    // A fresh server time arrives after the payment, when by the clock most of the hour is still
    // pending. The paid chest must not fall back to counting down.
    game.SyncTime();
    game.Run(5);
    EXPECT_TRUE(unlocker.CanBeClaim()) << "on a server time an hour behind the device's";

    game.Settle();
    // The server is silenced before the restart, so the loaded game has only an estimate of the
    // time to go by.
    game.SetServerSilent(true);
    game.Restart();
    game.Run(3);
    ASSERT_FALSE(game.Time().HasReceivedTime());
    const auto restored = game.Rewards().GetRewardUnlockerAt(0);
    ASSERT_TRUE(restored);
    EXPECT_TRUE(restored->CanBeClaim()) << "offline, on the estimate of a date long past";
    EXPECT_FALSE(restored->CanUseHardCurrency());
    ASSERT_TRUE(game.Rewards().ClaimRewardFromUnlocker(restored.get()));
    // The balance is still down by one price, so neither the refused payment nor the claim after
    // the restart took more.
    EXPECT_EQ(game.Amount("Hard"), hard - price);
}

TEST(RewardUnlocker, AChestWhoseWaitRanOutStaysClaimableAndFreeAfterRestarts) {
    for (const bool online : {false, true}) {
        SCOPED_TRACE(online ? "online" : "offline");
        RewardGame game;
        game.SyncTime();
        RewardUnlocker& unlocker = StartUnlocking(game, Box(60));
        // The wait is 60 seconds: after 40 about 20 are left, and the further 30 carry it past its
        // end. The save in between therefore holds an unlocker that is still counting.
        game.Run(40);
        game.Settle();  // A save while it still counts down, as at any moment of a drive.
        game.Run(30);
        ASSERT_TRUE(unlocker.CanBeClaim());
        const std::uint32_t hard = game.Amount("Hard");

        // This second save is made after the wait ran out, and it is the state the restart loads.
        game.Settle();
        game.SetServerSilent(!online);
        game.Restart();
        game.Run(3);
        const auto restored = game.Rewards().GetRewardUnlockerAt(0);
        ASSERT_TRUE(restored);
        EXPECT_TRUE(restored->CanBeClaim()) << "on an estimate that stands at the last saved server time";
        EXPECT_EQ(restored->Time2Display(), TimeSpan::Zero());
        EXPECT_FALSE(restored->CanUseHardCurrency()) << "nothing is left to pay for";
        ASSERT_TRUE(game.Rewards().ClaimRewardFromUnlocker(restored.get()));
        EXPECT_EQ(game.Amount("Hard"), hard);
    }
}

TEST(RewardUnlocker, AVideoSkipIsJudgedOnTheServersClockSoWhatItShowsStays) {
    RewardGame game;
    game.SetServerLag(3600);
    game.SyncTime();
    RewardUnlocker& unlocker = StartUnlocking(game, Box(600));
    game.SyncTime();
    // The first argument chooses what the video earns: false takes time off, true doubles the
    // reward.
    ASSERT_TRUE(unlocker.WatchVideo(false, "skip_timer_incentivized", {}));
    game.Run(8);
    // The video took 300 s off; on the device's clock, an hour ahead, the moment would have passed long ago.
    const bool shownReady = unlocker.CanBeClaim();
    // Both values are kept from before the next sync, which may confirm them but must not make the
    // chest ready or the wait longer. Of 600 seconds about 300 remain, less the few the video ran,
    // so more than 250 is expected.
    const TimeSpan shown = unlocker.Time2Display();
    EXPECT_FALSE(shownReady);
    EXPECT_GT(shown, TimeSpan::FromSeconds(250));
    game.SyncTime();
    EXPECT_EQ(unlocker.CanBeClaim(), shownReady) << "the next server time agrees with what the skip showed";
    EXPECT_LE(unlocker.Time2Display(), shown);

    // Less than 300 seconds are left by now, so another skip of 300 covers the rest.
    ASSERT_TRUE(unlocker.WatchVideo(false, "skip_timer_incentivized", {}));
    game.Run(8);
    ASSERT_TRUE(unlocker.CanBeClaim()) << "a second skip takes the rest";
    game.SyncTime();
    game.Run(5);
    EXPECT_TRUE(unlocker.CanBeClaim()) << "and a chest shown as ready never locks again";
}

TEST(RewardUnlocker, PayingShortLeavesTheCountdownRunningAndSaysSoOnce) {
    RewardGame game;
    RewardUnlocker& unlocker = StartUnlocking(game, Box(3600));
    game.SyncTime();
    // Leaves 5 hard currency against a price of 8. This happens before the log starts watching, so
    // the spending itself cannot appear in it.
    game.Wallet().SpendOfCurrency("Hard", game.Amount("Hard") - 5);
    EventLog log;
    log.Watch("short", game.Wallet().OnShortOnCurrencyEvent);
    EXPECT_FALSE(unlocker.PayWithHardCurrency());
    // The event reports the missing amount, 8 less 5, and must come exactly once.
    EXPECT_THAT(log.Take(), testing::ElementsAre("short Hard 3"));
    EXPECT_FALSE(unlocker.CanBeClaim());
    EXPECT_EQ(game.Amount("Hard"), 5u);
}

TEST(RewardUnlocker, OnlyTheLatestVideoRequestIsAnswered) {
    RewardGame game;
    RewardUnlocker& unlocker = StartUnlocking(game, Box(3600));
    game.SyncTime();
    // Kept to show that neither the abandoned video nor the doubling moves the moment of
    // unlocking.
    const DateTime unlocksAt = unlocker.WillUnlockAtTime();
    int skips = 0;
    int doubles = 0;

    ASSERT_TRUE(unlocker.WatchVideo(false, "skip_timer_incentivized", [&] { ++skips; }));
    game.Run(1);
    game.Tap("CloseAd");
    ASSERT_TRUE(unlocker.WatchVideo(false, "skip_timer_incentivized", [&] { ++skips; }));
    // The refused request still replaces the skip as the one being waited for. The video now
    // playing therefore ends without an answer, and both counters stay at 0.
    EXPECT_FALSE(unlocker.WatchVideo(true, "chest_x2_incentivized", [&] { ++doubles; }))
        << "the add-on takes one request at a time, and the one before is dropped";
    game.Run(8);

    // By now the earlier video has ended, so the same request is accepted and answered once.
    ASSERT_TRUE(unlocker.WatchVideo(true, "chest_x2_incentivized", [&] { ++doubles; }));
    game.Run(8);
    EXPECT_EQ(skips, 0) << "a video closed early earns nothing, then or later";
    EXPECT_EQ(doubles, 1);
    EXPECT_EQ(unlocker.WillUnlockAtTime(), unlocksAt);
    EXPECT_TRUE(unlocker.ShouldGiveDoubleQuantity());

    // A request whose unlocker is gone before the video ends is dropped with it.
    auto gone = MakeData<RewardUnlocker>();
    // This unlocker is in none of the game's slots, so letting go of the pointer below is enough
    // to end it while its video is still playing.
    gone->SetRewardAndStartUnlock(Box(3600), DateTime::UtcNow(), 0);
    ASSERT_TRUE(gone->WatchVideo(false, "skip_timer_incentivized", [&] { ++skips; }));
    gone.reset();
    game.Run(8);
    EXPECT_EQ(skips, 0);
}

TEST(RewardUnlocker, AVideoSkipLongerThanTheRestMakesItClaimableAtOnce) {
    RewardGame game;
    // The wait of 200 seconds is shorter than the 300 a video takes off. The time shown must stop
    // at zero instead of going to minus 100.
    RewardUnlocker& unlocker = StartUnlocking(game, Box(200));
    game.SyncTime();
    ASSERT_FALSE(unlocker.CanBeClaim());
    ASSERT_TRUE(unlocker.WatchVideo(false, "skip_timer_incentivized", {}));
    game.Run(8);
    EXPECT_TRUE(unlocker.CanBeClaim());
    EXPECT_EQ(unlocker.Time2Display(), TimeSpan::Zero());
}

TEST(RewardUnlocker, ARewardWithoutTimeOrOfNoSecondsIsClaimableAtOnce) {
    RewardGame game;
    // The second box names 600 seconds but lacks the TIME flag, so its seconds do not count. In
    // both cases nothing is pending, and hard currency is not accepted even where the flag allows
    // it.
    for (const auto& box : {Box(0), Box(600, HARD_CURRENCY | VIDEO_DOUBLE_MULTIPLIER)}) {
        auto unlocker = MakeData<RewardUnlocker>();
        unlocker->SetRewardAndStartUnlock(box, DateTime::UtcNow(), 0);
        EXPECT_TRUE(unlocker->CanBeClaim()) << box->RequiredTime2UnlockInSeconds;
        EXPECT_FALSE(unlocker->CanUseHardCurrency());
    }
}

TEST(RewardUnlocker, UntilItsFirstTickALoadedUnlockerShowsTheLongestTimeAndChargesTheFullPrice) {
    RewardGame game;
    auto unlocker = MakeData<RewardUnlocker>();
    // The reward is set directly instead of through SetRewardAndStartUnlock, so the unlocker has
    // not been given any time yet.
    unlocker->Reward = Box(600, TIME | SOFT_CURRENCY | HARD_CURRENCY);
    unlocker->Reward->RequiredSoftCurrency2Unlock = 30;
    EXPECT_EQ(unlocker->Time2Display(), TimeSpan::MaxValue());
    EXPECT_FALSE(unlocker->CanBeClaim());
    // The longest TimeSpan has far more seconds than fit into 32 bits, so WholeSeconds stops at
    // the largest value instead of overflowing.
    EXPECT_EQ(RewardUnlocker::WholeSeconds(unlocker->RealPendingTime()), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(unlocker->RequiredSoftCurrency2Unlock(), 30u) << "the whole time is pending";
    // The price is that of the box's own 600 seconds, not of the endless wait shown until the
    // first tick.
    EXPECT_EQ(unlocker->RequiredHardCurrency2Unlock(), 8u);
}

TEST(RewardUnlocker, AGachaOfferIsSoldOnceAndATimedOneRunsOut) {
    RewardGame game;
    const DateTime start = game.Time().LastReceivedServerTime();
    auto offer = MakeData<GachaUnlocker>();
    // For an offer the time works the other way round: it can be claimed while its 60 seconds run
    // and no longer once they are over.
    offer->SetRewardAndStartUnlock(Box(60, TIME | HARD_CURRENCY), start, 0);
    offer->Reward->RequiredHardCurrency2Unlock = 30;
    EXPECT_FALSE(offer->Tick(true, start.AddSeconds(10)));
    EXPECT_TRUE(offer->CanBeClaim());
    EXPECT_EQ(offer->RequiredHardCurrency2Unlock(), 30u) << "at its fixed price";
    // Tick returns true when the offer changes from open to run out. One second later nothing
    // changes any more, so it returns false.
    EXPECT_TRUE(offer->Tick(false, start.AddSeconds(61))) << "it has run out";
    EXPECT_FALSE(offer->CanBeClaim());
    EXPECT_FALSE(offer->Tick(false, start.AddSeconds(62)));

    auto timeless = MakeData<GachaUnlocker>();
    // Without the TIME flag the offer has no end, and only its sale closes it.
    timeless->SetRewardAndStartUnlock(Box(0, HARD_CURRENCY), start, 0);
    ASSERT_TRUE(timeless->CanBeClaim());
    ASSERT_TRUE(timeless->Claim());
    EXPECT_FALSE(timeless->CanBeClaim());
    EXPECT_FALSE(timeless->Claim()) << "sold once";
}

}  // namespace

namespace {

/// How far a player may set the device's clock back.
const TimeSpan ClockJumpsBack[] = {TimeSpan::FromHours(1), TimeSpan::FromHours(5), TimeSpan::FromDays(3)};

}  // namespace

TEST(RewardUnlocker, AfterAClockMovedBackTheWaitShowsAtMostItsLengthAndTheChestOpensAtItsMoment) {
    RewardGame game;
    // The moments are all worked out from this one start and handed to Tick, so the game itself
    // does not need to run.
    const DateTime start = game.Time().LastReceivedServerTime();
    for (const TimeSpan jump : ClockJumpsBack) {
        SCOPED_TRACE(jump.TotalHours());
        auto unlocker = MakeData<RewardUnlocker>();
        unlocker->SetRewardAndStartUnlock(Box(600), start, 0);
        EXPECT_FALSE(unlocker->Tick(true, start));
        // Read while the whole 600 seconds are pending, to compare with the price after the clock
        // has jumped.
        const std::uint32_t wholePrice = unlocker->RequiredHardCurrency2Unlock();
        EXPECT_FALSE(unlocker->Tick(true, start.AddSeconds(100)));
        EXPECT_EQ(unlocker->Time2Display(), TimeSpan::FromSeconds(500));

        // With a jump of one hour the moment of unlocking is 500 plus 3600 seconds away. The time
        // shown and the price are held to the box's 600 seconds.
        EXPECT_FALSE(unlocker->Tick(true, start.AddSeconds(100) - jump));
        EXPECT_EQ(unlocker->Time2Display(), TimeSpan::FromSeconds(600)) << "never more than the whole wait";
        EXPECT_EQ(unlocker->RequiredHardCurrency2Unlock(), wholePrice) << "and costs what the whole wait costs";
        EXPECT_FALSE(unlocker->CanBeClaim());

        // Only the display was limited; the moment itself has not moved. It is still 600 seconds
        // after the start, so 599 is too early and 601 is late enough.
        EXPECT_FALSE(unlocker->Tick(true, start.AddSeconds(599)));
        EXPECT_FALSE(unlocker->CanBeClaim()) << "not before its moment";
        EXPECT_TRUE(unlocker->Tick(true, start.AddSeconds(601)));
        EXPECT_TRUE(unlocker->CanBeClaim()) << "once the clock is back at its moment";
    }
}
