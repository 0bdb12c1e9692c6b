/*
 * Places one car model in the garage scene and, in a second component, fills the menu pictures of
 * the current car. The stand binds to the slot when a game starts, or at once if one is already
 * running, and from then on takes its cars through `ChangeCar`. A car that cannot be resolved
 * turns on a marker and leaves the old model in place. The paint goes to the status component of
 * the model that stands there.
 */
#include "game/screens/garage/GarageStandCarSelector.h"

#include "game/progression/cars/CarStatus.h"
#include "game/screens/GameData.h"
#include "game/screens/garage/CarInfoProxyList.h"
#include "game/screens/widgets/CarPicture.h"
#include "game/screens/widgets/Icons.h"
#include "ui/UIBackendAddon.h"

namespace QOR::ZEPHON::UI::Widgets {

using namespace RozuVeviviv;

void GarageStandCarSelector::HandleEnabled() {
    const auto app = GameApp::ValidInstance();
    if (!app)
        return;
    // Listening comes first and the check for a running game second, which covers both orders: a
    // game that starts later and one that has started before this scene was enabled.
    app->ListenForGameStart(this, &GarageStandCarSelector::Bind);
    if (app->IsReady() && CurrentUser())
        Bind();
}

void GarageStandCarSelector::HandleDisabled() {
    m_theSlot = nullptr;
    if (const auto app = GameApp::ValidInstance())
        app->StopListeningForGameStart(this);
}

void GarageStandCarSelector::Bind() {
    // The slot has to be set before `ChangeCar`, which takes the paint and upgrades of the model
    // from it.
    m_theSlot = CurrentSlot();
    if (m_theSlot)
        ChangeCar(m_theSlot->SelectedCarType());
    // The car selection may have chosen its car before this scene was there, as for a car won on the road: that
    // car stands here then, not the current one.
    if (const auto list = Engine::FindFirst<CarInfoProxyList>())
        if (const auto selected = list->GetSelectedProxy(); selected && selected->Item())
            if (selected->Item()->CarType != m_shownCar)
                ChangeCar(selected->Item()->CarType);
    // Comes last, so the loading window stays until the car has been requested. It is also hidden
    // when there was no slot or no car to show.
    if (const auto windows = FindWindowManager())
        windows->HideLoading();
}

void GarageStandCarSelector::ChangeCar(CarType carType) {
    const CarInfo* info = CarList ? CarList->GetCarInfo4CarType(carType) : nullptr;
    if (!info && DebugCarList)
        info = DebugCarList->GetCarInfo4CarType(carType);
    // The car list may ask for a car before `Bind` has run, and then the current slot stands in.
    const auto slot = m_theSlot ? m_theSlot : CurrentSlot();
    // Leaving here, before anything is destroyed, keeps the present model and `m_shownCar`
    // unchanged.
    if (!info || !slot) {
        SetActive(InvalidCarSelected, true);
        return;
    }
    if (m_selectedObject)
        Engine::Destroy(*m_selectedObject);
    // Both references are cleared because placing the new model may yield null; `ChangePaint` then
    // finds no car and does nothing.
    m_selectedObject = nullptr;
    m_selectedCar = nullptr;
    SetActive(InvalidCarSelected, false);
    // Records the requested car even when no model comes back below, so `Bind` does not ask for
    // the same car twice.
    m_shownCar = carType;
    if (Engine::SceneObject* car =
            info->InstanciateGarageCar(&GetTransform(), slot->GetCarData(carType), CarColors.get())) {
        m_selectedObject = *car;
        m_selectedCar = car->GetComponent<CarStatus>();
    }
}

void GarageStandCarSelector::ChangePaint(const CarColor& color) {
    if (m_selectedCar)
        m_selectedCar->SetColor(color);
}

void CurrentCarInfo::UpdateUI() {
    const auto tweaks = FindTweaksData();
    const auto slot = CurrentSlot();
    m_currentCarData = slot ? slot->CurrentCarData() : nullptr;
    // Without a current car the pictures keep what they showed before.
    if (!m_currentCarData)
        return;
    const CarType car = m_currentCarData->CarType;
    if (Cars)
        ShowCarPicture(Cars->GetCarInfo4CarType(car), m_currentCarData->SelectedCarColor, CarColors.get(), CarSprite,
                       CarPaintSprite);
    if (CarClassIcon && CarClasses && tweaks)
        CarClassIcon->sprite =
            CarClasses->GetSprite4CarClassType(static_cast<CarClassType>(tweaks->GetCarClassFromCarId(car)));
    // A colour id that the catalogue does not know leaves the swatch as it was.
    if (CarColorSprite && CarColors)
        if (const auto color = CarColors->GetCarColor4CarColor(m_currentCarData->SelectedCarColor))
            CarColorSprite->color = color->Color;
}

}  // namespace QOR::ZEPHON::UI::Widgets
