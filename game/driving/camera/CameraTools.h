#pragma once

#include "engine/render/Camera.h"
#include "engine/runtime/SceneObject.h"

namespace QOR::ZEPHON {

class VCT_Camera;

/// Eases a camera's anchor back into place, and measures by how much the camera would have to rise to see its target:
/// while something stands between this object and the target, the rise grows, and once the way is clear it shrinks
/// back to nothing. The chase view of `vctCamera` rises by as much.
class QORCameraCollisionController : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> keepPositionObject;  ///< The anchor. Optional.
    float maxTime = 1.f;                                ///< Seconds that it takes to return...
    float maxSpeed = 0.5f;                              ///< ...at no more metres per second than this.
    Engine::Ref<Engine::Transform> keepDistanceOrigin;
    float maxDistanceToTarget = 1.f;                ///< Farther from that origin, the anchor is pulled onto its parent.
    Engine::Ref<Engine::Transform> lineCastTarget;  ///< By default the point that `vctCamera` looks at.
    Engine::LayerMask lineCastMask;
    float offsetIncrement = 0.1f;  ///< Metres per sixtieth of a second, so that it rises as fast at any frame rate.
    float maxOffset = 2.f;         ///< Metres. Behind a wall that is taller, the camera comes closer instead.
    Engine::Ref<VCT_Camera> vctCamera;

    void HandleStarted() override;
    void HandleLateUpdate() override;

    ENGINE_CLASS(QORCameraCollisionController, Engine::Component, keepPositionObject, maxTime, maxSpeed,
                 keepDistanceOrigin, maxDistanceToTarget, lineCastTarget, lineCastMask, offsetIncrement, maxOffset,
                 vctCamera)

private:
    void KeepPosition();

    Engine::Vec3 originalLocalPositionTokeep, speedVector;
    bool ismoving = false;
    float heightOffsetToApply = 0.f;
};

struct CullDistanceForLayerData {
    float distance = 0.f;
    Engine::Layer layerNumer;

    ENGINE_RECORD(CullDistanceForLayerData, distance, layerNumer)
};

/// Gives layers their own draw distances. The others are drawn up to the far plane.
class QORCameraLayerCullDistances : public Engine::Component {
public:
    Engine::Ref<Engine::Camera> Camera;
    std::vector<CullDistanceForLayerData> cullDistanceConfiguration;

    void HandleStarted() override;

    ENGINE_CLASS(QORCameraLayerCullDistances, Engine::Component, Camera, cullDistanceConfiguration)
};

}  // namespace QOR::ZEPHON
