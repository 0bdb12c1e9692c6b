#pragma once

#include "engine/canvas/Image.h"
#include "game/progression/GameEnums.h"
#include "game/progression/cars/CarClass.h"
#include "game/progression/cars/CarColor.h"
#include "game/progression/cars/CarInfo.h"

namespace QOR::ZEPHON {
class AvailableCarClasses;
class AvailableCarColors;
class AvailableCars;
struct CarColor;
class CarData;
class CarStatus;
class ZEPHONSlot;
}  // namespace QOR::ZEPHON

namespace QOR::ZEPHON::UI::Widgets {

/// The garage's stand, which shows one car at a time. It puts the slot's car up as soon as a game is there, and then
/// lets the loading window go.
class GarageStandCarSelector : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> InvalidCarSelected;  ///< Shown when no model can be placed.
    std::shared_ptr<AvailableCarColors> CarColors;
    std::shared_ptr<AvailableCars> CarList, DebugCarList;  ///< Searched in this order.

    /// A car that neither catalogue has leaves the present model where it is.
    void ChangeCar(CarType carType);
    void ChangePaint(const CarColor& color);
    CarType ShownCar() const { return m_shownCar; }

    void HandleEnabled() override;
    void HandleDisabled() override;

    ENGINE_CLASS(GarageStandCarSelector, Engine::Component, InvalidCarSelected, CarColors, CarList, DebugCarList)

private:
    void Bind();

    Engine::Ref<CarStatus> m_selectedCar;
    Engine::Ref<Engine::SceneObject> m_selectedObject;
    CarType m_shownCar = CarType::INVALID;
    std::shared_ptr<ZEPHONSlot> m_theSlot;
};

/// The picture, class and paint of the current car, for the menus.
class CurrentCarInfo : public Engine::Component {
public:
    std::shared_ptr<AvailableCarClasses> CarClasses;
    std::shared_ptr<AvailableCars> Cars;
    std::shared_ptr<AvailableCarColors> CarColors;
    Engine::Ref<Engine::Image> CarSprite, CarClassIcon, CarColorSprite;  ///< Each optional.
    Engine::Ref<Engine::Image> CarPaintSprite;  ///< Optional: over `CarSprite`, the paint in the car's own colour.

    void UpdateUI();

    void HandleEnabled() override { UpdateUI(); }

    ENGINE_CLASS(CurrentCarInfo, Engine::Component, CarClasses, Cars, CarColors, CarSprite, CarClassIcon,
                 CarColorSprite, CarPaintSprite, UpdateUI)

private:
    std::shared_ptr<CarData> m_currentCarData;
};

}  // namespace QOR::ZEPHON::UI::Widgets
