#include "engine/animation/Animator.h"

#include "engine/runtime/Runtime.h"
#include "engine/runtime/SceneObject.h"

#include <fmt/format.h>

namespace Engine {
namespace {

/// Gives the enabled animators their turn in each frame.
class Animators : public Tracked {
public:
    Animators() {
        Runtime::Current().On(FramePhase::Animation).AddListener(this, &Animators::Update);
        Runtime::Current().On(FramePhase::Layout).AddListener(this, &Animators::EnterStartStates);
        Runtime::Current().On(FramePhase::Cleanup).AddListener(this, &Animators::EnterStartStates);
    }

    std::vector<Ref<Animator>> enabled;

private:
    // One that came on after its turn in this frame, in a late update or a task, would otherwise be laid out, drawn or
    // touched at the rest pose, and jump to its start only in the next frame's turn: a panel that pops in would show
    // at full size for a frame, and a finger that came down on one of its buttons before the jump would lift off it
    // as the button shrank away from under it, and the tap would be lost. Those that came on at the end of the frame
    // take their pose before the next one reads the touches.
    void EnterStartStates() {
        m_due = enabled;
        for (const Ref<Animator>& animator : m_due)
            if (animator && animator->IsActiveAndEnabled())
                Guarded(animator.Get(), [&] { animator->EnterStartState(); });
    }

    void Update() {
        // The frame in which a window is loaded can be long enough to swallow the whole of its entrance.
        const float unscaled = std::min(Time::UnscaledDeltaTime(), Time::MaxDeltaTime);
        // Events enable and disable animators.
        m_due = enabled;
        for (const Ref<Animator>& animator : m_due)
            if (animator && animator->IsActiveAndEnabled())
                Guarded(animator.Get(), [&] {
                    animator->Update(animator->updateMode == AnimatorUpdateMode::unscaled ? unscaled
                                                                                          : Time::DeltaTime());
                });
    }

