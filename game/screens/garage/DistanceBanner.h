#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "game/progression/GameEnums.h"
#include "game/progression/cars/CarInfo.h"
#include "ui/localization/LocalizableComponent.h"

namespace RozuVeviviv {
class WindowViewConfiguration;
}

namespace QOR::ZEPHON {
class AvailableCars;
class ZEPHONAppConfig;
}  // namespace QOR::ZEPHON

namespace QOR::ZEPHON::UI::Widgets {

/// The banner of the menus that offers the cheapest car still to be won by driving, with the player's progress
/// towards it; its button opens the garage on that car. Players who do not unlock cars by distance never see it.
/// It also writes every distance of the game.
class DistanceBanner : public RozuVeviviv::LocalizableComponent {
public:
    static constexpr float METER2MILE = 0.0006213712f;

    std::shared_ptr<ZEPHON::AvailableCars> AvailableCars;
    Engine::Ref<Engine::Text> DistanceTitleLabel, FreeLabel;
    Engine::Ref<Engine::Image> CarPriceSprite;
    Engine::Ref<Engine::SceneObject> PendingParentGo;
    Engine::Ref<Engine::Slider> PendingSlider;
    Engine::Ref<Engine::Text> PendingSliderLabel;
    Engine::Ref<Engine::SceneObject> FullfilledParentGo;
    Engine::Ref<Engine::Text> FullfilledDescriptionLabeL, ClaimButtonLabel;

    /// "1.23/5.00 KM", or MI in miles. With `doConvert` both are metres; otherwise they are already in the unit.
    static std::string FormatDistance(float distance, float targetDistance, bool doConvert);
    /// Metres in the player's unit of distance: miles or kilometres.
    static float Convert2Miles(const ZEPHONAppConfig& cfg, double distance);
    static float Convert2Miles(double distance);
    /// The unit's text: "MI" or "KM".
    static std::string UnitName();

    /// For the navigation of its button: points the garage's parameters at the offered car.
    void OnConfigurationEventHandler(const std::shared_ptr<RozuVeviviv::WindowViewConfiguration>& cfg);
    CarType CandidateCar() const { return m_candidateCarId; }

    void HandleEnabled() override;
    void HandleDisabled() override;

    ENGINE_CLASS(DistanceBanner, LocalizableComponent, AvailableCars, DistanceTitleLabel, FreeLabel, CarPriceSprite,
                 PendingParentGo, PendingSlider, PendingSliderLabel, FullfilledParentGo, FullfilledDescriptionLabeL,
                 ClaimButtonLabel, OnConfigurationEventHandler)

protected:
    bool AutoTranslateOnEnable() const override { return true; }
    void DoTranslateImpl() override;

private:
    /// The progress towards the car under the bar, in the unit and the language of the settings.
    void WriteProgress();

    void Initialize();

    CarType m_candidateCarId = CarType::INVALID;
};

}  // namespace QOR::ZEPHON::UI::Widgets
