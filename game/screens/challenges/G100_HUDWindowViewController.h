#pragma once

#include "core/time/TimeTicker.h"
#include "engine/canvas/Image.h"
#include "game/progression/challenges/ZEPHON_TimeTiersChallenge.h"
#include "game/screens/hud/G000_HUDWindowViewController.h"

namespace RozuVeviviv {
class ChallengesManager;
class RewardUnlocker;
}  // namespace RozuVeviviv

namespace QOR::ZEPHON {
class ZEPHON_Compass;
}
namespace QOR::ZEPHON::Gameplay::Challenges {
class ZEPHON_CheckpointChallengeHelper;
}
namespace QOR::ZEPHON::UI::Components {
class ChallengePopupController;
class ReadySetGoController;
}  // namespace QOR::ZEPHON::UI::Components

namespace QOR::ZEPHON::UI::Windows {

/// The drive's screen during a checkpoint run: the free drive's controls, with the run's panel before and after it,
/// the countdown, the clock, the way to the next checkpoint and the next tier that the run can still reach.
class G100_HUDWindowViewController : public G000_HUDWindowViewController, public RozuVeviviv::ITimeTickNotifier {
public:
    static constexpr float TICK_INTERVAL = 0.03f;  ///< Game seconds, so the labels stand still under a pause.
    static constexpr float METER2YARD = 0.91f;     ///< The metres of a yard, as the game has always shown them.
    static constexpr int FRAMES_TO_SETTLE = 5;

    /// One row of the run's tier table.
    struct RewardTier {
        int Tier = 0;
        bool IsClaimed = false;
        float RequiredTime = 0.f;
    };

    Engine::Ref<Engine::Text> ActualTimeLabel;
    Engine::Ref<Engine::Text> RemainingDistanceLabel;
    Engine::Ref<ZEPHON_Compass> Compass;
    std::vector<std::shared_ptr<Engine::Sprite>> ChallengeTiersSprite;  ///< By tier, 0 to 3.
    Engine::Ref<Engine::Image> RewardTierColorImage;
    Engine::Ref<Engine::Image> SUPER_IMPORTANT_SPRITE_ONLY_FOR_REWARDS;
    Engine::Ref<Engine::Image> PlayerRecordImage;
    Engine::Ref<Engine::Text> RecordOrRewardTimeLabel;
    Engine::Ref<UI::Components::ReadySetGoController> ReadySetGoController;
    Engine::Ref<UI::Components::ChallengePopupController> ChallengePanelController;

    void OnTranslate() override;
    void OnInitialize() override;
    void OnTerminate() override;
    void OnShow() override;
    void OnHide() override;
    void Tick(float elapsedTime) override;

    void AcceptChallenge();
    /// The end of the countdown.
    void ChallengeReady();
    void ClaimReward();
    void ClaimIncentivizedReward(const std::string& adPlacement);
    void CloseChallenge();
    void EndChallenge();
    void NewRecord();
    void OnExitChallengeCallback();
    /// "05.3m", or "200.0yd" in imperial units; "---" and the symbol for no distance.
    std::string FormatDistance(float distance);

    const std::vector<RewardTier>& ChallengeRewardTiers() const { return m_ChallengeRewardTiers; }
    int NextPossibleReward() const { return m_NextPossibleReward; }
    bool AllPossibleRewardsClaimed() const { return m_AllPossibleRewardsClaimed; }
    bool IsClockActive() const { return m_isClockActive; }
    /// From the start button until the countdown's animation has ended.
    bool IsCountingDown() const;
    const std::shared_ptr<RozuVeviviv::RewardUnlocker>& Reward() const { return m_Reward; }

    ENGINE_CLASS(G100_HUDWindowViewController, G000_HUDWindowViewController, ActualTimeLabel, RemainingDistanceLabel,
                 Compass, ChallengeTiersSprite, RewardTierColorImage, SUPER_IMPORTANT_SPRITE_ONLY_FOR_REWARDS,
                 PlayerRecordImage, RecordOrRewardTimeLabel, ReadySetGoController, ChallengePanelController,
                 AcceptChallenge, ChallengeReady, ClaimReward, ClaimIncentivizedReward, CloseChallenge)

private:
    static Engine::Task Countdown(Engine::Ref<G100_HUDWindowViewController> self);

    void SetChallenge();
    void StartChallenge();
    void ChooseNextReward();
    void ShowNextReward();
    void StopListeningToChallenge();
    /// The clock, the compass and the countdown stop with the run.
    void StopRun();

    std::shared_ptr<Gameplay::Challenges::ZEPHON_CheckpointChallenge> m_Challenge;
    Engine::Ref<Gameplay::Challenges::ZEPHON_CheckpointChallengeHelper> m_ChallengeHelper;
    std::shared_ptr<RozuVeviviv::ChallengesManager> m_ChallengesManager;
    std::string m_DistanceSymbol;
    const std::string m_DistanceSymbol_m = "m";
    const std::string m_DistanceSymbol_yd = "yd";
    std::vector<RewardTier> m_ChallengeRewardTiers;
    int m_NextPossibleReward = -1;
    bool m_AllPossibleRewardsClaimed = false;
    float m_ActualRecordTime = -1.f;
    bool m_isNewRecord = false;
    bool m_isClockActive = false;
    std::shared_ptr<RozuVeviviv::RewardUnlocker> m_Reward;
    Gameplay::Challenges::ZEPHON_RewardSummary m_RewardSummary;
    std::string m_freeTimeLocalizedText;
    Engine::TaskHandle m_countdown;
};

}  // namespace QOR::ZEPHON::UI::Windows
