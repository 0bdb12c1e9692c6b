#pragma once

#include "game/screens/hud/G001_PauseWindowViewController.h"

namespace QOR::ZEPHON::UI::Windows {

/// The pause of a challenge run: the drive's pause, with the way out of the run. Going to the garage from here also
/// leaves the run.
class G101_PauseWindowViewController : public G001_PauseWindowViewController {
public:
    Engine::Ref<Engine::Text> ExitChallengeTitleLabel, ExitChallengeDescriptionLabel;

    void OnTranslate() override;
    void DynamicConfigure() override;
    void ExitChallenge();

    ENGINE_CLASS(G101_PauseWindowViewController, G001_PauseWindowViewController, ExitChallengeTitleLabel,
                 ExitChallengeDescriptionLabel, ExitChallenge)
};

}  // namespace QOR::ZEPHON::UI::Windows
