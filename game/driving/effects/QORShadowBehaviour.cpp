/*
 * Places a shadow where a line cast below the car meets the ground, and sets its size and alpha.
 * Each fixed step first fades it by the number of grounded wheels, then moves it to the hit point.
 * The two halves share the shadow's active state: a missed cast switches it off, and having all
 * wheels down switches it on again. Side casts can raise it onto a step.
 */
#include "game/driving/effects/QORShadowBehaviour.h"

#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/Time.h"
#include "game/driving/car/VCT_CarControllerV3.h"

namespace QOR::ZEPHON {

using namespace Engine;

void QORShadowBehaviour::HandleStarted() {
    tempColor = originalColor;
    if (shadowTransform)
        defaultLocalPosition = shadowTransform->LocalPosition();
}

void QORShadowBehaviour::HandleFixedUpdate() {
    alphaDeltaShow = 2.f * alphaDelta;
    if (!shadowTransform)
        return;
    // Fade comes first, so a cast that misses in the same step still has the last word and hides
    // the shadow.
    if (carController)
        Fade();
    FollowGround();
}

void QORShadowBehaviour::Fade() {
    // One wheel in the air is enough: 3 of 4 grounded fades it.
    if (carController->groundedWheels < carController->WheelCount()) {
        tempColor.a = std::max(tempColor.a - alphaDelta * Time::DeltaTime(), 0.f);
    } else {
        shadowTransform->GetSceneObject().SetActive(true);
        // Stops at the original alpha, which may be below 1.
        tempColor.a = std::min(tempColor.a + alphaDeltaShow * Time::DeltaTime(), originalColor.a);
    }
    if (const auto material = shadow ? shadow->GetMaterial() : nullptr)
        material->SetColor("_TintColor", tempColor);
}

void QORShadowBehaviour::FollowGround() {
    std::optional<Vec3> ground = GroundBetween(lineCastOrigin, lineCastMaxReach);
    if (!ground) {
        shadowTransform->GetSceneObject().SetActive(false);
        // Puts the distance back to 0, so the shadow returns at full size.
        shadowTransform->SetLocalPosition(defaultLocalPosition);
        return;
    }

    const float pointsMaxDistance = glm::distance(defaultLocalPosition, lineCastMaxReach->LocalPosition());
    // This is still the position from the previous step, so the size follows one step behind.
    const float currentDistance = glm::distance(defaultLocalPosition, shadowTransform->LocalPosition());
    // With a reach of 2 and a distance of 0.5 the size is 0.75; at full reach it is 0.
    const float size = 1.f - InverseLerp(0.f, pointsMaxDistance, currentDistance);
    if (checkHeightDiference)
        ground->y = HeightOfHigherSide(ground->y);
    shadowTransform->SetPosition(*ground);
    shadowTransform->SetLocalScale({size, 1.f, size});
}

std::optional<Vec3> QORShadowBehaviour::GroundBetween(const Marker& from, const Marker& to) const {
    const auto hit = from && to ? Physics::Linecast(from->Position(), to->Position(), castMask) : std::nullopt;
    return hit ? std::optional{hit->point} : std::nullopt;
}

// On an even slope the two sides differ from the middle alike, so only a step counts.
float QORShadowBehaviour::HeightOfHigherSide(float middle) const {
    const auto left = GroundBetween(leftLineCastOrigin, leftLineCastEnd);
    const auto right = GroundBetween(rightLineCastOrigin, rightLineCastEnd);
    // Sides at 0.1 and -0.1 around a middle of 0 differ from it equally, so the middle stays. With
    // 0.15 and 0 the difference exceeds the default 0.09 and the left side is taken. A side cast
    // that misses also keeps the middle.
    if (!left || !right || std::abs(std::abs(left->y - middle) - std::abs(right->y - middle)) <= minHeightDiference)
        return middle;
    // The middle is the lower bound, so a drop on one side does not pull the shadow down.
    return left->y > middle ? left->y : std::max(right->y, middle);
}

}  // namespace QOR::ZEPHON
