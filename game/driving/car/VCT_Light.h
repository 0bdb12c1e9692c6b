#pragma once

#include "engine/math/Color.h"
#include "game/driving/car/VCT_CarControllerV3.h"

namespace Engine {
class Light;
class Renderer;
}  // namespace Engine

namespace QOR::ZEPHON {

/// One of the car's lamps. It shows through whichever it has of a light, a lens, and its own object's scale.
class VCT_Light : public Engine::Component {
public:
    enum class LightType { HeadLight, BrakeLight, ReverseLight, Indicator };
    using IndicatorsOn = VCT_CarControllerV3::IndicatorsOn;

    LightType lightType = LightType::HeadLight;
    IndicatorsOn side = IndicatorsOn::Left;  ///< Of an indicator.
    float inertia = 1.f;                     ///< Higher is quicker.

    Engine::Ref<Engine::Light> _light;
    Engine::Ref<Engine::Renderer> lens;
    Engine::Color darkLens{0.5f, 0.5f, 0.5f};  ///< The lens's tint while the lamp is out.
    bool fakeLight = false;                    ///< The object is a glow, which grows to `lightScale`.
    Engine::Vec3 lightScale{1.f};

    /// 0..1.
    float Intensity() const { return m_intensity; }

    void HandleStarted() override;
    void HandleUpdate() override;

    ENGINE_CLASS(VCT_Light, Engine::Component, lightType, side, inertia, _light, lens, darkLens, fakeLight, lightScale)

private:
    float WantedIntensity();
    float AimHeadLight() const;
    float Blink();

    Engine::Ref<VCT_CarControllerV3> carController;
    QOR_CarAudioManager::Source indicatorSound;
    float m_intensity = 0.f;
    bool m_blinkLit = false;
};

/// Glows behind the brake lights, as large as the brake pedal is pressed.
class BrakeLightsEffect : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::ParticleSystem>> brakeLights;
    Engine::Ref<VCT_CarControllerV3> vctController;
    float brakeLightSpeed = 60.f;  ///< The glows have their full size in frames that last at least one over this.
    float brakeParticleSize = 0.5f;
    float particleSize = 0.f;

    void HandleUpdate() override;

    ENGINE_CLASS(BrakeLightsEffect, Engine::Component, brakeLights, vctController, brakeLightSpeed, brakeParticleSize)
};

}  // namespace QOR::ZEPHON
