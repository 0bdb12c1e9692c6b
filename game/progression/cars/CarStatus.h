#pragma once

#include "engine/runtime/Component.h"
#include "game/progression/cars/CarColor.h"
#include "game/progression/cars/CarInfo.h"

namespace Engine {
class ParticleSystem;
class Renderer;
class Rigidbody;
}  // namespace Engine

namespace QOR::ZEPHON {

class CarData;
class QORVehicleUpgrader;
class VCT_CarControllerV3;

/// Puts a car's saved state on an instance of its template: the paint, the detail material, the reflections and, on a
/// drivable car, the upgrades. A car without a vehicle controller is a display car.
class CarStatus : public Engine::Component {
public:
    std::shared_ptr<ZEPHON::CarData> CarData;
    ZEPHON::CarInfo CarInfo;
    Engine::Ref<Engine::Renderer> BodyMesh;
    Engine::Ref<Engine::Renderer> DetailMesh;
    Engine::Ref<Engine::Renderer> InteriorBodyMesh;  ///< Optional.
    std::vector<Engine::Ref<Engine::Renderer>> WheelsMesh;

    bool IsDummy() const { return isDummy; }
    const Engine::Ref<VCT_CarControllerV3>& CarController() const { return m_carController; }

    void Configure(const ZEPHON::CarInfo& carInfo, std::shared_ptr<ZEPHON::CarData> carData,
                   const AvailableCarColors* carColors);
    void SetColor(const CarColor& color);
    void SetColorToDamageParticles();
    void ApplyCarUpgrades();
    void SetCubeMap();
    /// The rigid body's speed squared, m²/s²; 0 without one.
    float GetCurrentVelocity() const;
    void SetLightAtributte(float lightValue);

    ENGINE_CLASS(CarStatus, Engine::Component, BodyMesh, DetailMesh, InteriorBodyMesh, WheelsMesh, ApplyCarUpgrades)

private:
    Engine::Ref<VCT_CarControllerV3> m_carController;
    Engine::Ref<QORVehicleUpgrader> m_carUpgrader;
    Engine::Ref<Engine::Rigidbody> rb;
    bool isDummy = true;
};

/// On a contact-spark effect of a drivable car: gives its fragments the car's paint.
class ContactSparkles : public Engine::Component {
public:
    Engine::Ref<Engine::ParticleSystem> fragmentsParticleSystem;
    Engine::Color DEBUG_fragmentColor;  ///< The last colour applied.

    void SetColorToFragmentsParticleSystem(Engine::Color color);

    ENGINE_CLASS(ContactSparkles, Engine::Component, fragmentsParticleSystem, DEBUG_fragmentColor)
};

}  // namespace QOR::ZEPHON
