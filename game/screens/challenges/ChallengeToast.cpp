/*
 * Fills in the HUD's offer of a checkpoint challenge and lets the player take it. SetChallenge
 * stores the challenge and writes its record and reward; while none is stored, the translation and
 * the click both end early. A click hands that same challenge to the challenges manager to be
 * loaded.
 */
#include "game/screens/challenges/ChallengeToast.h"

#include "core/app/GameApp.h"
#include "game/progression/analytics/ZEPHONAnalyticsEvents.h"
#include "game/progression/challenges/ChallengesBackendAddon.h"
#include "game/screens/challenges/ChallengeUIUtils.h"
#include "game/screens/widgets/Icons.h"
#include "ui/UIBackendAddon.h"
#include "ui/windows/Window.h"

#include <stdexcept>

namespace QOR::ZEPHON::UI::Components {

using namespace RozuVeviviv;
using Gameplay::Challenges::ZEPHON_CheckpointChallenge;

// The cast comes before any change, so a null pointer or another kind of challenge throws and the
// toast keeps its former one.
void ChallengeToast::SetChallenge(const std::shared_ptr<RozuVeviviv::Challenge>& challenge) {
    auto checkpoint = std::dynamic_pointer_cast<ZEPHON_CheckpointChallenge>(challenge);
    if (!checkpoint)
        throw std::invalid_argument("A challenge toast offers checkpoint challenges only");
    m_challenge = std::move(checkpoint);
    const auto data = m_challenge->ZEPHONTimeTiersChallengeData();
    // Without saved data the time is -1, which GetTimeLabel writes as dashes.
    Widgets::SetText(RecordTimeLabel, ChallengeUIUtils::GetTimeLabel(data ? data->BestTime : -1.f));
    Widgets::SetText(QuantityLabel, ChallengeUIUtils::GetRewardSummaryCurrenciesString(
                                        m_challenge->BestPossibleRewardQuantitySummary().RewardsQuantity));
    // The toast may have been enabled before it had a challenge, when it had nothing to translate.
    Translate();
    Analytics::Data::ChallengeTriggerAnalyticsAction(m_challenge).Send();
}

void ChallengeToast::OnStartClickEventHandler() {
    const auto ui = FindAddon<UIBackendAddon>();
    const auto challenges = FindAddon<ChallengesBackendAddon>();
    if (!ui || !ui->WindowManager || !challenges)
        throw std::runtime_error("A challenge is entered through the interface and the challenges add-ons");
    const auto& windows = *ui->WindowManager;
    // A click under an open popup or on an empty toast is dropped quietly, whereas a missing
    // add-on is an error.
    if (windows.CurrentPopup() || !m_challenge)
        return;
    const auto current = windows.CurrentWindow();
    // The click also does nothing in any window but the allowed one, or while there is no manager.
    if (current && current->Cfg() == AllowedWindowCfg && challenges->ChallengesMgr)
        challenges->ChallengesMgr->LoadChallenge(m_challenge);
}

void ChallengeToast::DoTranslateImpl() {
    if (!m_challenge)
        return;
    Widgets::SetText(EnterButtonLabel, TranslationMgr->GetString("STR_ENTER"));
    Widgets::SetText(RecordTitleLabel, TranslationMgr->GetString("STR_RECORD"));
    Widgets::SetText(MaxRewardTitleLabel, TranslationMgr->GetString("STR_MAX_REWARD"));
}

}  // namespace QOR::ZEPHON::UI::Components
