#pragma once

#include "game/progression/GameEnums.h"

#include <memory>
#include <string>

namespace Engine {
class Sprite;
}

namespace QOR::ZEPHON {
class AvailableCarClasses;
class AvailableCars;
namespace Gameplay::Tweaks::Data::ZoneUnlock {
class Requirement;
}
}  // namespace QOR::ZEPHON

namespace QOR::ZEPHON::UI::Widgets {

/// The pictures and icon letters that stand for cars, classes, stats and currencies.
///
/// Lookups, not a component, and no screen asks them yet: a zone opens by itself once the cars that it asks for are
/// owned, and no screen shows what it asks for before; prices take their icons from `IconTag`, and the upgrade rows
/// show theirs as pictures.
struct CarClass2Text {
    /// The picture of what a zone's requirement asks for: a class, all cars, or one car; null for anything else.
    static std::shared_ptr<Engine::Sprite>
    GetIconFromRequirement(const AvailableCars& cars, const AvailableCarClasses& classes,
                           const Gameplay::Tweaks::Data::ZoneUnlock::Requirement* requirement);
    static std::string GetIconFromUpgradeType(UpgradeType type);
    static std::string GetIconForHardCurrency() { return "b"; }
    static std::string GetIconForSoftCurrency() { return "a"; }
};

}  // namespace QOR::ZEPHON::UI::Widgets