    std::vector<Ref<Animator>> m_due;
};

Vec4 Blend(const AnimatedField& field, const Vec4& from, const Vec4& to, float t) {
    if (field.target.className.empty() && field.target.member == "rotation")
        return {LerpAngle(from.x, to.x, t), LerpAngle(from.y, to.y, t), LerpAngle(from.z, to.z, t), 0.f};
    return Lerp(from, to, t);
}

}  // namespace

const AnimationClip::Track* Animator::Run::TrackOf(std::size_t field) const {
    return field < tracks.size() ? tracks[field] : nullptr;
}

Vec4 Animator::Run::Sample(std::size_t field, const Vec4& rest) const {
    const AnimationClip::Track* track = TrackOf(field);
    return track ? track->At(static_cast<float>(Loops() ? std::fmod(time, Length()) : time)) : rest;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    Enter(state, normalizedTime, 0.f);
}

void Animator::CrossFade(std::string_view state, float normalizedDuration) {
    Enter(state, 0.f, m_run ? normalizedDuration * m_run->Length() : 0.f);
}

void Animator::SetBool(std::string_view name, bool value) {
    if (value)
        m_switches.emplace(name);
    else
        m_switches.erase(std::string{name});
}

bool Animator::IsState(std::string_view state) const {
    return m_run ? m_run->name == state : controller && controller->start == state;
}

float Animator::NormalizedTime() const {
    if (!m_run || m_run->Length() == 0.f)
        return 0.f;
    const auto time = static_cast<float>(m_run->time / m_run->Length());
    return m_run->Loops() ? time : std::min(time, 1.f);
}

void Animator::HandleEnabled() {
    Service<Animators>().enabled.emplace_back(this);
}

void Animator::HandleDisabled() {
    std::erase(Service<Animators>().enabled, this);
    if (GetSceneObject().IsActiveInHierarchy())
        return;
    ++m_generation;
    m_run.reset();
    m_fade.reset();
    m_switches.clear();
    m_triggers.clear();
}

void Animator::Enter(std::string_view name, float normalizedTime, float fadeSeconds) {
    if (!HasState(name))
        throw ContentError(fmt::format("the animator of {} has no state '{}'", GetSceneObject().Path(), name));
    Run run{controller, std::string{name}, &controller->states.find(name)->second};
    run.time = std::max(normalizedTime, 0.f) * run.Length();
    BindTracks(run);

    const AnimatorState& entered = *run.state;
    const std::optional<Run> left = std::exchange(m_run, std::move(run));
    m_fade = left && fadeSeconds > 0.f ? std::optional{Fade{*left, fadeSeconds}} : std::nullopt;
    ++m_generation;
    Pose();

    if (left)
        for (const auto& behaviour : left->state->behaviours)
            if (behaviour)
                behaviour->HandleStateExit(*this);
    for (const auto& behaviour : entered.behaviours)
        if (behaviour)
            behaviour->HandleStateEnter(*this);
}

void Animator::BindTracks(Run& run) {
    if (!run.state->clip)
        return;
    for (const AnimationClip::Track& track : run.state->clip->Tracks())
        // A track that leads nowhere is reported, and the others play: the clip's events may be what ends a wait.
        Guarded(this, [&] {
            const auto known = std::ranges::find(m_fields, track.target, &AnimatedField::target);
            const auto place = static_cast<std::size_t>(known - m_fields.begin());
            if (known == m_fields.end())
                m_fields.push_back(AnimatedField::Find(GetTransform(), track.target));
            run.tracks.resize(m_fields.size());
            run.tracks[place] = &track;
        });
}

void Animator::EnterStartState() {
    if (!m_run && controller && !controller->start.empty())
        Play(controller->start);
}

void Animator::Update(float deltaTime) {
    EnterStartState();
    if (m_run && !m_fade)
        TakeTransition();
    const float step = deltaTime * speed;
    if (!m_run || step <= 0.f)
        return;

    const double before = m_run->time;
    const bool isAtRest = !m_fade && !m_run->Loops() && before > m_run->Length();
    if (isAtRest)
        return;
    m_run->time += step * m_run->state->speed;
    if (m_fade) {
        m_fade->from.time += step * m_fade->from.state->speed;
        m_fade->elapsed += step;
        if (m_fade->elapsed >= m_fade->duration)
            m_fade.reset();
    }

    const std::uint32_t generation = m_generation;
    Pose();
    if (generation == m_generation)
        RaiseEvents(before, m_run->time);
}

void Animator::TakeTransition() {
    const bool hasEnded = m_run->time >= m_run->Length();
    for (const AnimatorTransition& transition : m_run->state->transitions) {
        const bool waitsForEnd = transition.atEnd || (transition.when.empty() && transition.unless.empty());
        if ((waitsForEnd && !hasEnded) || GetBool(transition.unless))
            continue;
        if (transition.when.empty() || GetBool(transition.when) || m_triggers.erase(transition.when) > 0)
            return Enter(transition.to, 0.f, transition.fade);
    }
}

void Animator::Pose() {
    // Switching an object on or off runs game code, which may change the state.
    const std::uint32_t generation = m_generation;
    for (std::size_t i = 0; i < m_fields.size() && generation == m_generation; ++i) {
        AnimatedField& field = m_fields[i];
        const bool isDriven = m_run->TrackOf(i) || (m_fade && m_fade->from.TrackOf(i));
        if (!std::exchange(field.isDriven, isDriven) && !isDriven)
            continue;
        const Vec4 value = m_run->Sample(i, field.rest);
        field.write(m_fade ? Blend(field, m_fade->from.Sample(i, field.rest), value, m_fade->elapsed / m_fade->duration)
                           : value);
    }
}

void Animator::RaiseEvents(double from, double to) {
    const std::shared_ptr<AnimationClip> clip = m_run->state->clip;
    if (!clip || to <= from)
        return;
    const std::uint32_t generation = m_generation;
    const auto roundOf = [&clip](double time) { return clip->Loops() ? static_cast<int>(time / clip->Length()) : 0; };
    for (int round = roundOf(from); round <= roundOf(to); ++round)
        for (const AnimationClip::Call& call : clip->Calls()) {
            const double time = round * double{clip->Length()} + call.time;
            if ((time > from || from == 0.) && time <= to && generation == m_generation)
                Guarded(this, [&] { CallAnimationTarget(GetTransform(), call.target); });
        }
}

}  // namespace Engine
