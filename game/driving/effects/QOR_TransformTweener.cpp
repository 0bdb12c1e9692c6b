/*
 * Moves a transform between two local poses by advancing a clock and turning it into a progress
 * from 0 to 1. HandleUpdate steps it with the frame's time, and Blend writes position, rotation
 * and scale. The Animate flag gates each step, while time survives a stop so that a resume carries
 * on from there.
 */
#include "game/driving/effects/QOR_TransformTweener.h"

#include "engine/runtime/Time.h"

namespace QOR::ZEPHON {

using namespace Engine;

void QOR_TransformTweener::PlayAnimation() {
    time = 0.f;
    Animate = true;
}

void QOR_TransformTweener::ResetAnimation() {
    // The clock is rewound even when there is no target to pose.
    time = 0.f;
    if (!TargetTransform)
        return;
    TargetTransform->SetLocalPosition(StartPosition.position);
    TargetTransform->SetLocalEulerAngles(StartPosition.rotation);
    TargetTransform->SetLocalScale(StartPosition.scale);
}

void QOR_TransformTweener::IterateAnimation(float deltaTime) {
    if (!Animate || !TargetTransform)
        return;
    time += speed * deltaTime;
    const bool forwards = speed >= 0.f;
    if (forwards ? time <= TweenTime : time > 0.f) {
        Blend(InverseLerp(0.f, TweenTime, time));
    } else if (loop) {
        ResetAnimation();
    } else {
        Animate = false;
        // The clock has overshot by part of a frame, say 1.01 of 1 s, so the forward run finishes
        // with exactly 1.
        Blend(forwards ? 1.f : 0.f);
    }
}

void QOR_TransformTweener::Blend(float progress) {
    // Whatever is already at its end value is left alone.
    Transform& target = *TargetTransform;
    if (!Approximately(target.LocalPosition(), EndPosition.position))
        target.SetLocalPosition(Lerp(StartPosition.position, EndPosition.position, progress));
    if (!Approximately(target.LocalEulerAngles(), EndPosition.rotation))
        target.SetLocalEulerAngles(Lerp(StartPosition.rotation, EndPosition.rotation, progress));
    if (!Approximately(target.LocalScale(), EndPosition.scale))
        target.SetLocalScale(Lerp(StartPosition.scale, EndPosition.scale, progress));
}

void QOR_TransformTweener::HandleUpdate() {
    // Clears the flag as it is read, so one request restarts once. ResetAnimation leaves Animate
    // alone, hence the next assignment.
    if (std::exchange(DebugPlay, false)) {
        ResetAnimation();
        Animate = true;
    }
    IterateAnimation(Time::DeltaTime());
}

}  // namespace QOR::ZEPHON
