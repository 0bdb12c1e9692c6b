#pragma once

#include "engine/math/Color.h"
#include "engine/runtime/Layers.h"
#include "engine/runtime/Transform.h"

namespace Engine {
class Renderer;
}

namespace QOR::ZEPHON {

class VCT_CarControllerV3;

/// Keeps the player's blob shadow on the ground below the car: smaller the further down that is, and fading while a
/// wheel is in the air.
class QORShadowBehaviour : public Engine::Component {
public:
    using Marker = Engine::Ref<Engine::Transform>;

    Engine::Ref<VCT_CarControllerV3> carController;
    Engine::LayerMask castMask;
    Marker lineCastOrigin, lineCastMaxReach;
    Marker shadowTransform;  ///< A sibling of `lineCastMaxReach`.
    Engine::Vec3 defaultLocalPosition;
    Engine::Ref<Engine::Renderer> shadow;
    float alphaDelta = 1.f;      ///< Alpha lost per second.
    float alphaDeltaShow = 2.f;  ///< Alpha regained per second; always twice that.
    Engine::Color originalColor;
    Engine::Color tempColor;

    /// Lifts the shadow onto a kerb that one side of the car stands on.
    bool checkHeightDiference = true;
    Marker leftLineCastOrigin, rightLineCastOrigin, leftLineCastEnd, rightLineCastEnd;
    float minHeightDiference = 0.09f;  ///< Metres.

    void HandleStarted() override;
    void HandleFixedUpdate() override;

    ENGINE_CLASS(QORShadowBehaviour, Engine::Component, carController, castMask, lineCastOrigin, lineCastMaxReach,
                 shadowTransform, shadow, alphaDelta, originalColor, checkHeightDiference, leftLineCastOrigin,
                 rightLineCastOrigin, leftLineCastEnd, rightLineCastEnd, minHeightDiference)

private:
    void Fade();
    void FollowGround();
    std::optional<Engine::Vec3> GroundBetween(const Marker& from, const Marker& to) const;
    float HeightOfHigherSide(float middle) const;
};

}  // namespace QOR::ZEPHON
