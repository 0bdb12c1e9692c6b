/*
 * Drives the free drive's HUD and its pause popup and checks the toasts, the time scale, the
 * shortcuts of the pause record and the counter of reward boxes. The fixture passes through two
 * screens to reach the HUD, and its helpers open and close the pause. Pause, slow motion and
 * outside callers all act on one engine time scale, so several tests check who may change it and
 * when. The box tests build on the same fixture with rewards switched on. One further test needs
 * no screen and guards the names under which a notice is saved.
 */
#include "core/save/DataClass.h"
#include "core/time/TimeManagerBackendAddon.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/runtime/Time.h"
#include "game/driving/zones/G000_HUDWindowViewConfiguration.h"
#include "game/progression/rewards/RewardAddonUserData.h"
#include "game/progression/rewards/RewardBackendAddon.h"
#include "game/progression/rewards/RewardItem.h"
#include "game/screens/hud/DistanceHUDBanner.h"
#include "game/screens/hud/G000_HUDWindowViewController.h"
#include "game/screens/hud/G001_PauseWindowViewController.h"
#include "tests/game/screens/ScreensFixture.h"

namespace QOR::ZEPHON::UI::Windows {
namespace {

using namespace Engine;
using namespace RozuVeviviv;

/// The free drive's HUD over an empty world, from the zone screen.
class DriveScreens : public Testing::ScreensTest {
protected:
    // The flag goes to the base before any window opens, so the rewards are in place by the time
    // the HUD first shows.
    explicit DriveScreens(bool withRewards = false) : ScreensTest(withRewards) {
        Go("M400_GamePlay");
        Go("M401_GamePlay");
        Go("G000_HUD");
    }

    // Inside the fixture this name hides the engine's class, which is why the tests write
    // Engine::Time in full for the time scale.
    static TimeManagerBackendAddon& Time() { return *FindAddon<TimeManagerBackendAddon>(); }
    G000_HUDWindowViewController& Hud() { return View<G000_HUDWindowViewController>("G000_HUD"); }
    void Pause(std::shared_ptr<G001_PauseWindowViewConfiguration> record = nullptr) { Go("G001_Pause", record); }
    void Resume() {
        Windows().ClosePopup(Cfg("G001_Pause"));
        Rest();
    }
};

TEST_F(DriveScreens, TheHudShowsTheToastsThatItsRecordAsksFor) {
    ASSERT_EQ(Windows().CurrentWindow()->Cfg(), Cfg("G000_HUD"));
    // Puts the three toasts into one string, so each check also proves that the other two are
    // hidden: "-W-" is the car class warning alone.
    const auto shown = [this] {
        return fmt::format("{}{}{}", Hud().ChallengeToast->IsActiveSelf() ? 'C' : '-',
                           Hud().CarClassWarningToast->IsActiveSelf() ? 'W' : '-',
                           Hud().Go2GarageToast->IsActiveSelf() ? 'G' : '-');
    };
    EXPECT_EQ(shown(), "---");
    auto record = std::make_shared<G000_HUDWindowViewConfiguration>();
    record->ShowCarClassWarningToast = true;
    Windows().NavigateTo(Cfg("G000_HUD"), record, true);
    Rest();
    EXPECT_EQ(shown(), "-W-");
    // The record is used again, so its flags have to be cleared first. Otherwise the warning would
    // come back together with the garage toast.
    record->Clean();
    record->ShowGo2GarageToast = true;
    Windows().NavigateTo(Cfg("G000_HUD"), record, true);
    Rest();
    EXPECT_EQ(shown(), "--G");
    record->Clean();
    Windows().NavigateTo(Cfg("G000_HUD"), record, true);
    Rest();
    EXPECT_EQ(shown(), "---");

    Hud().ShowToasts = false;
    record->ShowGo2GarageToast = true;
    Windows().NavigateTo(Cfg("G000_HUD"), record, true);
    Rest();
    EXPECT_EQ(shown(), "---") << "a HUD without toasts shows none";
}

// The popup may lift only a pause that it made. In the second half the game is paused before the
// popup opens, so closing it leaves the scale at 0 until ResumeGame is called.
TEST_F(DriveScreens, ThePauseStopsTheGameAndEndsOnlyItsOwnPause) {
    Pause();
    EXPECT_EQ(Windows().CurrentPopup()->Cfg(), Cfg("G001_Pause"));
    EXPECT_TRUE(Time().IsPaused());
    EXPECT_EQ(Engine::Time::TimeScale(), 0.f);
    Resume();
    EXPECT_FALSE(Time().IsPaused());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.f);

