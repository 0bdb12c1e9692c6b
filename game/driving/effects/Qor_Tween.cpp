/*
 * Advances tweens, alone or as a group, from one clock per tween. PlayAnimation sets the clock to
 * 0, shows the start value and sets canAnimate; each AnimationIteration then adds the frame time
 * and passes the curve's value to Apply until animationTime is reached. The step comes from the
 * tween's own update or from a group, which hands one frame time to its members.
 */
#include "game/driving/effects/Qor_Tween.h"

#include "engine/runtime/Time.h"

namespace QOR::ZEPHON {
namespace {

float FrameTime(AnimationMode mode) {
    return mode == AnimationMode::unscaled ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime();
}

}  // namespace

void Qor_Tween::PlayAnimation() {
    currentTime = 0.f;
    Rewind();
    canAnimate = true;
}

void Qor_Tween::AnimationIteration(float deltaTime) {
    if (!canAnimate)
        return;
    currentTime += deltaTime;
    if (currentTime < animationTime) {
        // Reached only while the clock is below animationTime, so a time of 0 is not divided by:
        // such a tween goes straight to its end or its next round.
        Apply(animationCurve.Evaluate(currentTime / animationTime));
    } else if (loop) {
        // Time beyond the end is dropped. With a time of 1 and steps of 0.3 the clock reads 0.3,
        // 0.6, 0.9 and then 0, not 0.2.
        currentTime = 0.f;
        Rewind();
    } else {
        canAnimate = false;
        Apply(animationCurve.Evaluate(1.f));
    }
}

void Qor_Tween::StopAnimation() {
    currentTime = 0.f;
    Rewind();
    canAnimate = false;
}

void Qor_Tween::HandleStarted() {
    if (playOnAwake)
        PlayAnimation();
}

void Qor_Tween::HandleUpdate() {
    if (AdvancesItself())
        AnimationIteration(FrameTime(UpdateMode));
}

template <class... Arguments>
void QorUIFX_ComplexTween::Direct(void (Qor_Tween::*operation)(Arguments...), Arguments... arguments) {
    for (const auto& member : fx_Array)
        if (member) {
            // The mode is set before the call. The call itself is virtual, so a member's own
            // override of the operation runs.
            member->UpdateMode = UpdateMode;
            ((*member).*operation)(arguments...);
        }
}

void QorUIFX_ComplexTween::PlayAnimation() {
    canAnimate = true;
    Direct(&Qor_Tween::PlayAnimation);
}

void QorUIFX_ComplexTween::PauseResumeAnimation(bool pause) {
    for (const auto& member : fx_Array)
        if (member)
            member->PauseResumeAnimation(pause);
    canAnimate = !pause;
}

void QorUIFX_ComplexTween::SetLoop(bool loop) {
    Direct(&Qor_Tween::SetLoop, loop);
}

void QorUIFX_ComplexTween::StopEffect() {
    Direct(&Qor_Tween::StopAnimation);
}

void QorUIFX_ComplexTween::IterateAnimation(float deltaTime) {
    Direct(&Qor_Tween::AnimationIteration, deltaTime);
}

void QorUIFX_ComplexTween::HandleStarted() {
    if (playOnAwake)
        PlayAnimation();
}

void QorUIFX_ComplexTween::HandleUpdate() {
    if (canAnimate)
        IterateAnimation(FrameTime(UpdateMode));
}

}  // namespace QOR::ZEPHON
