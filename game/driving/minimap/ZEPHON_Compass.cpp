/*
 * Turns the target's direction and distance into a position and scale for the blip on each update.
 * The results are stored in public fields before the canvas parts are checked, so they are filled
 * even without a strip or blip.
 */
#include "game/driving/minimap/ZEPHON_Compass.h"

namespace QOR::ZEPHON {

using namespace Engine;

void ZEPHON_Compass::HandleUpdate() {
    if (!CompassTarget || !CompassOrigin)
        return;
    constexpr float FeetPerMetre = 3.28084f;
    const Vec3 VectorFrom = ProjectOnPlane(CompassOrigin->Forward(), Axis::Up);
    const Vec3 VectorTo = ProjectOnPlane(CompassTarget->TargetPosition() - CompassOrigin->Position(), Axis::Up);
    const float metres = glm::distance(VectorFrom, VectorTo);

    // With FOV at 60, a target 30 degrees to the right gives 0.5, which on a strip 400 wide is x =
    // 100. Beyond 60 degrees the blip stays at the end.
    AngularOriginTarget = Clamp(SignedAngle(VectorFrom, VectorTo, Axis::Up) / FOV, -1.f, 1.f);
    Distance2Target = ShowDistanceInMeters ? metres : metres * FeetPerMetre;
    // The divisor is negative with the default limits, so the scale falls with distance: a value
    // of 96 gives 0.8, and larger ones stay there.
    NormalizedDistance2Target = Clamp(
        (metres - MinNormalizedDistance) / (MaxNormalizedDistance - MinNormalizedDistance), MinBlipScale, MaxBlipScale);

    if (!CompassContainer || !CompassBlip)
        return;
    Transform& blip = CompassBlip->GetTransform();
    Vec3 position = blip.LocalPosition();
    position.x = AngularOriginTarget * CompassContainer->LaidOutSize().x * 0.5f;
    blip.SetLocalPosition(position);
    blip.SetLocalScale(Vec3{NormalizedDistance2Target});
}

}  // namespace QOR::ZEPHON
