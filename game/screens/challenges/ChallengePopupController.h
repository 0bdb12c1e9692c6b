#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/progression/challenges/ZEPHON_TimeTiersChallenge.h"
#include "ui/localization/LocalizableComponent.h"

namespace QOR::ZEPHON {
class AvailableCarClasses;
}
namespace QOR::ZEPHON::UI::Windows {
class G100_HUDWindowViewController;
}

namespace QOR::ZEPHON::UI::Components {

class ChallengeRewardSlotController;

/// The panel of a challenge run: before it, the challenge with its record and tiers and the start button; after it,
/// the time, the tiers it reached, what they pay and the claim buttons.
class ChallengePopupController : public RozuVeviviv::LocalizableComponent {
public:
    std::shared_ptr<AvailableCarClasses> CarClasses;
    /// By tier: participation, gold, silver, bronze.
    std::vector<Engine::Ref<ChallengeRewardSlotController>> RewardsControllers;
    Engine::Ref<Windows::G100_HUDWindowViewController> ChallengeHUDController;
    Engine::Ref<Engine::Text> RewardGiftLabel, RewardBronzeLabel, RewardSilverLabel, RewardGoldLabel;
    Engine::Ref<Engine::SceneObject> StartContentObject, StartParentObject;
    Engine::Ref<Engine::Text> BestPersonalTimeLabel;
    Engine::Ref<Engine::Image> RecommendedClassIcon;
    Engine::Ref<Engine::Text> ChallengeNameStartLabel, PlayerRecordLabel, RecommendedClassLabel, StartButtonLabel;
    Engine::Ref<Engine::SceneObject> EndContentObject, EndParentObject, NewRecordObject;
    Engine::Ref<Engine::Text> PlayerTimeLabel;
    Engine::Ref<Engine::SceneObject> TotalsRewardHCObject;
    Engine::Ref<Engine::Text> TotalRewardsHCLabel;
    Engine::Ref<Engine::SceneObject> TotalsRewardSCObject;
    Engine::Ref<Engine::Text> TotalRewardsSCLabel, ChallengeNameEndLabel, PlayerTimeTitleLabel, NewRecordLabel,
        TotalRewardsTitleLabel, ClaimButtonLabel, ClaimButtonX2Label;

    /// Fills the tiers and leaves the panel hidden, on its start side.
    void SetChallengePopup(std::shared_ptr<Gameplay::Challenges::ZEPHON_CheckpointChallenge> challenge);
    void SwitchPanelComponents(bool isStartPanel);
    void ShowChallengeStartPopup();
    void ShowChallengeEndPopup(float playerTime, bool isNewRecord,
                               const Gameplay::Challenges::ZEPHON_RewardSummary& rewardSummary);
    void HideChallengePopup();
    static void SetTimeLabel(float time, const Engine::Ref<Engine::Text>& label);
    /// Each slot that is claimed, or all of them with `resetToIdle`, goes idle; the others show whether this run
    /// reached them.
    void ApplyRewardsColorState(const Engine::OrderedMap<int, bool>& rewardsUnlocked, bool resetToIdle);

    void StartChallengeButton();
    void ClaimButton();
    void ClaimX2Button(const std::string& adPlacement);
    void ExitButton();

    const std::shared_ptr<Gameplay::Challenges::ZEPHON_CheckpointChallenge>& Challenge() const { return m_challenge; }

    ENGINE_CLASS(ChallengePopupController, LocalizableComponent, CarClasses, RewardsControllers, ChallengeHUDController,
                 RewardGiftLabel, RewardBronzeLabel, RewardSilverLabel, RewardGoldLabel, StartContentObject,
                 StartParentObject, BestPersonalTimeLabel, RecommendedClassIcon, ChallengeNameStartLabel,
                 PlayerRecordLabel, RecommendedClassLabel, StartButtonLabel, EndContentObject, EndParentObject,
                 NewRecordObject, PlayerTimeLabel, TotalsRewardHCObject, TotalRewardsHCLabel, TotalsRewardSCObject,
                 TotalRewardsSCLabel, ChallengeNameEndLabel, PlayerTimeTitleLabel, NewRecordLabel,
                 TotalRewardsTitleLabel, ClaimButtonLabel, ClaimButtonX2Label, StartChallengeButton, ClaimButton,
                 ClaimX2Button, ExitButton)

protected:
    bool AutoTranslateOnEnable() const override { return true; }
    void DoTranslateImpl() override;

private:
    std::shared_ptr<Gameplay::Challenges::ZEPHON_CheckpointChallenge> m_challenge;
};

}  // namespace QOR::ZEPHON::UI::Components
