/*
 * Decides what is visible from each mount on the car, and moves the two scene cameras that follow
 * it. The fixed camera stays put until the car is too far or hidden, then jumps ahead of it; the
 * cinematic one moves with the car every frame. Both do nothing until they are given a target.
 */
#include "game/driving/camera/CameraMounts.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Time.h"

namespace QOR::ZEPHON {

using namespace Engine;

void CarView::SetVisibleParts() const {
    const auto enable = [](const auto& parts, bool enabled) {
        for (const auto& part : parts)
            if (part)
                part->SetEnabled(enabled);
    };
    // Showing comes before hiding, so a part listed in both ends up off.
    enable(visibleMesh, true);
    enable(notVisibleMesh, false);
    enable(enabledColliders, true);
    enable(disabledColliders, false);
}

void OnBoardView::FixShake() {
    SetVisibleParts();
    StartTask(RestartInterpolation());
}

// Interpolation goes off at one physics step and on again at the next, so that the body spends a
// whole step without it.
Task OnBoardView::RestartInterpolation() {
    const auto body = GetComponent<Rigidbody>();
    if (!body)
        co_return;
    for (const bool interpolate : {false, true}) {
        co_await NextFixedStep{};
        body->SetInterpolate(interpolate);
    }
}

void VCT_FixedCamera::Track(Ref<Transform> target) {
    m_target = std::move(target);
    canTrackNow = true;
    if (m_target)
        MoveAhead();
}

float VCT_FixedCamera::Remoteness() const {
    return m_target ? glm::distance(GetTransform().Position(), m_target->Position()) / maxDistance : 0.f;
}

void VCT_FixedCamera::HandleUpdate() {
    if (!canTrackNow || !m_target)
        return;
    if (Remoteness() > 1.f || Physics::Linecast(m_target->Position(), GetTransform().Position(), obstacleLayers))
        MoveAhead();
    GetTransform().LookAt(m_target->Position());
}

// Only the car's yaw turns `place`, so a car on a slope or on its roof doesn't tip the spot into
// the ground. An obstacle 20 m from the car puts the camera 18 m from it, on the near side.
// `place` has to lie within `maxDistance` (28.3 m of 45 by default), or `HandleUpdate` would move
// the camera again every frame.
void VCT_FixedCamera::MoveAhead() {
    const Vec3 car = m_target->Position();
    const Vec3 side{Random().Chance(0.5f) ? 1.f : -1.f, 1.f, 1.f};
    const Vec3 wanted = car + Euler(0.f, m_target->EulerAngles().y, 0.f) * (place * side);
    const auto obstacle = Physics::Linecast(car, wanted, obstacleLayers);
    GetTransform().SetPosition(obstacle ? Lerp(car, obstacle->point, 0.9f) : wanted);
    GetTransform().LookAt(car);
}

// Taken once at the start, as `HandleUpdate` overwrites the pivot's position from then on.
void VCT_CinematicCamera::HandleStarted() {
    if (pivot)
        m_reach = pivot->LocalPosition();
}

void VCT_CinematicCamera::HandleUpdate() {
    if (!player)
        return;
    Transform& crane = GetTransform();
    crane.SetPosition(player->Position());
    crane.Rotate({0.f, degreesPerSecond * Time::DeltaTime(), 0.f});
    if (!pivot)
        return;
    constexpr float Margin = 0.5f;  // Keeps the near plane out of the wall.
    const Vec3 end = crane.TransformPoint(m_reach);
    const float reach = glm::length(m_reach);
    const auto hit =
        Physics::Linecast(crane.Position(), end + Normalized(end - crane.Position()) * Margin, obstacleLayers);
    // On an unscaled crane with a reach of 10 m, a wall at 6 m leaves 5.5 m, so the pivot goes to
    // 0.55 of `m_reach`. The zero check avoids a division by zero when the pivot sits at the
    // centre.
    pivot->SetLocalPosition(hit && reach > 0.f ? m_reach * std::max(hit->distance - Margin, 0.f) / reach : m_reach);
}

}  // namespace QOR::ZEPHON
