/*
 * Tracks how often each first-time hint has been shown, and saves the counts. One table ties every
 * hint to its member, save key, limit and display time; the constructor, the save declaration and
 * the upgrade all build actions from it through SetCount. Only the count is saved, so limits and
 * times come from the table after a load.
 */
#include "game/progression/save/ZEPHONFTUE.h"

#include "core/app/GameApp.h"

namespace QOR::ZEPHON {

using namespace RozuVeviviv;

namespace {

/// The fixed part of each hint: how often it shows and for how many seconds.
struct HintRule {
    ZEPHONFTUE::Action ZEPHONFTUE::* action;
    const char* key;
    int times2Trigger;
    int autoHideSeconds;
};

// Position matters for the first two rows, because UpgradeData_01 picks them by index.
constexpr HintRule Hints[] = {
    {&ZEPHONFTUE::Need2Show_C03_Upgrade_Panel, "Need to Show C03 Upgrade Panel", 1, -1},
    {&ZEPHONFTUE::Need2Show_B01_Rewards_Panel, "Need to show B01 Rewards Panel", 1, -1},
    {&ZEPHONFTUE::Need2Show_B01_QueueOpenOfBox_Arrow, "Need to show B01 Queue Open of Box Arrow", 1, 5},
    {&ZEPHONFTUE::Need2Show_B02_CanPurchaseSecondCar_ScrollArrow,
     "Need to show C02 Can Purchase Second Car Scroll Arrow", 1, -1},
    {&ZEPHONFTUE::Need2Show_B02_CanPurchaseSecondCar_BlueprintArrow,
     "Need to show C02 Can Purchase Second Car Purchase With Blueprint Allow", 1, -1},
    {&ZEPHONFTUE::Need2Show_C03_ShouldUpgradeCar_SpeedArrow, "Need to show C03 Upgrade Panel Speed Arrow", 1, -1},
    {&ZEPHONFTUE::Need2Show_C03_ShouldUpgradeCar_BrakeArrow, "Need to show C03 Upgrade Panel Brake Arrow", 1, -1},
    {&ZEPHONFTUE::Need2Show_C03_ShouldUpgradeCar_ControlArrow, "Need to show C03 Upgrade Panel Control Arrow", 1, -1},
    {&ZEPHONFTUE::Need2Show_C06_Welcome_PopUp, "Need to show Welcome to Action Phase PopUp", 1, 5},
    {&ZEPHONFTUE::Need2Show_C06_RewardArrow, "Need to show Action Phase Reward arrow", 1, 10},
    {&ZEPHONFTUE::Need2Show_C06_CanPurchaseSecondCar_Panel, "Need to show Can Purchase Second Car", 1, 10},
    {&ZEPHONFTUE::Need2Show_C06_CanOpenBoxToast, "Need to show Can Open Box Toast", 3, 10},
};

void SetCount(ZEPHONFTUE& ftue, const HintRule& hint, int count) {
    // The member access binds before the pointer-to-member operator, so this assigns the ftue
    // member that the rule names.
    ftue.*hint.action = std::make_shared<ZEPHONFTUEAction>(hint.times2Trigger, hint.autoHideSeconds, count);
}

/// One frame when the application is busy and refuses the request.
Engine::Task SaveAndWait() {
    Engine::TaskHandle request;
    if (const auto app = GameApp::ValidInstance())
        request = app->RequestSaveGame();
    co_await request;
}

}  // namespace

Engine::Task ZEPHONFTUEAction::Trigger(std::function<void()> callback, bool useUnscaleTime) {
    if (ActionIsDone())
        co_return;
    // SetCount may replace the owner's pointer during a wait; this copy keeps the action alive
    // until the coroutine ends.
    const auto self = shared_from_this();
    // Counting before the wait stops a second call from showing a one-time hint again while the
    // first is still waiting. With a limit of 3, counts 0, 1 and 2 pass the check above and 3 does
    // not.
    ++NumberOfTimesTriggered;
    if (callback) {
        if (m_autoHideInSeconds > 0) {
            if (useUnscaleTime)
                co_await Engine::WaitRealSeconds(m_autoHideInSeconds);
            else
                co_await Engine::WaitSeconds(m_autoHideInSeconds);
        }
        callback();
    }
    co_await SaveAndWait();
}

Engine::Task ZEPHONFTUEAction::Discard() {
    const auto self = shared_from_this();
    // One above the limit, so ActionIsDone() holds whatever the count was: a limit of 3 gives 4.
    NumberOfTimesTriggered = m_numberOfTimes2Trigger + 1;
    co_await SaveAndWait();
}

// Fills every action, so the save getters can dereference them without a null check.
ZEPHONFTUE::ZEPHONFTUE() {
    for (const HintRule& hint : Hints)
        SetCount(*this, hint, 0);
}

void ZEPHONFTUE::UpgradeData_01(int numberOfCollectedBoxes) {
    // Both panels have a limit of 1: with 0 boxes they are still due, with 2 they count as done.
    SetCount(*this, Hints[1], numberOfCollectedBoxes);
    SetCount(*this, Hints[0], numberOfCollectedBoxes);
}

void ZEPHONFTUE::DeclareData(DataClass<ZEPHONFTUE>& saved) {
    saved.Extends<DataContainer>("Brixtor FTUE Data", 1, 0);
    // The lambdas keep references to the table rows, which is sound because the table has static
    // lifetime.
    for (const HintRule& hint : Hints)
        saved.Property(
            hint.key, [&hint](ZEPHONFTUE& ftue) { return (ftue.*hint.action)->NumberOfTimesTriggered; },
            [&hint](ZEPHONFTUE& ftue, int count) { SetCount(ftue, hint, count); }, 0);
}

}  // namespace QOR::ZEPHON
