#pragma once

#include "engine/math/Color.h"
#include "game/driving/effects/Qor_Tween.h"

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine

namespace QOR::ZEPHON {

/// A tween of one element of the interface.
class QorUIFX_Tween : public Qor_Tween {
public:
    Engine::Ref<Engine::RectTransform> animationTarget;

    ENGINE_CLASS(QorUIFX_Tween, Qor_Tween, animationTarget)
};

class QorUIFX_TweenScale : public QorUIFX_Tween {
public:
    Engine::Vec3 originalScale{1.f};
    Engine::Vec3 targetScale{1.f};

    float currentScaleChangeFactor = 0.f;  ///< What the last step applied, for others to read.
    Engine::Vec3 currentScaleChangeValue{1.f};

    ENGINE_CLASS(QorUIFX_TweenScale, QorUIFX_Tween, originalScale, targetScale)

protected:
    void Apply(float factor) override;
};

/// Width and height.
class QorUIFX_TweenScaleWH : public QorUIFX_Tween {
public:
    Engine::Vec2 originalScale;
    Engine::Vec2 targetScale;

    float currentScaleChangeFactor = 0.f;
    Engine::Vec2 currentScaleChangeValue;

    ENGINE_CLASS(QorUIFX_TweenScaleWH, QorUIFX_Tween, originalScale, targetScale)

protected:
    void Apply(float factor) override;
};

/// The anchored position, and depth as its third part.
class QorUIFX_TweenPosition_Simple : public QorUIFX_Tween {
public:
    Engine::Vec3 originalPosition;
    Engine::Vec3 targetPosition;

    float currentAnimationProgress = 0.f;
    Engine::Vec3 currenTargetPosition;

    ENGINE_CLASS(QorUIFX_TweenPosition_Simple, QorUIFX_Tween, originalPosition, targetPosition)

protected:
    void Apply(float factor) override;
};

/// Euler angles, each on its own, so that 0 to 360 is a whole turn. Left to itself it always runs on game time.
class QorUIFX_TweenRotation_Simple : public QorUIFX_Tween {
public:
    Engine::Vec3 originalRotation;
    Engine::Vec3 targetRotation;

    void HandleUpdate() override;

    float currentAnimationProgress = 0.f;
    Engine::Vec3 currenTargetRotation;

    ENGINE_CLASS(QorUIFX_TweenRotation_Simple, QorUIFX_Tween, originalRotation, targetRotation)

protected:
    void Apply(float factor) override;
};

/// A tween of the image on the target.
class QorUIFX_ImageTween : public QorUIFX_Tween {
public:
    ENGINE_CLASS(QorUIFX_ImageTween, QorUIFX_Tween)

protected:
    /// Looked up on first use, since a group may play the tween before it has started. Null when there is none.
    Engine::Image* FindImage();

private:
    Engine::Ref<Engine::Image> UIImageComponent;
};

class QorUIFX_TweenColor : public QorUIFX_ImageTween {
public:
    Engine::Color originalColor;
    Engine::Color targetColor;

    /// Without an image it does not start.
    void PlayAnimation() override;

    float currentChangeFactor = 0.f;
    Engine::Color currentColorChangeValue;

    ENGINE_CLASS(QorUIFX_TweenColor, QorUIFX_ImageTween, originalColor, targetColor)

protected:
    void Apply(float factor) override;
};

/// Keeps the image's colour, and never overshoots.
class QorUIFX_TweenAlpha : public QorUIFX_ImageTween {
public:
    float originalAlpha = 0.f;
    float targetAlpha = 1.f;

    float currentChangeFactor = 0.f;
    float currentAlphaChangeValue = 0.f;

    ENGINE_CLASS(QorUIFX_TweenAlpha, QorUIFX_ImageTween, originalAlpha, targetAlpha)

protected:
    void Apply(float factor) override;
};

}  // namespace QOR::ZEPHON
