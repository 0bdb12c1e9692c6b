#include "game/driving/effects/QorUIFX_Tween.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"

namespace QOR::ZEPHON {

using namespace Engine;

void QorUIFX_TweenScale::Apply(float factor) {
    if (animationTarget)
        animationTarget->GetTransform().SetLocalScale(LerpUnclamped(originalScale, targetScale, factor));
}

void QorUIFX_TweenScaleWH::Apply(float factor) {
    if (animationTarget)
        animationTarget->sizeDelta = LerpUnclamped(originalScale, targetScale, factor);
}

void QorUIFX_TweenPosition_Simple::Apply(float factor) {
    if (!animationTarget)
        return;
    const Vec3 position = LerpUnclamped(originalPosition, targetPosition, factor);
    animationTarget->anchoredPosition = Vec2{position};
    Transform& transform = animationTarget->GetTransform();
    transform.SetLocalPosition({Vec2{transform.LocalPosition()}, position.z});
}

void QorUIFX_TweenRotation_Simple::Apply(float factor) {
    if (animationTarget)
        animationTarget->GetTransform().SetLocalEulerAngles(LerpUnclamped(originalRotation, targetRotation, factor));
}

void QorUIFX_TweenRotation_Simple::HandleUpdate() {
    if (AdvancesItself())
        AnimationIteration(Time::DeltaTime());
}

Image* QorUIFX_ImageTween::FindImage() {
    if (!UIImageComponent && animationTarget)
        UIImageComponent = animationTarget->GetComponent<Image>();
    return UIImageComponent.Get();
}

void QorUIFX_TweenColor::PlayAnimation() {
    if (FindImage())
        QorUIFX_ImageTween::PlayAnimation();
}

void QorUIFX_TweenColor::Apply(float factor) {
    if (Image* image = FindImage())
        image->color = LerpUnclamped(originalColor, targetColor, factor);
}

void QorUIFX_TweenAlpha::Apply(float factor) {
    if (Image* image = FindImage())
        image->color.a = Lerp(originalAlpha, targetAlpha, factor);
}

}  // namespace QOR::ZEPHON
