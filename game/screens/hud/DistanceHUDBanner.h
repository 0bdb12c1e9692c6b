#pragma once

#include "core/time/TimeTicker.h"
#include "game/progression/GameEnums.h"
#include "ui/notifications/NotificationManager.h"
#include "ui/windows/WindowConfiguration.h"

#include <limits>

namespace Engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace Engine

namespace QOR::ZEPHON {
class AvailableCars;
namespace Gameplay {
class CarLoader;
}
}  // namespace QOR::ZEPHON

namespace QOR::ZEPHON::UI::Windows {
class G001_PauseWindowViewConfiguration;
}

namespace QOR::ZEPHON::UI::Notifications {

/// A car that the distance driven has earned.
class N000_ObtainedCarNotificationData : public RozuVeviviv::NotificationData {
public:
    CarType ObtainedCar = CarType::INVALID;

    static void DeclareData(RozuVeviviv::DataClass<N000_ObtainedCarNotificationData>& saved);
};

class N000_ObtainedCarNotificationCFG : public RozuVeviviv::NotificationConfiguration {
public:
    ENGINE_CLASS(N000_ObtainedCarNotificationCFG, NotificationConfiguration)

protected:
    const std::type_info& HandledNotificationDataType() const override {
        return typeid(N000_ObtainedCarNotificationData);
    }
    std::shared_ptr<RozuVeviviv::NotificationData> CreateNotificationImpl() const override;
};

/// Tells the player in the drive that a car is theirs for the distance, with the way to the garage, for a few
/// seconds of game time.
class N000_ObtainedCarNotificationViewController : public RozuVeviviv::NotificationViewController,
                                                   public RozuVeviviv::ITimeTickNotifier {
public:
    std::shared_ptr<QOR::ZEPHON::AvailableCars> AvailableCars;
    Engine::Ref<Engine::Text> TitleLabel;
    Engine::Ref<Engine::Image> CarSprite;
    float TimeToDisappear = 5.f;
    RozuVeviviv::WindowCfgPtr G000_HUD, G100_HUD;
    std::shared_ptr<Windows::G001_PauseWindowViewConfiguration> Go2GarageViewController;
    Engine::Ref<Engine::SceneObject> G000_Go2GarageButton, G100_Go2GarageButton;
    Engine::Ref<Engine::Text> G000_Go2GarageButtonLabel, G100_Go2GarageButtonLabel;

    void Tick(float elapsedTime) override;
    void OnConfigurationEventHandler(const RozuVeviviv::ViewCfgPtr& configuration);

    ENGINE_CLASS(N000_ObtainedCarNotificationViewController, NotificationViewController, AvailableCars, TitleLabel,
                 CarSprite, TimeToDisappear, G000_HUD, G100_HUD, Go2GarageViewController, G000_Go2GarageButton,
                 G100_Go2GarageButton, G000_Go2GarageButtonLabel, G100_Go2GarageButtonLabel,
                 OnConfigurationEventHandler)

protected:
    bool AutoTranslateOnEnable() const override { return true; }
    void DoTranslateImpl() override;
    void InitializeImpl() override;
    void OnNotificationCloseImpl() override;

private:
    float m_TimeActived = 0.f;
    bool m_ticking = false;
};

}  // namespace QOR::ZEPHON::UI::Notifications

namespace QOR::ZEPHON::UI::Widgets {

/// In the drive: how far the player still has to go for the next car that distance unlocks, and a notice when it
/// has been reached. Only for players of the group that unlocks cars by distance.
class DistanceHUDBanner : public RozuVeviviv::LocalizableComponent {
public:
    std::shared_ptr<QOR::ZEPHON::AvailableCars> AvailableCars;
    Engine::Ref<Engine::Image> CarPriceSprite;
    Engine::Ref<Engine::SceneObject> PendingParentGo;
    Engine::Ref<Engine::Slider> PendingSlider;
    Engine::Ref<Engine::Text> PendingSliderLabel;
    Engine::Ref<Engine::SceneObject> FullfilledParentGo;
    Engine::Ref<Engine::Text> FullfilledDescriptionLabeL;
    std::shared_ptr<Notifications::N000_ObtainedCarNotificationCFG> NotificationCFG;
    std::shared_ptr<Windows::G001_PauseWindowViewConfiguration> Go2GarageViewController;

    void HandleStarted() override;
    void HandleEnabled() override;
    void HandleDisabled() override;
    /// When the distance driven changes.
    void RefreshProgress();
    void OnConfigurationEventHandler(const RozuVeviviv::ViewCfgPtr& configuration);

    ENGINE_CLASS(DistanceHUDBanner, LocalizableComponent, AvailableCars, CarPriceSprite, PendingParentGo, PendingSlider,
                 PendingSliderLabel, FullfilledParentGo, FullfilledDescriptionLabeL, NotificationCFG,
                 Go2GarageViewController, RefreshProgress, OnConfigurationEventHandler)

protected:
    bool AutoTranslateOnEnable() const override { return true; }
    void DoTranslateImpl() override;

private:
    CarType m_candidateCarId = CarType::INVALID;
    std::uint32_t m_minRequiredDistance = std::numeric_limits<std::uint32_t>::max();
    bool m_alreadyFullfilled = false;
    bool m_started = false;
};

/// Where the car is, for testers; gone once the drive's scene has loaded.
class DebugPosition : public RozuVeviviv::LocalizableComponent {
public:
    Engine::Ref<Engine::Text> Label;
    Engine::Ref<Gameplay::CarLoader> carLoader;

    void HandleUpdate() override;
    /// Bound to the level loader's finished event.
    void OnLoadFinished();

    ENGINE_CLASS(DebugPosition, LocalizableComponent, Label, carLoader, OnLoadFinished)

protected:
    bool AutoTranslateOnEnable() const override { return true; }
    void DoTranslateImpl() override;

private:
    std::string m_header;
};

}  // namespace QOR::ZEPHON::UI::Widgets
