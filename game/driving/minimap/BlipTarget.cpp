/*
 * Places minimap sprites and picks which one of a group is seen. Each BlipTarget measures its flat
 * distance from the camera in its update and moves its sprite to match; BlipGroup reads those
 * distances in the late update, when they are fresh, and switches sprites through SetSpriteActive.
 * A sprite made here is a child object, so hiding it does not stop its owner from measuring.
 */
#include "game/driving/minimap/BlipTarget.h"

#include "core/app/GameApp.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Layers.h"
#include "engine/runtime/SceneObject.h"
#include "game/driving/minimap/FollowMinimapTarget.h"
#include "game/progression/save/ZEPHONUser.h"

namespace QOR::ZEPHON {

using namespace Engine;

void BlipTarget::HandleStarted() {
    if (!minimapCamera)
        if (const auto minimap = FindFirst<FollowMinimapTarget>())
            minimapCamera = minimap->Camera;
    if (!blipRenderer) {
        SceneObject& blip =
            SceneObject::Create("[BLIP]" + (blipSprite ? blipSprite->AssetName() : std::string{}), &GetTransform());
        blip.SetLayer(LayerNamed(spriteLayer));
        blip.GetTransform().SetPositionAndRotation(GetTransform().Position(), Euler(spriteBaseRotation));
        blip.GetTransform().SetLocalScale(spriteBaseScale);
        blipRenderer =
            &blip.AddComponent<SpriteRenderer>([this](SpriteRenderer& renderer) { renderer.sprite = blipSprite; });
    }
    blipTransform = &blipRenderer->GetTransform();
    // Read back from the sprite's object, so a value set by SetSpriteActive before the start is
    // replaced here.
    IsSpriteActive = blipRenderer->GetSceneObject().IsActiveSelf();
}

void BlipTarget::SetSpriteActive(bool active) {
    if (blipRenderer)
        blipRenderer->GetSceneObject().SetActive(active);
    IsSpriteActive = active;
}

void BlipTarget::HandleUpdate() {
    if (!minimapCamera || !blipTransform)
        return;
    const Vec3 owner = GetTransform().Position();
    const Vec3 camera = minimapCamera->GetTransform().Position();
    distanceVector = ProjectOnPlane(owner - camera, Axis::Up);
    distanceToTarget = glm::length(distanceVector);

    // Up to the orbit distance the sprite sits on its owner; at 300 m with an orbit of 150 it is
    // drawn 150 m out in the same direction.
    const Vec3 onView = ClampMagnitude(distanceVector, spriteOrbitDistance);
    blipTransform->SetPosition({camera.x + onView.x, owner.y, camera.z + onView.z});
    // With the default values, 75 m gives 0.5 and a scale of 35, and 150 m or more gives 30. The
    // lower limit of 0.1 means that even at 0 m the scale is 39, not 40. The orbit distance must
    // not be zero.
    const float share = Clamp(distanceToTarget / spriteOrbitDistance * spriteScaleRatio, 0.1f, 1.f);
    blipTransform->SetLocalScale(Lerp(spriteBaseScale, spriteOrbitScale, share));
    const float heading = distanceToTarget > 0.f ? glm::degrees(std::atan2(distanceVector.x, distanceVector.z)) : 0.f;
    blipTransform->SetRotation(Euler(spriteBaseRotation.x, heading, 0.f));
}

void BlipGroup::HandleStarted() {
    if (const auto user = RozuVeviviv::CurrentUser<ZEPHONUser>())
        theSlot = user->CurrentSlot();
    for (Transform* child : GetTransform().Children())
        if (const auto blip = child->GetComponent<BlipTarget>())
            Blips.push_back(blip);
}

void BlipGroup::HandleLateUpdate() {
    if (Blips.empty())
        return;
    if (theSlot && theSlot->CurrenZone == AssignedZone) {
        ShowOnly(-1);
        return;
    }
    selectedBlipIndex = -1;
    for (int index = 0; index < std::ssize(Blips); ++index) {
        const Ref<BlipTarget>& blip = Blips[index];
        // The first blip present is taken without looking at minDistance, which still holds the
        // last frame's value. On a tie the lower index stays.
        if (blip && (selectedBlipIndex < 0 || blip->distanceToTarget < minDistance)) {
            selectedBlipIndex = index;
            minDistance = blip->distanceToTarget;
        }
    }
    // The IsSpriteActive test brings the chosen sprite back if something else has switched it off.
    if (selectedBlipIndex == lastSelectedBlipIndex && actualSelectedBlip && actualSelectedBlip->IsSpriteActive)
        return;
    ShowOnly(selectedBlipIndex);
}

// Takes -1, which hides them all, or a valid index. Recording -1 makes the next real choice count
// as a change.
void BlipGroup::ShowOnly(int index) {
    for (int other = 0; other < std::ssize(Blips); ++other)
        if (Blips[other])
            Blips[other]->SetSpriteActive(other == index);
    lastSelectedBlipIndex = index;
    actualSelectedBlip = index >= 0 ? Blips[index] : nullptr;
}

}  // namespace QOR::ZEPHON
