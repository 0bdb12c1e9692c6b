/*
 * Drives the player's reward data through a running game: a box goes from a spawn point in the
 * world to an inventory slot, then to an unlocker, and is claimed there. Cooldowns, the daily
 * video allowance and bought crates are kept in the same user data and are tested beside the
 * boxes. A test that cares about persistence calls Save and Restart, then asks the game for its
 * rewards again instead of using what it held before. Times are passed in by hand where waiting
 * for them would take a day.
 */
#include "game/progression/rewards/ZEPHONRewardItems.h"
#include "tests/game/progression/RewardGame.h"

namespace {

using namespace RozuVeviviv;
using namespace Testing;
using Engine::DateTime;
using Engine::TimeSpan;

// The quantity doubles as a label that tells boxes apart after a load, when addresses no longer
// can. With seconds = 0 the box has no waiting time and can be claimed as soon as its unlock has
// started.
std::shared_ptr<RewardItem> Coins(std::uint32_t quantity, int seconds = 600) {
    auto coins = MakeData<RewardItemSoftCurrency>();
    coins->Quantity = quantity;
    coins->RequiredTime2UnlockInSeconds = seconds;
    return coins;
}

/// Puts the box into the world at `point` and picks it up, as the box object would.
bool PickUp(RewardAddonUserData& rewards, int point, const std::shared_ptr<RewardItem>& box) {
    // The box has to lie at the point before it can be taken. If the inventory refuses it, the
    // first step is not undone and the box stays in the world, which the next test relies on for
    // point 105.
    return rewards.AddWorldRewardForSpawnPoint(point, box) && rewards.AddReward2InventoryFromWorld(point, box);
}

TEST(RewardUserData, APickUpTakesTheFirstSlotThatIsNeitherFullNorReservedAndKeepsTheStoredBox) {
    RewardGame game;
    RewardAddonUserData& rewards = game.Rewards();
    const auto a = Coins(1), b = Coins(2, 0), c = Coins(3), d = Coins(4);
    ASSERT_TRUE(PickUp(rewards, 101, a));
    ASSERT_TRUE(PickUp(rewards, 102, b));
    // This empties slot 1 but keeps it for the running unlock. With a in slot 0, the next box
    // therefore skips slot 1 and lands in slot 2.
    ASSERT_TRUE(rewards.Start2UnlockFromInventory(1, DateTime::UtcNow()));
    ASSERT_TRUE(PickUp(rewards, 103, c));
    EXPECT_EQ(rewards.GetRewardFromInventoryAt(2).get(), c.get()) << "slot 1 is reserved for its unlocker";

    ASSERT_TRUE(rewards.AddWorldRewardForSpawnPoint(104, d));
    // Equal in content to d but another object, so that comparing addresses shows which of the two
    // was stored.
    const auto staleCopy = Coins(4);
    ASSERT_TRUE(rewards.AddReward2InventoryFromWorld(104, staleCopy));
    EXPECT_EQ(rewards.GetRewardFromInventoryAt(3).get(), d.get())
        << "the box kept for the point, not the one handed in";
    const auto e = Coins(5);
    EXPECT_FALSE(PickUp(rewards, 105, e)) << "every slot is full or reserved";
    EXPECT_TRUE(rewards.WorldHaveRewardForSpawnPoint(105));

    // Possible at once, because b was made with a waiting time of 0.
    ASSERT_TRUE(rewards.ClaimRewardFromUnlocker(rewards.GetRewardUnlockerAt(0).get()));
    EXPECT_TRUE(rewards.AddReward2InventoryFromWorld(105, e));
    EXPECT_EQ(rewards.GetRewardFromInventoryAt(1).get(), e.get()) << "the claim released the reserved slot";
    // a, e, c and d fill slots 0 to 3; b has been claimed and no longer counts.
    EXPECT_EQ(rewards.PendingRewardCount(), 4);
    EXPECT_EQ(rewards.ProcessingUnlockCount(), 0);
}

TEST(RewardUserData, ASaveWithMoreSlotsThanConfiguredLosesItsEmptySlotsFirst) {
    RewardGame game;
    RewardAddonUserData& rewards = game.Rewards();
    // Widens the inventory to six slots, so that the save holds more than the four that the
    // configuration gives after the restart.
    rewards.CheckIntegrity(6, 1, nullptr);
    std::vector<std::shared_ptr<RewardItem>> boxes;
    for (int i = 0; i < 6; ++i) {
        boxes.push_back(Coins(i));
        ASSERT_TRUE(PickUp(rewards, 110 + i, boxes.back()));
    }
    // Leaves a gap in the middle. A second drop finds the slot empty and reports false.
    ASSERT_TRUE(rewards.DropRewardFromInventoryAt(1));
    EXPECT_FALSE(rewards.DropRewardFromInventoryAt(1));
    ASSERT_TRUE(game.Save());

    game.Restart();
    // 99 marks an empty slot; the boxes themselves carry 0 to 5.
    std::vector<std::uint32_t> quantities;
    for (const auto& slot : game.Rewards().RewardInventorySlots())
        quantities.push_back(slot ? dynamic_cast<RewardItemFixQuantity&>(*slot).Quantity : 99);
    // Six slots must become four. The empty slot 1 goes first, which leaves 0, 2, 3, 4, 5; that is
    // still one too many, so the last box is lost as well.
    EXPECT_THAT(quantities, testing::ElementsAre(0, 2, 3, 4));
}

TEST(RewardUserData, ABoxAtASpawnPointThatTheBalanceDataRetiresIsGoneAfterLoading) {
    bool retired = false;
    // The flag is captured by reference, so the tables made for the restart can differ from those
    // of the first start, when both points are still in use.
    RewardGame game([&retired](RewardGame::Tables& tables) {
        if (retired)
            tables.RewardClusters[1]->Groups[0]->DeprecatedSpawnPoints = {50};
    });
    ASSERT_TRUE(game.Rewards().AddWorldRewardForSpawnPoint(50, Coins(1)));
    ASSERT_TRUE(game.Rewards().AddWorldRewardForSpawnPoint(51, Coins(1)));
    ASSERT_TRUE(game.Save());
    retired = true;
    game.Restart();
    EXPECT_FALSE(game.Rewards().WorldHaveRewardForSpawnPoint(50));
    EXPECT_TRUE(game.Rewards().WorldHaveRewardForSpawnPoint(51));
}

TEST(RewardUserData, CooldownsRunOnTheDevicesClockAndTheVideoAllowanceRefillsOncePerPeriod) {
    RewardGame game;
    RewardAddonUserData& rewards = game.Rewards();
    EXPECT_EQ(rewards.GetCooldown("never set"), 0.);
    rewards.SetCooldown("soon", 10);
    EXPECT_NEAR(rewards.GetCooldown("soon"), 10., 0.1);
    game.Run(20);
    // A cooldown that has run out reads below zero, while a name that was never set reads exactly
    // 0. A check for "over" has to accept both.
    EXPECT_LT(rewards.GetCooldown("soon"), 0.);

    EXPECT_EQ(rewards.DailyVideoCount(), 5) << "the first confirmed time fills the allowance";
    ASSERT_TRUE(rewards.ConsumeDailyVideo());
    game.Run(5);
    game.SyncTime();
    EXPECT_EQ(rewards.DailyVideoCount(), 4) << "refilled only once a day";
    const DateTime filled = rewards.DailyVideoDate();
    rewards.TickVideoLimitTime(filled + TimeSpan::FromHours(23), TimeSpan::FromHours(24), 5);
    EXPECT_EQ(rewards.DailyVideoCount(), 4);
    // 25 hours are more than the 24-hour period, so the allowance is filled up to 5, not raised by
    // 5; 23 hours were too few.
    rewards.TickVideoLimitTime(filled + TimeSpan::FromHours(25), TimeSpan::FromHours(24), 5);
    EXPECT_EQ(rewards.DailyVideoCount(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(rewards.ConsumeDailyVideo());
    EXPECT_FALSE(rewards.ConsumeDailyVideo());
    EXPECT_FALSE(rewards.CanUseDailyVideo());
}

TEST(RewardUserData, AfterAClockMovedBackTheVideoAllowanceIsNotRefilledAndWaitsAtMostADayFromThen) {
    RewardGame game;
    RewardAddonUserData& rewards = game.Rewards();
    const TimeSpan day = TimeSpan::FromHours(24);
    for (const TimeSpan jump : {TimeSpan::FromHours(1), TimeSpan::FromHours(5), TimeSpan::FromDays(3)}) {
        SCOPED_TRACE(jump.TotalHours());
        const DateTime filled = rewards.DailyVideoDate();
        ASSERT_TRUE(rewards.ConsumeDailyVideo());
        const int left = rewards.DailyVideoCount();

        const DateTime back = filled - jump;
        // This tick must also move the start of the period back to the earlier time. With a jump
        // of three days, back + 25 hours is still 47 hours before the old date, so counting from
        // that date would hold the refill up for days.
        rewards.TickVideoLimitTime(back, day, 5);
        EXPECT_EQ(rewards.DailyVideoCount(), left) << "not refilled for free";
        rewards.TickVideoLimitTime(back + TimeSpan::FromHours(23), day, 5);
        EXPECT_EQ(rewards.DailyVideoCount(), left);
        rewards.TickVideoLimitTime(back + TimeSpan::FromHours(25), day, 5);
        EXPECT_EQ(rewards.DailyVideoCount(), 5) << "a whole day after the clock moved back";
    }
}

TEST(RewardUserData, ABoughtCrateWaitsToBeOpenedAcrossARestartAndIsOpenedOnce) {
    RewardGame game;
    const std::string blueprints = "BluePrint SC01_MAXI5";
    const std::uint32_t hard = game.Amount("Hard");
    const auto offer = game.Rewards().GachaInventory().at(0);
    ASSERT_TRUE(offer->CanBeClaim());
    ASSERT_TRUE(game.Wallet().SpendOfCurrency("Hard", offer->RequiredHardCurrency2Unlock()));
    // Paying and noting the purchase are separate steps. The pending entry is what carries the
    // crate through the save until it is opened.
    game.Rewards().AddPending2ClaimReward(offer->Reward, false);
    ASSERT_TRUE(game.Save());

    game.Restart();
    const auto waiting = game.Rewards().GachaInventory().at(0);
    EXPECT_TRUE(game.Rewards().HasPending2ClaimReward(waiting->Reward.get())) << "not on sale again";
    ASSERT_TRUE(game.Rewards().ClaimGachaFromUnlocker(waiting.get()));
    EXPECT_EQ(game.Amount(blueprints), 6u);
    EXPECT_EQ(game.Rewards().Pending2ClaimRewardCount(), 0);
    EXPECT_FALSE(game.Rewards().ClaimGachaFromUnlocker(waiting.get())) << "opened once";
    // No Save is called after the claim; the amounts read after the restart show that it was kept
    // all the same.
    game.Settle();

    game.Restart();
    EXPECT_EQ(game.Amount(blueprints), 6u);
    // The price of 30 was paid once: neither opening the crate nor loading charges it again.
    EXPECT_EQ(game.Amount("Hard"), hard - 30);
    EXPECT_EQ(game.Rewards().Pending2ClaimRewardCount(), 0);
    ASSERT_EQ(game.Rewards().GachaInventory().size(), 1u);
    EXPECT_FALSE(game.Rewards().HasPending2ClaimReward(game.Rewards().GachaInventory()[0]->Reward.get()))
        << "the fresh offer is for sale";
}

}  // namespace
