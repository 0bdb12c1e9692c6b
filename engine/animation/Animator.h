#pragma once

#include "engine/animation/AnimatedField.h"
#include "engine/animation/AnimatorController.h"
#include "engine/runtime/Component.h"

#include <deque>
#include <optional>
#include <set>

namespace Engine {

/// Game time, in the first two; or real time, which goes on under a pause.
enum class AnimatorUpdateMode { normal, physics, unscaled };

/// Runs a controller's states on its object and those below, between the updates and the late updates. Disabling the
/// component freezes it where it is; deactivating its object also makes it forget its state and parameters.
class Animator final : public Component {
public:
    std::shared_ptr<AnimatorController> controller;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::normal;
    float speed = 1.f;  ///< 0 holds the pose, and the events with it.

    /// Jumps to a state and takes its pose at once. Events at its very start are still to come; those at or before any
    /// later `normalizedTime` are skipped. Throws when there is no such state.
    void Play(std::string_view state, float normalizedTime = 0.f);
    /// Blends into a state over that share of the current clip's length.
    void CrossFade(std::string_view state, float normalizedDuration);
    /// Moves on by hand, enabled or not. An event may call this and the two above.
    void Update(float deltaTime);
    /// Takes the start state's pose, unless a state has been entered already. An enabled animator does so by itself
    /// before the frame is laid out, even when it came on after its turn to move on.
    void EnterStartState();

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const { return m_switches.contains(name); }
    /// Stays set until a transition uses it.
    void SetTrigger(const std::string& name) { m_triggers.insert(name); }

    bool HasState(std::string_view state) const { return controller && controller->states.contains(state); }
    /// During a cross-fade, the state that is being entered counts.
    bool IsState(std::string_view state) const;
    bool IsInTransition() const { return m_fade.has_value(); }
    /// How far the clip has come: 1 at its end, and beyond that in a loop.
    float NormalizedTime() const;

    void HandleEnabled() override;
    void HandleDisabled() override;

    ENGINE_CLASS(Animator, Component, controller, updateMode, speed, SetTrigger)

private:
    /// One stay in a state.
    struct Run {
        std::shared_ptr<AnimatorController> controller;  ///< Keeps `state` alive.
        std::string name;
        const AnimatorState* state = nullptr;
        double time = 0.;                                 ///< Seconds, counted on past the end.
        std::vector<const AnimationClip::Track*> tracks;  ///< By place in `m_fields`.

        float Length() const { return state->clip ? state->clip->Length() : 0.f; }
        bool Loops() const { return state->clip && state->clip->Loops(); }
        const AnimationClip::Track* TrackOf(std::size_t field) const;
        Vec4 Sample(std::size_t field, const Vec4& rest) const;
    };

    struct Fade {
        Run from;
        float duration = 0.f;
        float elapsed = 0.f;
    };

    void Enter(std::string_view name, float normalizedTime, float fadeSeconds);
    void BindTracks(Run& run);
    void TakeTransition();
    void Pose();
    void RaiseEvents(double from, double to);

    std::optional<Run> m_run;
    std::optional<Fade> m_fade;
    /// Changes with the state, so that whatever was working on the last one can tell that it has been overtaken.
    std::uint32_t m_generation = 0;
    std::deque<AnimatedField> m_fields;
    std::set<std::string, std::less<>> m_switches;  ///< Those that are on.
    std::set<std::string, std::less<>> m_triggers;
};

}  // namespace Engine
