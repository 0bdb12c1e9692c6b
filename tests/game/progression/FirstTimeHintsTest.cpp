/*
 * Drives first-time hints through a whole test game, because a hint's count lives in the current
 * save slot and its callback in a task timed by the game. Trigger() starts that task, and the test
 * then moves the game on with Run() or Settle(). Callbacks and saves leave notes in a log that
 * Take() reads and empties, so a check sees what came since the last one. Persistence is checked
 * by saving, restarting and fetching the hint again.
 */
#include "engine/runtime/Time.h"
#include "game/progression/save/ZEPHONUser.h"
#include "tests/fixtures/TestGame.h"

namespace FirstTimeHintsTest {

using namespace QOR::ZEPHON;
using namespace RozuVeviviv;
using namespace Testing;

class FirstTimeHints : public testing::Test {
protected:
    ZEPHONFTUE& Hints() { return *game.User<ZEPHONUser>().CurrentSlot()->FTUEData; }

    /// Shows the hint as a screen does, and tells what happened.
    void Trigger(const ZEPHONFTUE::Action& hint, bool withCallback, bool unscaled = false) {
        std::function<void()> callback;
        if (withCallback)
            callback = [this] { log.Note("callback"); };
        game.App().StartTask(hint->Trigger(callback, unscaled));
    }

    // Built before the log and destroyed after it, because the log watches this game's events. The
    // user class named here is the one Hints() asks for.
    TestGame game{{.fields = {{"UserDataClassName", "QOR.ZEPHON.ZEPHONUser"},
                              {"AppDataClassName", "QOR.ZEPHON.ZEPHONAppConfig"}}}};
    EventLog log;
};

TEST_F(FirstTimeHints, TheToastShowsThreeTimesAndThenNeverAgain) {
    log.Watch("saved", game.App().OnGameSavedEvent);
    const auto toast = Hints().Need2Show_C06_CanOpenBoxToast;
    for (int showing = 1; showing <= 4; ++showing) {
        SCOPED_TRACE(showing);
        Trigger(toast, true);
        game.Run(10.5);
        game.Settle();
        const std::vector<std::string> shown = {"callback", "saved True"};
        // The order counts: the callback must come before the save. In the fourth round the count
        // already stands at 3, so neither is expected.
        EXPECT_EQ(log.Take(), showing <= 3 ? shown : std::vector<std::string>());
        EXPECT_EQ(toast->NumberOfTimesTriggered, std::min(showing, 3));
        EXPECT_EQ(toast->ActionIsDone(), showing >= 3);
    }
}

TEST_F(FirstTimeHints, AHintCountsAtOnceAndItsCallbackWaitsForGameTime) {
    const auto arrow = Hints().Need2Show_C06_RewardArrow;  // shown for 10 seconds
    Engine::Time::SetTimeScale(0.f);
    Trigger(arrow, true);
    game.Run(0.1);
    EXPECT_EQ(arrow->NumberOfTimesTriggered, 1);
    // Twice the hint's length goes by while game time stands still, so a callback timed on real
    // time would show up here.
    game.Run(20.0);
    EXPECT_THAT(log.Take(), testing::IsEmpty()) << "paused";
    Engine::Time::SetTimeScale(1.f);
    game.Run(9.5);
    EXPECT_THAT(log.Take(), testing::IsEmpty());
    game.Run(1.0);
    EXPECT_THAT(log.Take(), testing::ElementsAre("callback"));

    const auto welcome = Hints().Need2Show_C06_Welcome_PopUp;  // 5 seconds, on real time
    Engine::Time::SetTimeScale(0.f);
    Trigger(welcome, true, true);
    game.Run(5.5);
    Engine::Time::SetTimeScale(1.f);
    EXPECT_THAT(log.Take(), testing::ElementsAre("callback"));
}

TEST_F(FirstTimeHints, WithoutACallbackAShowingStillCountsAndIsSaved) {
    const auto panel = Hints().Need2Show_C03_Upgrade_Panel;
    Trigger(panel, false);
    game.Settle();
    EXPECT_TRUE(panel->ActionIsDone());
    ASSERT_TRUE(game.Save());
    game.Restart();
    // Fetched anew, because `panel` was taken from the user before the restart.
    EXPECT_EQ(Hints().Need2Show_C03_Upgrade_Panel->NumberOfTimesTriggered, 1);
    EXPECT_FALSE(Hints().Need2Show_B01_Rewards_Panel->ActionIsDone());
}

TEST_F(FirstTimeHints, ADiscardedHintIsDoneForGood) {
    const auto toast = Hints().Need2Show_C06_CanOpenBoxToast;
    game.App().StartTask(toast->Discard());
    game.Settle();
    // Discarding leaves 4, one more than the 3 showings after which this toast is done.
    EXPECT_EQ(toast->NumberOfTimesTriggered, 4);
    ASSERT_TRUE(game.Save());
    EXPECT_TRUE(
        game.Restart().User<ZEPHONUser>().CurrentSlot()->FTUEData->Need2Show_C06_CanOpenBoxToast->ActionIsDone());
}

TEST_F(FirstTimeHints, TheBoxesOfAnOlderSaveCountAsShowingsOfBothPanels) {
    Hints().UpgradeData_01(2);
    EXPECT_EQ(Hints().Need2Show_B01_Rewards_Panel->NumberOfTimesTriggered, 2);
    EXPECT_EQ(Hints().Need2Show_C03_Upgrade_Panel->NumberOfTimesTriggered, 2);
    EXPECT_EQ(Hints().Need2Show_C06_RewardArrow->NumberOfTimesTriggered, 0);
}

}  // namespace FirstTimeHintsTest
