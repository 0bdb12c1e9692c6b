#pragma once

#include "engine/canvas/RectTransform.h"

namespace QOR::ZEPHON {

class ICompassTarget {
public:
    virtual Engine::Vec3 TargetPosition() const = 0;

protected:
    ~ICompassTarget() = default;
};

/// Slides a blip along a strip to show on which side of the car a target lies. Heights are ignored.
class ZEPHON_Compass : public Engine::Component {
public:
    Engine::Ref<Engine::RectTransform> CompassContainer;
    Engine::Ref<Engine::RectTransform> CompassBlip;  ///< Laid out in the middle of the strip.
    float FOV = 60.f;                                ///< The degrees at which the blip reaches the strip's end.
    float MaxNormalizedDistance = 20.f;              ///< Metres at which the blip has scale 1...
    float MinNormalizedDistance = 400.f;             ///< ...and at which it would have 0, were it not limited.
    float MinBlipScale = 0.8f, MaxBlipScale = 1.f;
    bool ShowDistanceInMeters = true;  ///< Otherwise `Distance2Target` is in feet.

    Engine::Ref<ICompassTarget> CompassTarget;
    Engine::Ref<Engine::Transform> CompassOrigin;  ///< The car.

    float Distance2Target = 0.f;
    float NormalizedDistance2Target = 0.f;  ///< The blip's scale.
    float AngularOriginTarget = 0.f;        ///< -1 (left) to 1.

    void HandleUpdate() override;

    ENGINE_CLASS(ZEPHON_Compass, Engine::Component, CompassContainer, CompassBlip, FOV, MaxNormalizedDistance,
                 MinNormalizedDistance, MinBlipScale, MaxBlipScale, ShowDistanceInMeters, CompassOrigin)
};

}  // namespace QOR::ZEPHON
