#pragma once

#include "engine/content/Asset.h"
#include "engine/math/Color.h"
#include "game/progression/GameEnums.h"

#include <memory>
#include <vector>

namespace Engine {
class Material;
}

namespace QOR::ZEPHON {

/// One paint: its materials for the garage and for driving, the colour that widgets show, and its store item.
struct CarColor {
    CarColorType Id = CarColorType::INVALID;
    std::shared_ptr<Engine::Material> MaterialGarage;
    std::shared_ptr<Engine::Material> MaterialActionPhase;
    Engine::Color Color;
    std::shared_ptr<Engine::Asset> PurchaseItem;  ///< The paint's store item.

    /// A colour's place in a car's owned-colour flags is its value.
    static int GetIndex4CarColor(CarColorType color) { return static_cast<int>(color); }
    static CarColorType GetCarColor4Index(int index) { return static_cast<CarColorType>(index); }

    ENGINE_RECORD(CarColor, Id, MaterialGarage, MaterialActionPhase, Color, PurchaseItem)
};

/// Every paint, one per colour in value order.
class AvailableCarColors : public Engine::Asset {
public:
    std::vector<CarColor> Colors;

    /// The first entry of that colour, or null.
    const CarColor* GetCarColor4CarColor(CarColorType color) const;
    /// These need an entry of that colour.
    Engine::Color GetColor4CarColor(CarColorType color) const;
    std::shared_ptr<Engine::Material> GetMaterial4CarColor(CarColorType color, bool garageMaterial) const;

private:
    const CarColor& RequireCarColor(CarColorType color) const;

public:
    ENGINE_CLASS(AvailableCarColors, Engine::Asset, Colors)
};

}  // namespace QOR::ZEPHON
