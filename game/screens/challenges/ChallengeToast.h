#pragma once

#include "engine/canvas/Text.h"
#include "game/progression/challenges/ZEPHON_TimeTiersChallenge.h"
#include "ui/localization/LocalizableComponent.h"

namespace QOR::ZEPHON::UI::Components {

/// The offer of a challenge on the free drive's HUD, while the car is in the challenge's zone: the record, the most
/// that a run can still earn, and the way in.
class ChallengeToast : public RozuVeviviv::LocalizableComponent {
public:
    Engine::Ref<Engine::Text> RecordTimeLabel, QuantityLabel, EnterButtonLabel, MaxRewardTitleLabel, RecordTitleLabel;
    /// The only window in which the offer may be taken.
    RozuVeviviv::WindowCfgPtr AllowedWindowCfg;

    /// Anything but a checkpoint run is an error.
    void SetChallenge(const std::shared_ptr<RozuVeviviv::Challenge>& challenge);
    void OnStartClickEventHandler();

    const std::shared_ptr<Gameplay::Challenges::ZEPHON_CheckpointChallenge>& Challenge() const { return m_challenge; }

    ENGINE_CLASS(ChallengeToast, LocalizableComponent, RecordTimeLabel, QuantityLabel, EnterButtonLabel,
                 MaxRewardTitleLabel, RecordTitleLabel, AllowedWindowCfg, OnStartClickEventHandler)

protected:
    bool AutoTranslateOnEnable() const override { return true; }
    void DoTranslateImpl() override;

private:
    std::shared_ptr<Gameplay::Challenges::ZEPHON_CheckpointChallenge> m_challenge;
};

}  // namespace QOR::ZEPHON::UI::Components
