#pragma once

#include "game/driving/car/VCT_CarControllerV3.h"

namespace QOR::ZEPHON {

/// A tailpipe: puffs while the car is slow, spits fire when the throttle shuts at high revs, and burns under nitrous.
class VCT_Exhaust : public Engine::Component {
public:
    Engine::Ref<Engine::ParticleSystem> smoke, flame, nitrousFlame;  ///< Any may be missing.
    float smokeUpTo = 35.f;                                          ///< km/h.
    float idleRate = 4.f, fullRate = 22.f;                           ///< Puffs per second.
    float flameRevs = 0.7f;  ///< The share of the top revs above which lifting off backfires.
    float flameTime = 0.2f;

    void HandleStarted() override;
    void HandleUpdate() override;

    ENGINE_CLASS(VCT_Exhaust, Engine::Component, smoke, flame, nitrousFlame, smokeUpTo, idleRate, fullRate, flameRevs,
                 flameTime)

private:
    void Backfire();

    Engine::Ref<VCT_CarControllerV3> m_car;
    bool m_wasOnThrottle = false;
    float m_flameLeft = 0.f;
};

}  // namespace QOR::ZEPHON
