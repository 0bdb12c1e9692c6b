#pragma once

#include "engine/animation/AnimationClip.h"

#include <map>

namespace Engine {

class Animator;

/// Code that runs when a state is entered and left. One object serves every animator that uses its controller.
class AnimatorStateBehaviour : public Asset {
public:
    virtual void HandleStateEnter(Animator& animator) {}
    virtual void HandleStateExit(Animator& animator) {}
};

/// A way from one state to another. Without a condition it is taken when the clip ends.
struct AnimatorTransition {
    std::string to;
    std::string when;    ///< A switch that must be on, or a trigger, which is used up.
    std::string unless;  ///< A switch that must be off.
    bool atEnd = false;  ///< Waits for the end of the clip even though it has a condition.
    float fade = 0.f;    ///< Seconds.

    ENGINE_RECORD(AnimatorTransition, to, when, unless, atEnd, fade)
};

struct AnimatorState {
    std::shared_ptr<AnimationClip> clip;  ///< Without one, everything rests as the template has it.
    float speed = 1.f;
    std::vector<AnimatorTransition> transitions;  ///< The first that applies is taken.
    std::vector<std::shared_ptr<AnimatorStateBehaviour>> behaviours;

    ENGINE_RECORD(AnimatorState, clip, speed, transitions, behaviours)
};

/// Named states and the ways between them. A parameter needs no declaring: it is whatever a transition asks for.
class AnimatorController final : public Asset {
public:
    std::string start;  ///< The state that is entered by itself; empty to wait for `Animator::Play`.
    std::map<std::string, AnimatorState, std::less<>> states;

    void HandleLoaded() override;

    ENGINE_CLASS(AnimatorController, Asset, start, states)
};

}  // namespace Engine
