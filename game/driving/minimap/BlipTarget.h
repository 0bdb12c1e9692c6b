#pragma once

#include "engine/math/Vector.h"
#include "engine/runtime/Component.h"
#include "game/progression/GameEnums.h"

#include <memory>

namespace Engine {
class Camera;
class Sprite;
class SpriteRenderer;
}  // namespace Engine

namespace QOR::ZEPHON {

class ZEPHONSlot;

/// Marks its object on the minimap with a sprite on the layer that only the minimap's camera draws. A far object's
/// sprite rides on a circle round the middle of the view, in the direction of the object, so that the way to it shows.
/// Distances are metres across the ground.
class BlipTarget : public Engine::Component {
public:
    std::shared_ptr<Engine::Sprite> blipSprite;
    Engine::Ref<Engine::SpriteRenderer> blipRenderer;  ///< Made at start when not set.
    Engine::Ref<Engine::Transform> blipTransform;
    bool IsSpriteActive = false;
    Engine::Ref<Engine::Camera> minimapCamera;  ///< The scene's minimap camera when not set.
    float spriteOrbitDistance = 150.f;          ///< From the middle of the view, at most.
    Engine::Vec3 spriteOrbitScale{30.f};        ///< On the circle...
    float spriteScaleRatio = 1.f;
    Engine::Vec3 spriteBaseScale{40.f};               ///< ...and close by.
    Engine::Vec3 spriteBaseRotation{90.f, 0.f, 0.f};  ///< Degrees; lying flat, it faces the camera above.
    std::string spriteLayer = "VisibleInMiniMap";
    Engine::Vec3 distanceVector;
    float distanceToTarget = 0.f;

    void SetSpriteActive(bool active);

    void HandleStarted() override;
    void HandleUpdate() override;

    ENGINE_CLASS(BlipTarget, Engine::Component, blipSprite, blipRenderer, minimapCamera, spriteOrbitDistance,
                 spriteOrbitScale, spriteScaleRatio, spriteBaseScale, spriteBaseRotation, spriteLayer)
};

/// Of the blips among its children, shows only the nearest, and none while the player drives in its own zone: the
/// group's blips point the way to that zone.
class BlipGroup : public Engine::Component {
public:
    ZoneType AssignedZone = ZoneType::INVALID;
    std::shared_ptr<ZEPHONSlot> theSlot;
    std::vector<Engine::Ref<BlipTarget>> Blips;
    float minDistance = 0.f;
    int selectedBlipIndex = -1, lastSelectedBlipIndex = -1;
    Engine::Ref<BlipTarget> actualSelectedBlip;

    void HandleStarted() override;
    void HandleLateUpdate() override;

    ENGINE_CLASS(BlipGroup, Engine::Component, AssignedZone)

private:
    void ShowOnly(int index);
};

}  // namespace QOR::ZEPHON
