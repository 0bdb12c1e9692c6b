/*
 * Follows the distance driven towards the next car it unlocks and sends a notification at the
 * moment the goal is reached. DistanceHUDBanner picks the car once in HandleStarted, then
 * RefreshProgress runs on distance and unit changes and compares the new state with the remembered
 * one, so that crossing the goal is announced once. The notification's view controller shows the
 * car, counts its own time through a one-second notifier and closes itself. Both write their car
 * into the pause window's configuration, which carries it on to the garage. DebugPosition is
 * independent of this and prints the car's position.
 */
#include "game/screens/hud/DistanceHUDBanner.h"

#include "core/time/TimeManagerBackendAddon.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "engine/platform/Format.h"
#include "game/driving/car/QorCarTricks.h"
#include "game/driving/zones/CarLoader.h"
#include "game/progression/cars/CarInfo.h"
#include "game/screens/GameData.h"
#include "game/screens/garage/DistanceBanner.h"
#include "game/screens/hud/G001_PauseWindowViewController.h"
#include "game/screens/popups/P001_SettingsWindowViewController.h"
#include "ui/UIBackendAddon.h"

namespace QOR::ZEPHON::UI::Notifications {

using namespace RozuVeviviv;

void N000_ObtainedCarNotificationData::DeclareData(DataClass<N000_ObtainedCarNotificationData>& saved) {
    saved.Extends<NotificationData>("Brixtor Obtained Car Notification Data", 3, 0);
    saved.Value("Obtained Car", &N000_ObtainedCarNotificationData::ObtainedCar, CarType::INVALID);
}

std::shared_ptr<NotificationData> N000_ObtainedCarNotificationCFG::CreateNotificationImpl() const {
    return MakeData<N000_ObtainedCarNotificationData>();
}

void N000_ObtainedCarNotificationViewController::InitializeImpl() {
    const auto windows = FindWindowManager();
    // Without a current window this is null and both buttons are hidden. The separate test of
    // current matters: an unassigned G000_HUD or G100_HUD is null too, and comparing the two alone
    // would show the button.
    const WindowCfgPtr current = windows && windows->CurrentWindow() ? windows->CurrentWindow()->Cfg() : nullptr;
    if (G000_Go2GarageButton)
        G000_Go2GarageButton->SetActive(current && current == G000_HUD);
    if (G100_Go2GarageButton)
        G100_Go2GarageButton->SetActive(current && current == G100_HUD);
    // The unchecked cast relies on N000_ObtainedCarNotificationCFG, which creates this data type
    // and names it as the one it handles. The data has to be assigned before initialization.
    const auto& data = static_cast<const N000_ObtainedCarNotificationData&>(*m_notificationData);
    if (CarSprite && AvailableCars)
        CarSprite->sprite = AvailableCars->GetSprite4CarType(data.ObtainedCar);
    m_TimeActived = 0.f;
    // The flag stays true if AddNotifier returns false while an earlier registration is still
    // held, so that closing still removes that one.
    if (const auto time = FindAddon<TimeManagerBackendAddon>())
        m_ticking = time->AddNotifier(1.f, false, this) || m_ticking;
}

// With the default limit of 5 and ticks of 1 second, the sum goes 1, 2, 3, 4, 5 and the fifth tick
// closes the notification.
void N000_ObtainedCarNotificationViewController::Tick(float elapsedTime) {
    m_TimeActived += elapsedTime;
    if (m_TimeActived >= TimeToDisappear && m_notificationMgr)
        m_notificationMgr->CloseActiveNotifications();
}

void N000_ObtainedCarNotificationViewController::OnNotificationCloseImpl() {
    // Passes the same interval and flag as AddNotifier was given in InitializeImpl.
    if (const auto time = FindAddon<TimeManagerBackendAddon>(); time && m_ticking)
        time->RemoveNotifier(1.f, false, this);
    m_ticking = false;
}

void N000_ObtainedCarNotificationViewController::OnConfigurationEventHandler(const ViewCfgPtr& configuration) {
    // Configurations of another kind give null here and are left untouched.
    const auto pause = std::dynamic_pointer_cast<Windows::G001_PauseWindowViewConfiguration>(configuration);
    if (pause && m_notificationData)
        pause->Car2BeLoadOnGarage =
            static_cast<const N000_ObtainedCarNotificationData&>(*m_notificationData).ObtainedCar;
}

void N000_ObtainedCarNotificationViewController::DoTranslateImpl() {
    if (TitleLabel)
        TitleLabel->text = TranslationMgr->GetString("STR_UNLOCKED_CAR_BY_DISTANCE");
    // The two buttons carry different texts: this one names the reward, the other the garage.
    if (G000_Go2GarageButtonLabel)
        G000_Go2GarageButtonLabel->text = TranslationMgr->GetString("STR_FREE_KM_REWARD");
    if (G100_Go2GarageButtonLabel)
        G100_Go2GarageButtonLabel->text = TranslationMgr->GetString("STR_GO_2_GARAGE");
}

}  // namespace QOR::ZEPHON::UI::Notifications

