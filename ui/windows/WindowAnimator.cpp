/*
 * Plays one animation entry at a time: Play cancels the previous entry, then starts the new state
 * at once, after its delay, or jumps to its end when the object is inactive. The clip's events
 * arrive in TweenStarted and TweenEnded, and the sign of Duration decides which of the two
 * finishes the entry. The end is reported later through m_pending, so Cancel can still stop it.
 */
#include "ui/windows/WindowAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/runtime/SceneObject.h"

namespace RozuVeviviv {
namespace {

constexpr float FadeOutOfLoopFactor = 0.05f;

}  // namespace

void WindowAnimator::Play(GUIAnimationContext currentAnimation, GUIAnimation& animationToPlay) {
    Cancel();
    m_animator = GetComponent<Engine::Animator>();
    m_guiAnimation = &animationToPlay;
    animationToPlay.Delay = std::max(animationToPlay.Delay, 0.f);

    if (!GetSceneObject().IsActiveInHierarchy())
        HandleDisabled();
    else if (animationToPlay.Delay == 0.f)
        BeginState(currentAnimation);
    else
        m_pending = StartTask(BeginAfterDelay(currentAnimation));
}

void WindowAnimator::Cancel() {
    m_pending.Stop();
    m_guiAnimation = nullptr;
    m_finished = false;
    if (m_animator) {
        // An entry cut off during its delay leaves the speed at 0, and BeginState would not
        // restore it for the next one.
        m_animator->speed = 1.f;
        m_animator->SetEnabled(false);
    }
}

// Under a hidden layer no clip runs. The window must still get to its end, or the manager would stay busy.
void WindowAnimator::HandleDisabled() {
    if (!m_guiAnimation)
        return;
    m_pending.Stop();
    m_pending = CallLater(0.f, [this] {
        m_animator->Play(m_guiAnimation->GetGUIAnimationName(), 1.f);
        ReportEnd();
    });
}

Engine::Task WindowAnimator::BeginAfterDelay(GUIAnimationContext currentAnimation) {
    m_animator->Play(m_guiAnimation->GetGUIAnimationName());
    m_animator->speed = 0.f;
    co_await Engine::WaitSeconds{m_guiAnimation->Delay};
    m_animator->speed = 1.f;
    BeginState(currentAnimation);
}

void WindowAnimator::BeginState(GUIAnimationContext currentAnimation) {
    m_animator->SetEnabled(true);
    const std::string state = m_guiAnimation->GetGUIAnimationName();
    if (currentAnimation == GUIAnimationContext::Loop)
        m_animator->CrossFade(state, m_guiAnimation->Duration * FadeOutOfLoopFactor);
    else
        m_animator->Play(state);
}

void WindowAnimator::TweenStarted() {
    if (m_guiAnimation && m_guiAnimation->Duration < 0.f)
        Finish();
}

void WindowAnimator::TweenEnded() {
    if (m_guiAnimation && m_guiAnimation->Duration >= 0.f)
        Finish();
}

void WindowAnimator::Finish() {
    // The entry stays set until the end of the frame, so a second clip event could otherwise
    // report it twice.
    if (std::exchange(m_finished, true))
        return;
    m_animator->Play(m_guiAnimation->GetGUIAnimationName(), 1.f);
    m_animator->Update(0.f);
    m_animator->SetEnabled(false);
    m_pending = StartTask(ReportAtEndOfFrame());
}

Engine::Task WindowAnimator::ReportAtEndOfFrame() {
    co_await Engine::EndOfFrame{};
    ReportEnd();
}

void WindowAnimator::ReportEnd() {
    // Cleared before the listeners run, so that one of them can call Play without losing its new
    // entry.
    OnAnimationEndEvent.Raise(*std::exchange(m_guiAnimation, nullptr));
}

}  // namespace RozuVeviviv
