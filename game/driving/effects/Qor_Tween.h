#pragma once

#include "engine/math/Curve.h"
#include "engine/runtime/Component.h"

namespace QOR::ZEPHON {

/// Game time, or real time, which goes on under a pause.
enum class AnimationMode { normal, unscaled };

/// Drives one property from a start value to an end value along a curve, once or in a loop. A curve that leaves 0..1
/// overshoots. A tween whose target is missing keeps time and changes nothing.
class Qor_Tween : public Engine::Component {
public:
    bool loop = false;
    bool singleAnimation = true;  ///< Advances itself. Clear it in a group's member, or that runs twice as fast.
    bool playOnAwake = false;
    AnimationMode UpdateMode = AnimationMode::normal;
    bool canAnimate = false;  ///< Running.
    float currentTime = 0.f;
    Engine::Curve animationCurve = Engine::Curve::Linear(0.f, 0.f, 1.f, 1.f);
    float animationTime = 1.f;  ///< Seconds.

    virtual void PlayAnimation();
    virtual void AnimationIteration(float deltaTime);
    virtual void PauseResumeAnimation(bool pause) { canAnimate = !pause; }
    /// Goes back to the start value.
    virtual void StopAnimation();

    bool isPlaying() const { return canAnimate; }
    void SetLoop(bool looping) { loop = looping; }

    void HandleStarted() override;
    void HandleUpdate() override;

    ENGINE_CLASS(Qor_Tween, Engine::Component, loop, singleAnimation, playOnAwake, UpdateMode, animationCurve,
                 animationTime, PlayAnimation, PauseResumeAnimation, StopAnimation, SetLoop)

protected:
    /// Gives the target the value that lies `factor` of the way from the start to the end.
    virtual void Apply(float factor) = 0;
    virtual void Rewind() { Apply(0.f); }

    bool AdvancesItself() const { return canAnimate && singleAnimation; }
};

/// Plays several tweens as one, and advances them itself.
class QorUIFX_ComplexTween : public Engine::Component {
public:
    bool playOnAwake = false;
    AnimationMode UpdateMode = AnimationMode::normal;  ///< Passed on to the members.
    std::vector<Engine::Ref<Qor_Tween>> fx_Array;
    bool canAnimate = false;  ///< Stays set when the members have finished or been stopped.

    void PlayAnimation();
    void PauseResumeAnimation(bool pause);
    void SetLoop(bool loop);
    void StopEffect();
    void IterateAnimation(float deltaTime);

    void HandleStarted() override;
    void HandleUpdate() override;

    ENGINE_CLASS(QorUIFX_ComplexTween, Engine::Component, playOnAwake, UpdateMode, fx_Array, PlayAnimation,
                 PauseResumeAnimation, SetLoop, StopEffect)

private:
    template <class... Arguments>
    void Direct(void (Qor_Tween::*operation)(Arguments...), Arguments... arguments);
};

}  // namespace QOR::ZEPHON
