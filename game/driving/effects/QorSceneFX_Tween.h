#pragma once

#include "engine/content/Asset.h"
#include "engine/runtime/Transform.h"
#include "game/driving/effects/Qor_Tween.h"

namespace Engine {
class ParticleSystem;
class Renderer;
}  // namespace Engine

namespace QOR::ZEPHON {

/// A tween of something in the world.
class QorSceneFX_Tween : public Qor_Tween {
public:
    Engine::Ref<Engine::Transform> animationTarget;

    void HandleStarted() override;

    ENGINE_CLASS(QorSceneFX_Tween, Qor_Tween, animationTarget)

protected:
    Engine::Ref<Engine::Renderer> m_renderer;  ///< On the tween's own object, if there is one.
};

/// Settings that many scale tweens share.
class QorSceneFX_TweenScaleConfig : public Engine::Asset {
public:
    Engine::Curve animationCurve = Engine::Curve::Linear(0.f, 0.f, 1.f, 1.f);
    float animationTime = 1.f;
    Engine::Vec3 originalScale{1.f};
    Engine::Vec3 targetScale{1.f};

    ENGINE_CLASS(QorSceneFX_TweenScaleConfig, Engine::Asset, animationCurve, animationTime, originalScale, targetScale)
};

/// Stands still while no camera sees its renderer.
class QorSceneFX_TweenScale : public QorSceneFX_Tween {
public:
    Engine::Vec3 originalScale{1.f};
    Engine::Vec3 targetScale{1.f};
    std::shared_ptr<QorSceneFX_TweenScaleConfig> TweenConfig;  ///< Replaces curve, time and scales at the start.

    void HandleStarted() override;
    void HandleUpdate() override;

    float currentScaleChangeFactor = 0.f;  ///< What the last step applied, for others to read.
    Engine::Vec3 currentScaleChangeValue{1.f};

    ENGINE_CLASS(QorSceneFX_TweenScale, QorSceneFX_Tween, originalScale, targetScale, TweenConfig)

protected:
    void Apply(float factor) override;
};

/// Moves its target from one marker to another, and follows the markers as they move.
class QorSceneFX_TweenPosition_BeetweenTransforms : public Qor_Tween {
public:
    Engine::Ref<Engine::Transform> animationTarget;
    Engine::Ref<Engine::Transform> originalPosition;
    Engine::Ref<Engine::Transform> targetPosition;

    float currentAnimationProgress = 0.f;
    Engine::Vec3 currenTargetPosition;

    ENGINE_CLASS(QorSceneFX_TweenPosition_BeetweenTransforms, Qor_Tween, animationTarget, originalPosition,
                 targetPosition)

protected:
    void Apply(float factor) override;
};

/// Plays a particle system and draws its particles into a point. Each step starts from where they are, so they close
/// in faster than the curve rises.
class QorSceneFX_MoveParticles_BeetweenTransforms : public Qor_Tween {
public:
    Engine::Ref<Engine::ParticleSystem> animationTarget;
    float particleTargetSize = 0.1f;
    float minimunProgressToMoveParticles = 0.05f;     ///< Until the curve passes this, the particles fly freely.
    Engine::Ref<Engine::Transform> originalPosition;  ///< Not used: the particles start where the system puts them.
    Engine::Ref<Engine::Transform> targetPosition;

    /// Freezes the particles too.
    void PauseResumeAnimation(bool pause) override;

    void HandleStarted() override;
    void HandleUpdate() override;

    float currentAnimationProgress = 0.f;
    Engine::Vec3 currenTargetPosition;  ///< Where the particles are drawn to.

    ENGINE_CLASS(QorSceneFX_MoveParticles_BeetweenTransforms, Qor_Tween, animationTarget, particleTargetSize,
                 minimunProgressToMoveParticles, originalPosition, targetPosition)

protected:
    void Apply(float factor) override;
    void Rewind() override;

private:
    float particleSimulationSpeed = 1.f;  ///< The system's own, to go back to after a pause.
};

}  // namespace QOR::ZEPHON
