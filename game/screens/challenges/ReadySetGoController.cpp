/*
 * Plays the countdown overlay and tells the HUD when it has ended. Initialize must come before
 * PlayAnimation, which does nothing without a HUD, and m_playing decides whether the end of the
 * animation still counts.
 */
#include "game/screens/challenges/ReadySetGoController.h"

#include "game/screens/challenges/G100_HUDWindowViewController.h"
#include "game/screens/widgets/Icons.h"

namespace QOR::ZEPHON::UI::Components {

void ReadySetGoController::HandleStarted() {
    LocalizableComponent::HandleStarted();
    m_animator = GetComponent<Engine::Animator>();
    // PlayAnimation may have run before this component started, and its overlay must then stay
    // visible.
    if (!m_playing)
        Widgets::SetActive(OverlayGO, false);
}

void ReadySetGoController::Initialize(Windows::G100_HUDWindowViewController& window) {
    m_hud = window;
}

void ReadySetGoController::PlayAnimation() {
    if (!m_hud)
        return;
    // Looked up here as well, for a call that comes before HandleStarted.
    if (!m_animator)
        m_animator = GetComponent<Engine::Animator>();
    m_playing = true;
    Widgets::SetActive(OverlayGO, true);
    if (m_animator)
        m_animator->SetTrigger(TRIGGER);
}

void ReadySetGoController::ChallengeReady() {
    // An end that arrives twice, or after StopAnimation, finds the flag cleared and cannot start
    // the run.
    if (!std::exchange(m_playing, false))
        return;
    if (m_hud)
        m_hud->ChallengeReady();
    Widgets::SetActive(OverlayGO, false);
}

void ReadySetGoController::StopAnimation() {
    m_playing = false;
    if (m_animator && m_animator->HasState(IDLE_STATE))
        m_animator->Play(IDLE_STATE);
    Widgets::SetActive(OverlayGO, false);
}

void ReadySetGoController::DoTranslateImpl() {
    Widgets::SetText(ReadyLabel, TranslationMgr->GetString("STR_READY"));
    Widgets::SetText(SetLabel, TranslationMgr->GetString("STR_SET"));
    Widgets::SetText(GoLabel, TranslationMgr->GetString("STR_GO"));
}

}  // namespace QOR::ZEPHON::UI::Components
