#pragma once

#include "core/save/DataClass.h"
#include "engine/runtime/Task.h"

#include <functional>
#include <memory>

namespace QOR::ZEPHON {

/// One first-time hint: how often it is to be shown, for how long, and how often it has been.
class ZEPHONFTUEAction : public std::enable_shared_from_this<ZEPHONFTUEAction> {
public:
    int NumberOfTimesTriggered = 0;

    ZEPHONFTUEAction(int numberOfTimes2Trigger, int autoHideInSeconds, int numberOfTimesTriggered)
        : NumberOfTimesTriggered(numberOfTimesTriggered), m_numberOfTimes2Trigger(numberOfTimes2Trigger),
          m_autoHideInSeconds(autoHideInSeconds) {}

    bool ActionIsDone() const { return NumberOfTimesTriggered >= m_numberOfTimes2Trigger; }
    int NumberOfTimes2Trigger() const { return m_numberOfTimes2Trigger; }
    int AutoHideInSeconds() const { return m_autoHideInSeconds; }

    /// Shows the hint once, unless it is done: counts the showing at once, runs `callback` after the display time
    /// (real time when `useUnscaleTime`, else game time) and saves. The action keeps itself alive until it ends.
    Engine::Task Trigger(std::function<void()> callback, bool useUnscaleTime);
    /// Marks the hint done for good, and saves.
    Engine::Task Discard();

private:
    int m_numberOfTimes2Trigger;
    int m_autoHideInSeconds;  ///< 0 or less: no wait.
};

/// How often each first-time hint has been shown. Reading a count replaces the hint's action, so fetch an action
/// again after a load.
class ZEPHONFTUE : public RozuVeviviv::DataContainer {
public:
    using Action = std::shared_ptr<ZEPHONFTUEAction>;

    Action Need2Show_C03_Upgrade_Panel;
    Action Need2Show_B01_Rewards_Panel;
    Action Need2Show_B01_QueueOpenOfBox_Arrow;
    Action Need2Show_B02_CanPurchaseSecondCar_ScrollArrow;
    Action Need2Show_B02_CanPurchaseSecondCar_BlueprintArrow;
    Action Need2Show_C03_ShouldUpgradeCar_SpeedArrow;
    Action Need2Show_C03_ShouldUpgradeCar_BrakeArrow;
    Action Need2Show_C03_ShouldUpgradeCar_ControlArrow;
    Action Need2Show_C06_Welcome_PopUp;
    Action Need2Show_C06_RewardArrow;
    Action Need2Show_C06_CanPurchaseSecondCar_Panel;
    Action Need2Show_C06_CanOpenBoxToast;

    ZEPHONFTUE();

    /// What a save from before the hints had their own record knew: the boxes collected.
    void UpgradeData_01(int numberOfCollectedBoxes);

    static void DeclareData(RozuVeviviv::DataClass<ZEPHONFTUE>& saved);
};

}  // namespace QOR::ZEPHON
