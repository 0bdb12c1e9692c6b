#pragma once

#include "engine/math/Curve.h"
#include "engine/physics/WheelCollider.h"
#include "game/driving/car/VCT_GroundMaterials.h"

namespace Engine {
class AudioSource;
class ParticleSystem;
}  // namespace Engine

namespace QOR::ZEPHON {

class VCT_CarControllerV3;
class VCT_Skidmarks;

/// One wheel of the player's car, on the object of an `Engine::WheelCollider`. It takes its share of drive, brakes
/// and steering from the controller, sets its grip by surface, speed and pedals, and smokes, squeals and marks the
/// road.
class VCT_WheelCollider : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> wheelModel;     ///< Set by the controller.
    Engine::Ref<Engine::Transform> calliperModel;  ///< Steers with the wheel, but does not spin.
    float calliperModelXrotationOffset = 0.f;
    float camber = 0.f;  ///< Degrees by which the model's top leans in. For the look only.

    float orgForwardStiffness = 1.f, orgSidewaysStiffness = 1.f;  ///< The tyre's grip; the upgrader sets it.
    float tractionHelpedSidewaysStiffness = 1.f;

    /// Sideways grip is added over speed as a share of the top speed, as wings would add it.
    Engine::Curve QORstiffnesVelocity_Curve = Engine::Curve::Linear(0.f, 0.f, 1.f, 1.f);
    float minSideWaysFrictionIncrement = 0.f, maxSideWaysFrictionIncrement = 0.f;
    /// The shares of the sideways grip that go with the pedal, or the lever, all the way.
    float maxSideWaysFrictionLoseWhenBraking = 0.f, maxSideWaysFrictionLoseWhenHandBraking = 0.f;

    float skidmarkWidth = 0.24f;
    float slipPercentageForSmoke = 0.f, slipPercentageForSkidMark = 0.f;  ///< Raise the surface's thresholds.
    float startSlipValue = 0.25f;                ///< The total slip from which the tyre is heard.
    float slipPercentageForSkidSoundHigh = 1.f;  ///< How much more of it brings the high sound.

    // State, for others to read.
    Engine::Ref<Engine::WheelCollider> wheelCollider;
    /// The tread's speed as the gearbox reads it: about 0.915 of the true km/h, which the gears are tuned to.
    float wheelRPMToSpeed = 0.f;
    float wheelSlipAmountForward = 0.f, wheelSlipAmountSideways = 0.f, totalSlip = 0.f;
    std::vector<Engine::Ref<Engine::ParticleSystem>> allWheelParticles;  ///< One for each ground material.

    /// The share of the engine's torque that the wheel is given; none for a wheel that is not driven.
    std::optional<float> ShareOfEngineTorque() const;

    void HandleCreated() override;
    void HandleUpdate() override;
    void HandleFixedUpdate() override;

    ENGINE_CLASS(VCT_WheelCollider, Engine::Component, calliperModel, calliperModelXrotationOffset, camber,
                 orgForwardStiffness, orgSidewaysStiffness, QORstiffnesVelocity_Curve, minSideWaysFrictionIncrement,
                 maxSideWaysFrictionIncrement, maxSideWaysFrictionLoseWhenBraking,
                 maxSideWaysFrictionLoseWhenHandBraking, skidmarkWidth, slipPercentageForSmoke,
                 slipPercentageForSkidMark, startSlipValue, slipPercentageForSkidSoundHigh)

private:
    bool IsFront() const;
    bool IsLeft() const;
    bool IsExtra() const;

    void PlaceModels() const;
    void ApplyMotorTorque(float torque);
    void ApplySteering();
    /// The most lock that the front tyre can use at the car's present speed and turn, in degrees.
    float BestLock(float steering) const;
    void ApplyBrakes();
    void ApplyBrakeTorque(float torque);
    void QOR_Frictions(const Engine::WheelHit& hit);
    float QORFrictionBalance(float sidewaysStiffness) const;

    // VCT_WheelColliderEffects.cpp
    void CreateEffects();
    void Smoke();
    void SkidMarks(const Engine::WheelHit& hit);
    void Audio();

    const GroundMaterialFrictions& Surface() const { return VCT_GroundMaterials::Instance().frictions.at(m_surface); }

    Engine::Ref<VCT_CarControllerV3> carController;
    Engine::Ref<VCT_QOR_WheelFrictionSurfaceData> wheelFrictionSurfaceData;
    bool canGoFixed = false;
    std::size_t m_surface = 0;  ///< Its place among the ground materials.

    Engine::Ref<VCT_Skidmarks> skidmarks;
    int lastSkidmark = -1;
    Engine::Ref<Engine::AudioSource> audioSource;
};

}  // namespace QOR::ZEPHON
