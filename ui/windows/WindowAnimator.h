#pragma once

#include "engine/runtime/Component.h"
#include "ui/windows/WindowConfiguration.h"

namespace Engine {
class Animator;
}

namespace RozuVeviviv {

/// Plays a window's animation entries on the animator beside it, and reports their ends.
class WindowAnimator : public Engine::Component {
public:
    using AnimationEndEvent = Engine::Event<const GUIAnimation&>;

    AnimationEndEvent OnAnimationEndEvent;

    /// `currentAnimation` is what was playing until now. The entry must outlive its playing.
    void Play(GUIAnimationContext currentAnimation, GUIAnimation& animationToPlay);
    /// Gives up the entry that is playing or waiting. Its end is never reported.
    void Cancel();

    /// For the clips' events.
    void TweenStarted();
    void TweenEnded();

    void HandleDisabled() override;

    ENGINE_CLASS(WindowAnimator, Engine::Component, TweenStarted, TweenEnded)

private:
    Engine::Task BeginAfterDelay(GUIAnimationContext currentAnimation);
    void BeginState(GUIAnimationContext currentAnimation);
    void Finish();
    Engine::Task ReportAtEndOfFrame();
    void ReportEnd();

    const GUIAnimation* m_guiAnimation = nullptr;  ///< Until its end is reported.
    Engine::Ref<Engine::Animator> m_animator;
    bool m_finished = false;
    Engine::TaskHandle m_pending;  ///< The delay, or the report.
};

}  // namespace RozuVeviviv
