#pragma once

#include "engine/animation/Animator.h"
#include "engine/canvas/Text.h"
#include "ui/localization/LocalizableComponent.h"

namespace QOR::ZEPHON::UI::Windows {
class G100_HUDWindowViewController;
}

namespace QOR::ZEPHON::UI::Components {

/// The "ready, set, go" before a challenge run. Its animation plays on unscaled time, since the game is paused
/// meanwhile, and calls `ChallengeReady` at its end.
class ReadySetGoController : public RozuVeviviv::LocalizableComponent {
public:
    static constexpr char TRIGGER[] = "ReadySetGo";
    static constexpr char IDLE_STATE[] = "Idle";

    Engine::Ref<Engine::Text> ReadyLabel, SetLabel, GoLabel;
    Engine::Ref<Engine::SceneObject> OverlayGO;

    void HandleStarted() override;
    void Initialize(Windows::G100_HUDWindowViewController& window);
    void PlayAnimation();
    /// From the end of the animation.
    void ChallengeReady();
    /// Takes the overlay away and puts the animation back at its start, so that it reports nothing later.
    void StopAnimation();
    bool IsPlaying() const { return m_playing; }

    ENGINE_CLASS(ReadySetGoController, LocalizableComponent, ReadyLabel, SetLabel, GoLabel, OverlayGO, ChallengeReady)

protected:
    bool AutoTranslateOnEnable() const override { return true; }
    void DoTranslateImpl() override;

private:
    Engine::Ref<Engine::Animator> m_animator;
    Engine::Ref<Windows::G100_HUDWindowViewController> m_hud;
    bool m_playing = false;
};

}  // namespace QOR::ZEPHON::UI::Components
