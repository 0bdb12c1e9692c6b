/*
 * Writes a tween's progress into an element of the interface: its scale, size, position, rotation,
 * colour or alpha. The base tween keeps the time and calls Apply with a factor taken from the
 * curve. Apply stores that factor and the blended value in public fields before it looks for a
 * target, so the fields stay current even when nothing can be changed. All but alpha blend without
 * clamping, so a curve that overshoots carries the value past its end.
 */
#include "game/driving/effects/QorUIFX_Tween.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"

namespace QOR::ZEPHON {

using namespace Engine;

void QorUIFX_TweenScale::Apply(float factor) {
    currentScaleChangeFactor = factor;
    currentScaleChangeValue = LerpUnclamped(originalScale, targetScale, factor);
    if (animationTarget)
        animationTarget->GetTransform().SetLocalScale(currentScaleChangeValue);
}

void QorUIFX_TweenScaleWH::Apply(float factor) {
    currentScaleChangeFactor = factor;
    currentScaleChangeValue = LerpUnclamped(originalScale, targetScale, factor);
    if (animationTarget)
        animationTarget->sizeDelta = currentScaleChangeValue;
}

void QorUIFX_TweenPosition_Simple::Apply(float factor) {
    currentAnimationProgress = factor;
    currenTargetPosition = LerpUnclamped(originalPosition, targetPosition, factor);
    if (!animationTarget)
        return;
    const Vec3 position = currenTargetPosition;
    // The anchored position goes first. The local x and y are then read back and stored again with
    // the new z, so that setting the depth leaves the placement alone.
    animationTarget->anchoredPosition = Vec2{position};
    Transform& transform = animationTarget->GetTransform();
    transform.SetLocalPosition({Vec2{transform.LocalPosition()}, position.z});
}

void QorUIFX_TweenRotation_Simple::Apply(float factor) {
    currentAnimationProgress = factor;
    currenTargetRotation = LerpUnclamped(originalRotation, targetRotation, factor);
    if (animationTarget)
        animationTarget->GetTransform().SetLocalEulerAngles(currenTargetRotation);
}

// Inside a group this is passed over: the group calls AnimationIteration with its own frame time,
// so there the group's mode counts.
void QorUIFX_TweenRotation_Simple::HandleUpdate() {
    if (AdvancesItself())
        AnimationIteration(Time::DeltaTime());
}

Image* QorUIFX_ImageTween::FindImage() {
    // Once found, the image is kept; while there is none, each call looks again.
    if (!UIImageComponent && animationTarget)
        UIImageComponent = animationTarget->GetComponent<Image>();
    return UIImageComponent.Get();
}

void QorUIFX_TweenColor::PlayAnimation() {
    if (FindImage())
        QorUIFX_ImageTween::PlayAnimation();
}

void QorUIFX_TweenColor::Apply(float factor) {
    currentChangeFactor = factor;
    currentColorChangeValue = LerpUnclamped(originalColor, targetColor, factor);
    if (Image* image = FindImage())
        image->color = currentColorChangeValue;
}

void QorUIFX_TweenAlpha::Apply(float factor) {
    currentChangeFactor = factor;
    // From 0 to 1, a factor of 1.2 gives 1 here, where the unclamped blend would give 1.2.
    currentAlphaChangeValue = Lerp(originalAlpha, targetAlpha, factor);
    if (Image* image = FindImage())
        image->color.a = currentAlphaChangeValue;
}

}  // namespace QOR::ZEPHON
