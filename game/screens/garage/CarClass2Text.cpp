/*
 * Maps game data to the sprites and one-letter strings that stand for it. A requirement is
 * identified by its runtime type and then looked up in the class or the car catalogue; an upgrade
 * type goes through a plain switch.
 */
#include "game/screens/garage/CarClass2Text.h"

#include "game/screens/GameData.h"

namespace QOR::ZEPHON::UI::Widgets {

using namespace Gameplay::Tweaks::Data::ZoneUnlock;

namespace {

// The cast of a null pointer gives null, so a null requirement matches no type and the lookup
// below ends in a null sprite. A class derived from `T` matches as well.
template <class T>
bool Is(const Requirement* requirement) {
    return dynamic_cast<const T*>(requirement) != nullptr;
}

}  // namespace

std::shared_ptr<Engine::Sprite> CarClass2Text::GetIconFromRequirement(const AvailableCars& cars,
                                                                      const AvailableCarClasses& classes,
                                                                      const Requirement* requirement) {
    // The first match in this order wins, so a requirement type that derives from another one
    // listed here would have to stand before it.
    const std::pair<bool, CarClassType> byClass[] = {
        {Is<TotalOwnedLightWeightCarCountRequirement>(requirement), CarClassType::LIGHTWEIGHT},
        {Is<TotalOwnedClassicCarCountRequirement>(requirement), CarClassType::CLASSIC},
        {Is<TotalOwnedSportCarCountRequirement>(requirement), CarClassType::SPORT},
        {Is<TotalOwnedElectricCarCountRequirement>(requirement), CarClassType::ELECTRIC},
        {Is<TotalOwnedHyperCarCountRequirement>(requirement), CarClassType::HYPERCAR},
        {Is<TotalOwnedOffRoadCarCountRequirement>(requirement), CarClassType::OFFROAD},
        {Is<TotalOwnedCarCountRequirement>(requirement), CarClassType::ALL},
    };
    for (const auto& [matches, carClass] : byClass)
        if (matches)
            return classes.GetSprite4CarClassType(carClass);
    // One car rather than a class: the sprite comes from the car catalogue, by the id that the
    // requirement carries.
    if (const auto* car = dynamic_cast<const OwnSpecificCarRequirement*>(requirement))
        return cars.GetSprite4CarType(car->CarId);
    return nullptr;
}

std::string CarClass2Text::GetIconFromUpgradeType(UpgradeType type) {
    switch (type) {
    case UpgradeType::POWER:
        return "G";
    case UpgradeType::HANDLING:
        return "H";
    case UpgradeType::BRAKE:
        return "F";
    // A value outside the three stats still yields a visible character.
    default:
        return "?";
    }
}

}  // namespace QOR::ZEPHON::UI::Widgets