    // A pause that someone else made outlasts the popup.
    Time().PauseGame();
    Pause();
    Resume();
    EXPECT_TRUE(Time().IsPaused());
    EXPECT_EQ(Engine::Time::TimeScale(), 0.f);
    Time().ResumeGame(false);
    EXPECT_FALSE(Time().IsPaused());
}

// The scale goes from 0.2 to 0 with the pause. Starting or stopping slow motion must not touch it
// then, and the resume gives 1 and not the 0.2 from before.
TEST_F(DriveScreens, SlowMotionGivesWayToAPause) {
    Hud().SlowMoveStart();
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.2f);
    Pause();
    EXPECT_EQ(Engine::Time::TimeScale(), 0.f);
    Hud().SlowMoveStart();
    Hud().SlowMoveStop();
    EXPECT_EQ(Engine::Time::TimeScale(), 0.f) << "neither end of slow motion lifts the pause";
    Resume();
    EXPECT_EQ(Engine::Time::TimeScale(), 1.f) << "slow motion ends with the pause";
}

TEST_F(DriveScreens, ItsCarButtonsDoNothingWithoutACar) {
    // The world of this drive has no car, no car loader and no driving camera.
    EXPECT_NO_THROW(Hud().RepairCar());
    EXPECT_NO_THROW(Hud().ChangeCamera());
    Rest();
    EXPECT_EQ(Windows().CurrentWindow()->Cfg(), Cfg("G000_HUD"));
}

TEST_F(DriveScreens, APauseRecordGoesToTheGarageBeforeTheInventory) {
    auto record = std::make_shared<G001_PauseWindowViewConfiguration>();
    // Both shortcuts are set, so the popup that opens shows which one is looked at first.
    record->AutoGo2Garage = record->AutoOpenInventory = true;
    Go("test/pause", record);
    EXPECT_EQ(Windows().CurrentPopup()->Cfg(), Cfg("AppExit")) << "the garage button was pressed";
    // Home takes the loading window away only when its record asks for it, so the garage button's
    // record must have this set.
    EXPECT_TRUE(View<G001_PauseWindowViewController>("test/pause").Go2GarageConfiguration->HideLoading);
    Windows().ClosePopup(Cfg("AppExit"));
    Windows().ClosePopup(Cfg("test/pause"));
    Rest();
    ASSERT_FALSE(Windows().CurrentPopup());

    // The inventory opens over the pause, although the pause was still on its way in.
    record->AutoGo2Garage = false;
    Go("test/pause", record);
    EXPECT_EQ(Windows().CurrentPopup()->Cfg(), Cfg("P001_Settings"));
    // Two popups are open, the pause below and the settings above, so the shortcut adds to the
    // pause and does not replace it.
    EXPECT_EQ(Windows().PopupStack().size(), 2u);
}

// These strings and numbers are part of the save format. Renaming the token or the property would
// leave notices in existing saves unfound.
TEST(ObtainedCarNotice, IsStoredUnderTheTokenAndKeyThatSavedGamesUse) {
    const DataClassAttribute& saved = DataClass<Notifications::N000_ObtainedCarNotificationData>::FindClassData();
    EXPECT_EQ(saved.TokenText, "Brixtor Obtained Car Notification Data");
    EXPECT_EQ(saved.AddedOnVersion, 3u);
    EXPECT_EQ(saved.CurrentVersion, 0u);
    ASSERT_FALSE(saved.OwnProperties.empty());
    EXPECT_EQ(saved.OwnProperties.front()->Name, "Obtained Car");
}

/// The HUD with the reward boxes of the game.
class BoxCounter : public DriveScreens {
protected:
    BoxCounter() : DriveScreens(true) {}

    /// A box found in the world at that point, and taken.
    static bool PickUp(int point) {
        // The box has to be registered at the spawn point before it can be taken from there, and
        // the result tells whether the inventory accepted it. Callers use a new point for each
        // box.
        auto& rewards = *CurrentAddonUserData<RewardAddonUserData>(RewardBackendAddon::ADDON_TOKEN);
        auto coins = MakeData<RewardItemSoftCurrency>();
        coins->Quantity = 10;
        coins->RequiredTime2UnlockInSeconds = 600;
        rewards.AddWorldRewardForSpawnPoint(point, coins);
        return FindAddon<RewardBackendAddon>()->AddReward2InventoryFromWorld(point, coins);
    }
    std::string Count() { return Hud().RewardNotificationCountLabel->text; }
};

TEST_F(BoxCounter, CountsTheBoxesHeldAndSaysWhenThereIsNoRoom) {
    // The limit is read from the config, so the test follows a change of balance. With a limit of
    // 4 the label would read 1, 2, 3 and then Full: the last box that fits already shows the word
    // instead of its number.
    const int most =
        FindAddon<RewardBackendAddon>()->GetAddonConfig<RewardBackendAddonConfig>().MaxAllowedQueueAndUnlocks;
    EXPECT_EQ(Count(), "0");
    for (int held = 1; held < most; ++held) {
        ASSERT_TRUE(PickUp(300 + held));
        EXPECT_EQ(Count(), std::to_string(held));
    }
    ASSERT_TRUE(PickUp(300 + most));
    EXPECT_EQ(Count(), "Full");
    // Hidden, the HUD no longer listens; back, it counts again.
    Pause();
    Resume();
    EXPECT_EQ(Count(), "Full");
}

}  // namespace
}  // namespace QOR::ZEPHON::UI::Windows
