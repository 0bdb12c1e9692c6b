/*
 * Adds leaving the challenge run to the drive's pause popup, either through ExitChallenge or as
 * part of a configuration that goes straight to the garage.
 */
#include "game/screens/challenges/G101_PauseWindowViewController.h"

#include "core/app/GameApp.h"
#include "engine/canvas/Text.h"
#include "game/progression/challenges/ChallengesBackendAddon.h"

#include <stdexcept>

namespace QOR::ZEPHON::UI::Windows {

using namespace RozuVeviviv;

void G101_PauseWindowViewController::OnTranslate() {
    G001_PauseWindowViewController::OnTranslate();
    if (ExitChallengeTitleLabel)
        ExitChallengeTitleLabel->text = TranslationMgr->GetString("STR_EXIT_CHALLENGE");
    if (ExitChallengeDescriptionLabel)
        ExitChallengeDescriptionLabel->text = TranslationMgr->GetString("STR_EXIT_CHALLENGE_PAUSE_DESCRIPTION");
}

void G101_PauseWindowViewController::DynamicConfigure() {
    if (Configuration) {
        // A configuration of another type throws before the base class sees it, while having none
        // at all is allowed.
        const auto record = ConfigurationAs<G001_PauseWindowViewConfiguration>();
        if (!record)
            throw std::invalid_argument("The pause popup takes a G001_PauseWindowViewConfiguration");
        // The run is left first, and the base class then handles the same configuration.
        if (record->AutoGo2Garage)
            ExitChallenge();
    }
    G001_PauseWindowViewController::DynamicConfigure();
}

void G101_PauseWindowViewController::ExitChallenge() {
    const auto challenges = FindAddon<ChallengesBackendAddon>();
    if (!challenges)
        throw std::runtime_error("The challenge pause needs the challenges add-on");
    // A missing manager means there is no run to leave, so nothing happens, unlike a missing
    // add-on.
    if (challenges->ChallengesMgr)
        challenges->ChallengesMgr->ExitActualChallenge();
}

}  // namespace QOR::ZEPHON::UI::Windows
