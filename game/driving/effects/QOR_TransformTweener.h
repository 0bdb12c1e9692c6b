#pragma once

#include "engine/runtime/Transform.h"

namespace QOR::ZEPHON {

/// A pose against the parent.
struct TransforTweenData {
    Engine::Vec3 position;
    Engine::Vec3 rotation;  ///< Euler angles.
    Engine::Vec3 scale{1.f};

    ENGINE_RECORD(TransforTweenData, position, rotation, scale)
};

/// Blends a transform evenly from one pose to another, on game time.
class QOR_TransformTweener : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> TargetTransform;
    TransforTweenData StartPosition;
    TransforTweenData EndPosition;
    float TweenTime = 1.f;  ///< Seconds.
    float speed = 1.f;      ///< Negative runs backwards.
    bool loop = false;
    bool DebugPlay = false;  ///< Restarts from the start pose in the next frame.
    bool Animate = false;    ///< Running.
    float time = 0.f;

    /// Leaves the pose as it is until the next step.
    void PlayAnimation();
    void StopAnimation() { Animate = false; }
    void ResumeAnimation() { Animate = true; }
    void ResetAnimation();
    void IterateAnimation(float deltaTime);

    void HandleUpdate() override;

    ENGINE_CLASS(QOR_TransformTweener, Engine::Component, TargetTransform, StartPosition, EndPosition, TweenTime, speed,
                 loop, DebugPlay, Animate, PlayAnimation, StopAnimation, ResumeAnimation, ResetAnimation)

private:
    void Blend(float progress);
};

}  // namespace QOR::ZEPHON
