/*
 * Runs the driving screen: it shows the toasts its configuration asks for, keeps the chest counter
 * up to date and passes button presses to the camera, the car and the time scale. OnInitialize
 * fetches the reward data, OnShow attaches to the reward events and OnHide detaches, with
 * m_rewardConfig deciding whether the reward part runs at all. The car controller and camera live
 * in a scene that loads on its own schedule, so they are searched for again while either is
 * missing.
 */
#include "game/screens/hud/G000_HUDWindowViewController.h"

#include "core/time/TimeManagerBackendAddon.h"
#include "engine/canvas/Text.h"
#include "engine/render/Material.h"
#include "engine/runtime/Time.h"
#include "game/driving/camera/VCT_Camera.h"
#include "game/driving/car/VCT_CarControllerV3.h"
#include "game/driving/car/VCT_Dashboard.h"
#include "game/driving/effects/Qor_Tween.h"
#include "game/driving/zones/G000_HUDWindowViewConfiguration.h"
#include "game/progression/rewards/RewardAddonUserData.h"
#include "game/progression/rewards/RewardBackendAddon.h"
#include "game/screens/GameData.h"
#include "game/screens/challenges/ChallengeToast.h"

namespace QOR::ZEPHON::UI::Windows {

using namespace RozuVeviviv;

namespace {

// Without a time manager the game counts as running.
bool GameIsPaused() {
    const auto time = FindAddon<TimeManagerBackendAddon>();
    return time && time->IsPaused();
}

void Show(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

}  // namespace

void G000_HUDWindowViewController::OnInitialize() {
    NavigationWindowViewController::OnInitialize();
    // Leaving here keeps the reward members null, which turns off the event listeners and the
    // chest refreshes in the methods below.
    if (!ShowInventory || !GameApp::IsInstanceValid())
        return;
    m_rewardAddon = FindAddon<RewardBackendAddon>();
    // A plain pointer to a configuration that the addon hands out by reference; it is not owned
    // here and is cleared together with the addon in OnTerminate.
    m_rewardConfig = m_rewardAddon ? &m_rewardAddon->GetAddonConfig<RewardBackendAddonConfig>() : nullptr;
    m_rewardData = CurrentAddonUserData<RewardAddonUserData>(RewardBackendAddon::ADDON_TOKEN);
    m_theSlot = CurrentSlot();
}

void G000_HUDWindowViewController::OnTerminate() {
    m_rewardAddon = nullptr;
    m_rewardConfig = nullptr;
    m_rewardData = nullptr;
    m_theSlot = nullptr;
    m_VCTCamera = nullptr;
    m_carController = nullptr;
    NavigationWindowViewController::OnTerminate();
}

void G000_HUDWindowViewController::DynamicConfigure() {
    NavigationWindowViewController::DynamicConfigure();
    const auto record = ConfigurationAs<G000_HUDWindowViewConfiguration>();
    // A configuration of the wrong type is an error, but having none is allowed and leaves the
    // toasts hidden.
    if (Configuration && !record)
        throw std::invalid_argument("The HUD takes a G000_HUDWindowViewConfiguration");
    // The toasts are switched on or off each time, so one left over from an earlier configuration
    // disappears.
    const bool offersChallenge = ShowToasts && record && record->Challenge2Load;
    Show(ChallengeToast, offersChallenge);
    if (offersChallenge)
        if (const auto toast = ChallengeToast->GetComponent<UI::Components::ChallengeToast>())
            toast->SetChallenge(record->Challenge2Load);
    Show(CarClassWarningToast, ShowToasts && record && record->ShowCarClassWarningToast);
    Show(Go2GarageToast, ShowToasts && record && record->ShowGo2GarageToast);
}

void G000_HUDWindowViewController::OnShow() {
    NavigationWindowViewController::OnShow();
    FindDrive();
    if (!m_rewardConfig)
        return;
    m_rewardConfig->OnPickUpEvent.AddUniqueListener(this, &G000_HUDWindowViewController::OnPickUp);
    m_rewardConfig->OnPickUpEvent.AddUniqueListener(this, &G000_HUDWindowViewController::OnChestAdded);
    m_rewardConfig->OnClaimUnlockEvent.AddUniqueListener(this, &G000_HUDWindowViewController::OnChestRemoved);
    m_rewardConfig->OnStartUnlockEvent.AddUniqueListener(this, &G000_HUDWindowViewController::UpdateRewardNotification);
    UpdateRewardNotification();
}

void G000_HUDWindowViewController::OnForeground() {
    NavigationWindowViewController::OnForeground();
    // The car or the scene may have arrived while another window was on top. The listeners from
    // OnShow are still attached, so only the display is refreshed.
    FindDrive();
    if (m_rewardConfig)
        UpdateRewardNotification();
}

void G000_HUDWindowViewController::OnHide() {
    if (m_rewardConfig) {
        // Removes by owner, which covers both listeners that OnShow put on this event.
        m_rewardConfig->OnPickUpEvent.RemoveListeners(this);
        m_rewardConfig->OnClaimUnlockEvent.RemoveListeners(this);
        m_rewardConfig->OnStartUnlockEvent.RemoveListeners(this);
    }
    NavigationWindowViewController::OnHide();
}

// With a limit of 4, three chests show "3" and opacity 1, while four show the translated "full"
// text and opacity 0. The materials are shared objects, so whatever else draws with them changes
// too. Without reward data the count is 0.
int G000_HUDWindowViewController::RefreshCount() {
    const int count = m_rewardData ? m_rewardData->CurrentRewardCount() : 0;
    const bool full = m_rewardConfig && count >= m_rewardConfig->MaxAllowedQueueAndUnlocks;
    for (const std::shared_ptr<Engine::Material>& material : BoxMaterials)
        if (material)
            material->SetFloat("_Opacity", full ? 0.f : 1.f);
    if (RewardNotificationCountLabel)
        RewardNotificationCountLabel->text =
            full ? TranslationMgr->GetString("STR_BOX_BUTTON_FULL") : std::to_string(count);
    return count;
}

// Goes through OnChestAdded even when nothing was added, so showing the HUD or starting an unlock
// also plays getChestFX while there is room.
void G000_HUDWindowViewController::UpdateRewardNotification() {
    RefreshCount();
    OnChestAdded();
}

// Needs m_rewardConfig, which is used here without a test: the direct callers check it first, and
// the listeners are attached only when it exists.
void G000_HUDWindowViewController::OnChestAdded() {
    const int count = RefreshCount();
    if (count < m_rewardConfig->MaxAllowedQueueAndUnlocks) {
        if (getChestFX)
            getChestFX->PlayAnimation();
        if (fullChestFX)
            fullChestFX->PauseResumeAnimation(true);
    } else if (fullChestFX) {
        // Undoes the pause that the branch above may have left on the effect, before it is set to
        // loop and played.
        fullChestFX->PauseResumeAnimation(false);
        fullChestFX->SetLoop(true);
        fullChestFX->PlayAnimation();
    }
}

void G000_HUDWindowViewController::OnChestRemoved() {
    const int count = RefreshCount();
    // Ends the looping without pausing the effect. If the queue is still full, the loop goes on.
    if (count < m_rewardConfig->MaxAllowedQueueAndUnlocks && fullChestFX)
        fullChestFX->SetLoop(false);
}

void G000_HUDWindowViewController::OnPickUp() {
    if (m_theSlot && m_theSlot->FTUEData) {
        ZEPHONFTUE& hints = *m_theSlot->FTUEData;
        // Each hint that exists and is not done gets its own task, so one pick-up can start both.
        // Each is given a callback that requests a save.
        for (const ZEPHONFTUE::Action& hint : {hints.Need2Show_B01_Rewards_Panel, hints.Need2Show_C03_Upgrade_Panel})
            if (hint && !hint->ActionIsDone())
                StartTask(hint->Trigger([] { RequestSaveGame(); }, true));
    }
    UpdateRewardNotification();
}

void G000_HUDWindowViewController::OnActionPhaseSceneLoaded() {
    m_carController = Engine::FindFirst<VCT_CarControllerV3>();
    // The dashboard gets the result even when no car was found, so it does not keep an old
    // controller.
    if (DashboardInputs)
        DashboardInputs->currentCarController = m_carController;
    m_VCTCamera = Engine::FindFirst<VCT_Camera>();
}

void G000_HUDWindowViewController::FindDrive() {
    // One missing reference is enough to look both up again.
    if (!m_carController || !m_VCTCamera)
        OnActionPhaseSceneLoaded();
}

void G000_HUDWindowViewController::ChangeCamera() {
    if (!m_VCTCamera)
        FindDrive();
    if (m_VCTCamera)
        m_VCTCamera->ChangeCamera();
}

void G000_HUDWindowViewController::RepairCar() {
    // Falls back on the camera's player car, whose controller may sit on a parent object. The
    // repair is only requested by a flag on the controller; without a controller the press does
    // nothing.
    if (!m_carController && m_VCTCamera && m_VCTCamera->playerCar)
        m_carController = m_VCTCamera->playerCar->GetSceneObject().GetComponentInParent<VCT_CarControllerV3>();
    if (m_carController)
        m_carController->repairNow = true;
}

// Slow motion gives way to a pause: a pause's time stands still until the pause itself ends.
void G000_HUDWindowViewController::SlowMoveStart() {
    // At a scale of 0.2, five real seconds pass as one second of game time.
    if (!GameIsPaused())
        Engine::Time::SetTimeScale(SlowMotionScale);
}

void G000_HUDWindowViewController::SlowMoveStop() {
    if (!GameIsPaused())
        Engine::Time::SetTimeScale(1.f);
}

}  // namespace QOR::ZEPHON::UI::Windows

namespace QOR::ZEPHON::UI::Windows::Components {

void CarClassWarningToast::DoTranslateImpl() {
    if (WarningLabel)
        WarningLabel->text = TranslationMgr->GetString("STR_WARNING");
    if (OffroadCarNeededLabel)
        OffroadCarNeededLabel->text = TranslationMgr->GetString("STR_OFFROAD_CAR_NEEDED");
}

void Go2GarageToast::DoTranslateImpl() {
    if (EnterButtonLabel)
        EnterButtonLabel->text = TranslationMgr->GetString("STR_GO_2_GARAGE");
}

}  // namespace QOR::ZEPHON::UI::Windows::Components
