#pragma once

#include "engine/content/Asset.h"
#include "game/progression/GameEnums.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Sprite;
}

namespace RozuVeviviv {
class TranslationManager;
}

namespace QOR::ZEPHON {

/// A class of cars, as the garage shows it.
struct CarClass {
    ZEPHON::CarClassType CarClassType = CarClassType::INVALID;
    std::shared_ptr<Engine::Sprite> CarClassSprite;

    /// Translated; "??" for a value that is no class.
    static std::string GetDisplayName(const RozuVeviviv::TranslationManager* translationMgr,
                                      ZEPHON::CarClassType carClass);
    static std::string GetDisplayDescription(const RozuVeviviv::TranslationManager* translationMgr,
                                             ZEPHON::CarClassType carClass);

    ENGINE_RECORD(CarClass, CarClassType, CarClassSprite)
};

class AvailableCarClasses : public Engine::Asset {
public:
    std::vector<CarClass> CarClasses;

    /// Null without that class.
    std::shared_ptr<Engine::Sprite> GetSprite4CarClassType(CarClassType carClass) const;

    ENGINE_CLASS(AvailableCarClasses, Engine::Asset, CarClasses)
};

}  // namespace QOR::ZEPHON
