/*
 * Applies a tween's factor to scene objects: a scale, a position between two transforms, or the
 * particles of a system. The classes build on Qor_Tween and override Apply, which receives the
 * factor and records it before touching the target. The scale tween also holds still while its
 * renderer is out of sight. The particle tween additionally starts, freezes and clears its system.
 */
#include "game/driving/effects/QorSceneFX_Tween.h"

#include "engine/platform/Input.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Service.h"

namespace QOR::ZEPHON {

using namespace Engine;

void QorSceneFX_Tween::HandleStarted() {
    m_renderer = GetComponent<Renderer>();
    Qor_Tween::HandleStarted();
}

void QorSceneFX_TweenScale::HandleStarted() {
    // A config, when set, replaces the component's own four values, and does so before the base
    // classes start.
    if (TweenConfig) {
        animationCurve = TweenConfig->animationCurve;
        animationTime = TweenConfig->animationTime;
        originalScale = TweenConfig->originalScale;
        targetScale = TweenConfig->targetScale;
    }
    QorSceneFX_Tween::HandleStarted();
}

void QorSceneFX_TweenScale::HandleUpdate() {
    // An object without a renderer counts as visible.
    if (AdvancesItself() && (!m_renderer || m_renderer->IsVisible()))
        QorSceneFX_Tween::HandleUpdate();
}

void QorSceneFX_TweenScale::Apply(float factor) {
    currentScaleChangeFactor = factor;
    // Unclamped, so a curve may overshoot: from 1 to 2, a factor of 1.1 gives 2.1.
    currentScaleChangeValue = LerpUnclamped(originalScale, targetScale, factor);
    if (animationTarget)
        animationTarget->SetLocalScale(currentScaleChangeValue);
}

void QorSceneFX_TweenPosition_BeetweenTransforms::Apply(float factor) {
    currentAnimationProgress = factor;
    if (!animationTarget || !originalPosition || !targetPosition)
        return;
    // Both ends are read anew on each call, so the path follows them if they move.
    currenTargetPosition = LerpUnclamped(originalPosition->Position(), targetPosition->Position(), factor);
    animationTarget->SetPosition(currenTargetPosition);
}

void QorSceneFX_MoveParticles_BeetweenTransforms::HandleStarted() {
    Qor_Tween::HandleStarted();
    // Kept because a pause sets the system's speed to 0, and resuming needs the former value.
    if (animationTarget)
        particleSimulationSpeed = animationTarget->simulationSpeed;
}

void QorSceneFX_MoveParticles_BeetweenTransforms::HandleUpdate() {
    // For tuning the effect: K plays it again.
    if (Service<Input>().WasKeyPressed("K")) {
        StopAnimation();
        PlayAnimation();
        return;
    }
    if (AdvancesItself() && animationTarget && !animationTarget->IsPlaying())
        animationTarget->Play();
    Qor_Tween::HandleUpdate();
}

void QorSceneFX_MoveParticles_BeetweenTransforms::PauseResumeAnimation(bool pause) {
    if (!animationTarget)
        return;
    Qor_Tween::PauseResumeAnimation(pause);
    animationTarget->simulationSpeed = pause ? 0.f : particleSimulationSpeed;
}

void QorSceneFX_MoveParticles_BeetweenTransforms::Apply(float factor) {
    currentAnimationProgress = factor;
    // Up to the minimum progress the particles keep their own motion.
    if (!animationTarget || !targetPosition || factor <= minimunProgressToMoveParticles)
        return;
    currenTargetPosition = targetPosition->Position();
    Vec3 goal = currenTargetPosition;
    // Particles of a system that is not in world space hold local positions, so the goal has to be
    // converted to match.
    if (!animationTarget->worldSpace)
        goal = animationTarget->GetTransform().InverseTransformPoint(goal);
    for (Particle& particle : animationTarget->Particles()) {
        // Blends from where the particle is now, not from where it began, so calls add up: two at
        // a factor of 0.5 cover 75% of the way to a goal at rest.
        particle.position = Lerp(particle.position, goal, factor);
        particle.startSize = Lerp(particle.startSize, particleTargetSize, factor);
    }
}

void QorSceneFX_MoveParticles_BeetweenTransforms::Rewind() {
    if (!animationTarget)
        return;
    // Stopping comes before clearing, so that no new particles follow the cleared ones.
    animationTarget->Stop();
    animationTarget->Clear();
}

}  // namespace QOR::ZEPHON