namespace QOR::ZEPHON::UI::Widgets {

using namespace RozuVeviviv;

void DistanceHUDBanner::HandleStarted() {
    const auto user = CurrentGameUser();
    const auto slot = CurrentSlot();
    const auto tweaks = FindTweaksData();
    // Players outside group 1 lose the whole banner object, not just its contents. The return
    // leaves m_started false, so a refresh that still arrives does nothing.
    if (!user || !slot || !tweaks || user->SegmentationGroup() != 1) {
        Engine::Destroy(GetSceneObject());
        return;
    }
    const DistanceCandidate candidate = NextCarByDistance(*slot, *tweaks);
    m_candidateCarId = candidate.car;
    m_minRequiredDistance = candidate.distance;
    // No car is left to unlock by distance. This has to come before the use of candidate.unlock
    // below.
    if (m_candidateCarId == CarType::INVALID) {
        Engine::Destroy(GetSceneObject());
        return;
    }
    // Remembers a goal that was already met before this drive, so that the first refresh shows it
    // as reached without sending a notification.
    m_alreadyFullfilled = candidate.unlock->CanPurchase(PriceType::DISTANCE);
    if (CarPriceSprite && AvailableCars)
        CarPriceSprite->sprite = AvailableCars->GetSprite4CarType(m_candidateCarId);
    // Opens RefreshProgress, which returns at once until the candidate is known, even when
    // HandleEnabled or an event calls it earlier.
    m_started = true;
    RefreshProgress();
}

void DistanceHUDBanner::HandleEnabled() {
    LocalizableComponent::HandleEnabled();
    Windows::P001_SettingsWindowViewController::unitsChangedEvent.AddUniqueListener(
        this, &DistanceHUDBanner::RefreshProgress);
    QorCarTrick_Distance::OnDistanceUpdateEvent().AddUniqueListener(this, &DistanceHUDBanner::RefreshProgress);
    if (m_started)
        RefreshProgress();
}

void DistanceHUDBanner::HandleDisabled() {
    // Both events are reached statically and do not belong to this banner, so a listener left
    // behind could be called after the banner is gone.
    Windows::P001_SettingsWindowViewController::unitsChangedEvent.RemoveListener(this,
                                                                                 &DistanceHUDBanner::RefreshProgress);
    QorCarTrick_Distance::OnDistanceUpdateEvent().RemoveListener(this, &DistanceHUDBanner::RefreshProgress);
    LocalizableComponent::HandleDisabled();
}

void DistanceHUDBanner::RefreshProgress() {
    const auto slot = CurrentSlot();
    const auto tweaks = FindTweaksData();
    const auto unlock = tweaks ? tweaks->GetCarUnlockRequirement(m_candidateCarId) : nullptr;
    if (!m_started || !slot || !unlock)
        return;
    const bool reached = unlock->CanPurchase(PriceType::DISTANCE);
    if (PendingParentGo)
        PendingParentGo->SetActive(!reached);
    if (FullfilledParentGo)
        FullfilledParentGo->SetActive(reached);
    if (!reached) {
        if (PendingSlider) {
            // The range goes first, so that the value is set against the new maximum.
            PendingSlider->maxValue = static_cast<float>(m_minRequiredDistance);
            PendingSlider->SetValue(static_cast<float>(slot->TotalDistance()));
        }
        if (PendingSliderLabel)
            PendingSliderLabel->text = DistanceBanner::FormatDistance(static_cast<float>(slot->TotalDistance()),
                                                                      static_cast<float>(m_minRequiredDistance), true);
    } else if (!m_alreadyFullfilled && NotificationCFG) {
        // Reached when the last refresh still found the goal unmet and this one finds it met. The
        // line at the end then stores true, and later refreshes skip the notification.
        if (const auto notification = NotificationCFG->CreateNotification()) {
            static_cast<Notifications::N000_ObtainedCarNotificationData&>(*notification).ObtainedCar = m_candidateCarId;
            notification->Send();
        }
    }
    m_alreadyFullfilled = reached;
}

void DistanceHUDBanner::OnConfigurationEventHandler(const ViewCfgPtr& configuration) {
    if (const auto pause = std::dynamic_pointer_cast<Windows::G001_PauseWindowViewConfiguration>(configuration))
        pause->Car2BeLoadOnGarage = m_candidateCarId;
}

// The progress text is not set here, because it depends on distance and units and comes from
// RefreshProgress.
void DistanceHUDBanner::DoTranslateImpl() {
    if (FullfilledDescriptionLabeL)
        FullfilledDescriptionLabeL->text = TranslationMgr->GetString("STR_DISTANCE_HUD_BANNER_DESCRIPTION_FULLFILL");
}

void DebugPosition::DoTranslateImpl() {
    m_header = TranslationMgr->GetString("STR_BETA_HEADER");
    // Turns line breaks into spaces, so that the header and the numbers after it stay on one line.
    std::ranges::replace(m_header, '\n', ' ');
    if (Label)
        Label->text = m_header;
}

void DebugPosition::HandleUpdate() {
    if (!Label || !carLoader)
        return;
    const Engine::Ref<Engine::Transform> car = carLoader->CarTransform();
    if (!car)
        return;
    const Engine::Vec3 position = car->Position();
    // Height is left out: a header "BETA" with the car at x 12, z -8 and a heading of 90 gives
    // "BETA (12, -8) [90]". The invariant culture keeps the numbers the same in each language.
    Label->text = Engine::Format(Engine::Culture::Invariant(), "{0} ({1:0}, {2:0}) [{3:0}]", m_header, position.x,
                                 position.z, car->EulerAngles().y);
}

void DebugPosition::OnLoadFinished() {
    Engine::Destroy(GetSceneObject());
}

}  // namespace QOR::ZEPHON::UI::Widgets
