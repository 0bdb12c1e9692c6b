#pragma once

#include "engine/content/Asset.h"
#include "game/progression/GameEnums.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Material;
class Sprite;
class Template;
class Texture;
class CubeMap;
class SceneObject;
class Transform;
}  // namespace Engine

namespace QOR::ZEPHON {

class AvailableCarColors;
class CarData;

/// What the save and the balance data cannot tell of a car: its templates, textures, materials and picture.
struct CarInfo {
    ZEPHON::CarType CarType = CarType::INVALID;
    CarColorType StockColor = CarColorType::RED;       ///< The colour the car is delivered in.
    std::shared_ptr<Engine::Template> ActionTemplate;  ///< The drivable car.
    std::shared_ptr<Engine::Template> GarageTemplate;  ///< The display car.
    std::shared_ptr<Engine::Texture> AOTexture;        ///< Ambient occlusion of the body.
    std::shared_ptr<Engine::Material> DetailMaterial;
    std::shared_ptr<Engine::Sprite> CarSprite;  ///< In the stock colour.
    /// The picture's paint alone, in white, to be laid over it tinted with another colour. Optional.
    std::shared_ptr<Engine::Sprite> PaintSprite;
    std::shared_ptr<Engine::CubeMap> GarageCubeMap;
    std::shared_ptr<Engine::CubeMap> ActionPhaseCubeMap;

    /// "STR_" and the car's name, translated when there is an interface to translate it.
    static std::string GetDisplayName(ZEPHON::CarType carId);

    /// An instance of `carTemplate` under `parent`, configured for the car when it carries a `CarStatus`.
    Engine::SceneObject& InstanciateCar(const Engine::Template& carTemplate, Engine::Transform* parent,
                                        std::shared_ptr<CarData> carData, const AvailableCarColors* carColors) const;
    /// Null, and nothing made, without that template.
    Engine::SceneObject* InstanciateGarageCar(Engine::Transform* parent, std::shared_ptr<CarData> carData,
                                              const AvailableCarColors* carColors) const;
    Engine::SceneObject* InstanciateActionCar(Engine::Transform* parent, std::shared_ptr<CarData> carData,
                                              const AvailableCarColors* carColors) const;

    ENGINE_RECORD(CarInfo, CarType, StockColor, ActionTemplate, GarageTemplate, AOTexture, DetailMaterial, CarSprite,
                  PaintSprite, GarageCubeMap, ActionPhaseCubeMap)
};

/// Every car of the game.
class AvailableCars : public Engine::Asset {
public:
    std::vector<CarInfo> Cars;

    /// The first entry of that car, or null.
    const CarInfo* GetCarInfo4CarType(CarType carId) const;
    std::shared_ptr<Engine::Sprite> GetSprite4CarType(CarType carId) const;
    /// Asks for every car's name once, so that the texts are at hand before a list shows them.
    void LocalizationHelper() const;

    ENGINE_CLASS(AvailableCars, Engine::Asset, Cars, LocalizationHelper)
};

}  // namespace QOR::ZEPHON
