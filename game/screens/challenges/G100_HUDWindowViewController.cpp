/*
 * Takes a checkpoint run from its start popup to its exit. OnShow binds the manager's challenge in
 * progress, builds the tier table and pauses. AcceptChallenge starts a countdown that ends in
 * ChallengeReady, and from then on Tick refreshes the labels until the finish event reaches
 * EndChallenge. Claiming or closing asks the manager to leave the run, and its exit event leads to
 * OnExitChallengeCallback, which tidies up. The game stands still under the popups and the
 * countdown's animation, so a step that calls Pause relies on a later one to call Resume.
 */
#include "game/screens/challenges/G100_HUDWindowViewController.h"

#include "core/app/GameApp.h"
#include "core/time/TimeManagerBackendAddon.h"
#include "engine/platform/Format.h"
#include "game/driving/audio/ManagerAudio.h"
#include "game/driving/camera/VCT_Camera.h"
#include "game/driving/car/VornRepositionCarBehaviour.h"
#include "game/driving/minimap/ZEPHON_Compass.h"
#include "game/progression/analytics/ZEPHONAnalyticsEvents.h"
#include "game/progression/challenges/ChallengesBackendAddon.h"
#include "game/progression/challenges/ZEPHON_ChallengeHelper.h"
#include "game/progression/rewards/RewardUnlocker.h"
#include "game/progression/save/ZEPHONAppConfig.h"
#include "game/screens/challenges/ChallengePopupController.h"
#include "game/screens/challenges/ChallengeUIUtils.h"
#include "game/screens/challenges/ReadySetGoController.h"
#include "game/screens/widgets/Icons.h"

#include <stdexcept>

namespace QOR::ZEPHON::UI::Windows {

using namespace RozuVeviviv;
using Gameplay::Challenges::ZEPHON_CheckpointChallenge;
using Gameplay::Challenges::ZEPHON_CheckpointChallengeHelper;
using UI::Components::ChallengeUIUtils;

namespace {

Engine::Ref<TimeManagerBackendAddon> Time() {
    return FindAddon<TimeManagerBackendAddon>();
}

void Pause() {
    if (const auto time = Time())
        time->PauseGame();
}

/// A forced resume clears every pause, the run's and any other.
void Resume() {
    if (const auto time = Time())
        time->ResumeGame(true);
}

void ShowImage(const Engine::Ref<Engine::Image>& image, bool shown) {
    if (image)
        image->GetSceneObject().SetActive(shown);
}

std::shared_ptr<ChallengesManager> Manager() {
    const auto challenges = FindAddon<ChallengesBackendAddon>();
    if (!challenges)
        throw std::runtime_error("The challenge HUD needs the challenges add-on");
    return challenges->ChallengesMgr;
}

}  // namespace

void G100_HUDWindowViewController::OnInitialize() {
    G000_HUDWindowViewController::OnInitialize();
    // Without a valid app instance the manager, the countdown and the tick are all left unset.
    if (!GameApp::IsInstanceValid())
        return;
    m_ChallengesManager = Manager();
    OnActionPhaseSceneLoaded();
    if (ReadySetGoController)
        ReadySetGoController->Initialize(*this);
    m_isClockActive = false;
    if (const auto time = Time())
        time->AddNotifier(TICK_INTERVAL, false, this);
}

void G100_HUDWindowViewController::OnTerminate() {
    // StopRun and StopListeningToChallenge both work through m_Challenge, so they must come before
    // it is cleared below.
    StopRun();
    StopListeningToChallenge();
    if (m_ChallengesManager)
        m_ChallengesManager->OnChallengeExitEvent.RemoveListeners(this);
    // The interval and the flag repeat those given to AddNotifier in OnInitialize; change them
    // together.
    if (const auto time = Time())
        time->RemoveNotifier(TICK_INTERVAL, false, this);
    m_Challenge = nullptr;
    m_ChallengeHelper = nullptr;
    m_ChallengesManager = nullptr;
    m_Reward = nullptr;
    G000_HUDWindowViewController::OnTerminate();
}

void G100_HUDWindowViewController::OnTranslate() {
    G000_HUDWindowViewController::OnTranslate();
    m_freeTimeLocalizedText = TranslationMgr->GetString("STR_FREE");
}

void G100_HUDWindowViewController::OnShow() {
    G000_HUDWindowViewController::OnShow();
    // Each game that begins has a manager of its own.
    if (GameApp::IsInstanceValid())
        m_ChallengesManager = Manager();
    // The popup is handed m_Challenge, so the challenge has to be bound first.
    SetChallenge();
    if (ChallengePanelController) {
        ChallengePanelController->SetChallengePopup(m_Challenge);
        ChallengePanelController->ShowChallengeStartPopup();
    }
    if (m_ChallengesManager)
        m_ChallengesManager->OnChallengeExitEvent.AddUniqueListener(
            this, &G100_HUDWindowViewController::OnExitChallengeCallback);
    Pause();
}

void G100_HUDWindowViewController::OnHide() {
    G000_HUDWindowViewController::OnHide();
}

void G100_HUDWindowViewController::SetChallenge() {
    // A reward left unclaimed by an earlier run must not be claimable in this one.
    m_Reward = nullptr;
    m_isNewRecord = false;
    if (!m_ChallengesManager || !m_ChallengesManager->InProgressChallenge) {
        m_Challenge = nullptr;
        m_ChallengeHelper = nullptr;
        return;
    }
    m_Challenge = std::dynamic_pointer_cast<ZEPHON_CheckpointChallenge>(m_ChallengesManager->InProgressChallenge);
    if (!m_Challenge)
        throw std::invalid_argument("The challenge HUD runs checkpoint challenges only");
    m_ChallengeHelper = m_Challenge->ChallengeHelper.As<ZEPHON_CheckpointChallengeHelper>();
    if (!m_ChallengeHelper)
        throw std::invalid_argument("A checkpoint challenge needs a checkpoint helper");

    // The compass leads from the car to the helper, which itself serves as the target. StopRun
    // clears both ends again.
    if (Compass) {
        const auto car = m_ChallengeHelper->VornRepositionCarBehaviour;
        Compass->CompassOrigin = car ? &car->GetSceneObject().GetTransform() : nullptr;
        Compass->CompassTarget =
            Engine::Ref<ICompassTarget>(static_cast<ICompassTarget*>(m_ChallengeHelper.Get()), *m_ChallengeHelper);
    }

    m_ChallengeRewardTiers.clear();
    const auto reward = m_Challenge->ZEPHONTimeTiersChallengeReward();
    const auto data = m_Challenge->ZEPHONTimeTiersChallengeData();
    // Tick and ShowNextReward use a tier number as an index into this table, so they depend on row
    // n holding tier n. Without a reward the table stays empty.
    for (int index = 0; reward && index < reward->RewardLength(); ++index) {
        RewardTier row;
        row.RequiredTime = reward->GetRequiredTimeForTier(index);
        row.Tier = reward->GetTierByRequiredTime(row.RequiredTime);
        row.IsClaimed = data && data->IsRewardClaimedByTier(index);
        m_ChallengeRewardTiers.push_back(row);
    }
    // Tier 0 is left out of the test. An empty table passes it too, so a challenge without rewards
    // shows the player's record instead of a next tier.
    m_AllPossibleRewardsClaimed = std::ranges::all_of(
        m_ChallengeRewardTiers, [](const RewardTier& row) { return row.Tier == 0 || row.IsClaimed; });

    ShowImage(RewardTierColorImage, !m_AllPossibleRewardsClaimed);
    ShowImage(SUPER_IMPORTANT_SPRITE_ONLY_FOR_REWARDS, !m_AllPossibleRewardsClaimed);
    ShowImage(PlayerRecordImage, m_AllPossibleRewardsClaimed);
    if (m_AllPossibleRewardsClaimed) {
        m_ActualRecordTime = data ? data->BestTime : -1.f;
        Widgets::SetText(RecordOrRewardTimeLabel, ChallengeUIUtils::GetTimeLabel(m_ActualRecordTime));
    } else {
        ChooseNextReward();
        ShowNextReward();
    }
}

// Takes the first unclaimed row, in table order, whose time limit still lies ahead of the clock,
// or 0 if there is none. With limits of 30, 45 and 60 s for tiers 1 to 3, tier 2 claimed and the
// clock at 35 s, the first is missed, the second is skipped and tier 3 is chosen. The small margin
// makes a limit equal to the clock count as missed.
void G100_HUDWindowViewController::ChooseNextReward() {
    const float clock = m_Challenge ? m_Challenge->ClockTime() : 0.f;
    m_NextPossibleReward = 0;
    for (const RewardTier& row : m_ChallengeRewardTiers)
        if (!row.IsClaimed && row.RequiredTime > clock + 0.00001f) {
            m_NextPossibleReward = row.Tier;
            break;
        }
}

void G100_HUDWindowViewController::ShowNextReward() {
    // The tier is -1 until one has been chosen, and raising it to 0 keeps the conversion to an
    // unsigned index from wrapping round.
    const auto tier = static_cast<std::size_t>(std::max(m_NextPossibleReward, 0));
    if (RewardTierColorImage && tier < ChallengeTiersSprite.size())
        RewardTierColorImage->sprite = ChallengeTiersSprite[tier];
    // Tier 0 has no time to beat, so the translated text takes the place of a limit. A tier beyond
    // the table is shown the same way.
    if (m_NextPossibleReward <= 0 || tier >= m_ChallengeRewardTiers.size())
        Widgets::SetText(RecordOrRewardTimeLabel, m_freeTimeLocalizedText);
    else
        Widgets::SetText(RecordOrRewardTimeLabel,
                         ChallengeUIUtils::GetTimeLabel(m_ChallengeRewardTiers[tier].RequiredTime));
}

void G100_HUDWindowViewController::AcceptChallenge() {
    // A second press during the countdown or the run is ignored, so there is one countdown at a
    // time.
    if (!m_Challenge || IsCountingDown() || m_isClockActive)
        return;
    if (ChallengePanelController)
        ChallengePanelController->HideChallengePopup();
    Resume();
    if (const auto app = GameApp::ValidInstance())
        m_countdown = app->StartTask(Countdown(Engine::Ref{this}));
}

bool G100_HUDWindowViewController::IsCountingDown() const {
    // The countdown has two stages, the settling task and then the animation. The task calls
    // PlayAnimation before it ends, so the second stage is under way before the first is over.
    return m_countdown.IsRunning() || (ReadySetGoController && ReadySetGoController->IsPlaying());
}

// The task spans several frames and the window may go away meanwhile. It therefore holds its own
// reference, and tests it again after the wait.
Engine::Task G100_HUDWindowViewController::Countdown(Engine::Ref<G100_HUDWindowViewController> self) {
    Resume();
    if (self && self->m_VCTCamera)
        self->m_VCTCamera->ResetCamera();
    // The car and the camera settle on the start for a few rendered frames before everything stands still.
    for (int frame = 0; frame < FRAMES_TO_SETTLE; ++frame)
        co_await Engine::EndOfFrame{};
    if (!self)
        co_return;
    // The pause lasts through the animation and is lifted by StartChallenge.
    Pause();
    if (self->ReadySetGoController)
        self->ReadySetGoController->PlayAnimation();
}

void G100_HUDWindowViewController::ChallengeReady() {
    StartChallenge();
}

void G100_HUDWindowViewController::StartChallenge() {
    if (!m_Challenge)
        return;
    m_isNewRecord = false;
    // EndChallenge ignores the finish event unless this flag is set.
    m_isClockActive = true;
    m_Challenge->StartChallenge();
    m_Challenge->OnChallengeFinishEvent.AddUniqueListener(this, &G100_HUDWindowViewController::EndChallenge);
    m_Challenge->OnNewBestTime.AddUniqueListener(this, &G100_HUDWindowViewController::NewRecord);
    Analytics::Data::ChallengeStartAnalyticsAction(m_Challenge).Send();
    Resume();
}

void G100_HUDWindowViewController::Tick(float) {
    // Elapsed time is not added up here: the labels read the challenge's own clock. Outside a run
    // they fall back to dashes.
    if (m_isClockActive && m_Challenge) {
        Widgets::SetText(ActualTimeLabel, ChallengeUIUtils::GetTimeLabel(m_Challenge->ClockTime()));
        Widgets::SetText(RemainingDistanceLabel, FormatDistance(Compass ? Compass->Distance2Target : -1.f));
        if (!m_AllPossibleRewardsClaimed) {
            const auto next = static_cast<std::size_t>(m_NextPossibleReward);
            // The tier is tested for being above 0 before the index is used, since a negative one
            // would have wrapped. Once the clock passes the shown limit, say 30.02 s against 30 s,
            // the next reachable tier is chosen.
            if (m_NextPossibleReward > 0 && next < m_ChallengeRewardTiers.size() &&
                m_Challenge->ClockTime() > m_ChallengeRewardTiers[next].RequiredTime)
                ChooseNextReward();
            ShowNextReward();
        }
        return;
    }
    Widgets::SetText(RemainingDistanceLabel, FormatDistance(-1.f));
    Widgets::SetText(ActualTimeLabel, ChallengeUIUtils::GetTimeLabel(-1.f));
}

std::string G100_HUDWindowViewController::FormatDistance(float distance) {
    const auto app = GameApp::ValidInstance();
    const auto settings = app ? app->GetAppData<ZEPHONAppConfig>() : nullptr;
    // A running app without settings is an error, but with no app at all the distance is given in
    // metres.
    if (app && !settings)
        throw std::runtime_error("The challenge HUD reads the units from the game's settings");
    float value = distance;
    if (settings && settings->Units == DisplayUnits::MpH) {
        m_DistanceSymbol = m_DistanceSymbol_yd;
        // The constant is metres per yard, hence the division: 182 m / 0.91 gives 200.0yd.
        value = distance / METER2YARD;
    } else {
        m_DistanceSymbol = m_DistanceSymbol_m;
    }
    // Written as a negation so that a distance that is not a number also shows as dashes.
    if (!(value > 0.f))
        return "---" + m_DistanceSymbol;
    return Engine::Format("{0:00.0}", value) + m_DistanceSymbol;
}

void G100_HUDWindowViewController::EndChallenge() {
    // The flag is cleared at once, so a repeated finish event cannot give the reward twice.
    if (!m_Challenge || !m_isClockActive)
        return;
    m_isClockActive = false;
    Pause();
    // Kept in a member because ClaimReward reports these totals later, when the player claims.
    m_RewardSummary = m_Challenge->ActualRewardQuantitySummary();
    Analytics::Data::ChallengeEndsAnalyticsAction(m_Challenge, m_Challenge->ClockTime(),
                                                  m_RewardSummary.RewardsUnlocked)
        .Send();
    m_Reward = m_Challenge->GiveReward();
    // The slots still show the tiers as they were before the reward marked this run's claimed.
    if (ChallengePanelController)
        ChallengePanelController->ShowChallengeEndPopup(m_Challenge->ClockTime(), m_isNewRecord, m_RewardSummary);
    StopListeningToChallenge();
}

void G100_HUDWindowViewController::NewRecord() {
    m_isNewRecord = true;
}

void G100_HUDWindowViewController::ClaimReward() {
    // Taking the reward out of the member first makes a second press find nothing to claim.
    const auto reward = std::exchange(m_Reward, nullptr);
    if (!reward)
        return;
    const auto& totals = m_RewardSummary.RewardsQuantity;
    Analytics::Data::ChallengeRewardClaimedAnalyticsAction(reward->ShouldGiveDoubleQuantity(),
                                                           totals.ValueOr(ItemType::SOFT_CURRENCY, 0u),
                                                           totals.ValueOr(ItemType::HARD_CURRENCY, 0u))
        .Send();
    // The run is left only if the claim succeeds.
    if (reward->Claim() && m_ChallengesManager)
        m_ChallengesManager->ExitActualChallenge();
}

void G100_HUDWindowViewController::ClaimIncentivizedReward(const std::string& adPlacement) {
    if (!m_Reward)
        return;
    // The reward stays in m_Reward while the video plays, and ClaimReward takes it in the
    // callback. The window may be gone by then, so the reference is tested first.
    m_Reward->WatchVideo(true, adPlacement, [self = Engine::Ref{this}] {
        if (self)
            self->ClaimReward();
    });
}

void G100_HUDWindowViewController::CloseChallenge() {
    // The tidying is left to OnExitChallengeCallback, which listens for the manager's exit event.
    if (m_ChallengesManager)
        m_ChallengesManager->ExitActualChallenge();
}

void G100_HUDWindowViewController::OnExitChallengeCallback() {
    if (m_Challenge)
        Analytics::Data::ChallengeExitAnalyticsAction(m_Challenge).Send();
    if (ChallengePanelController)
        ChallengePanelController->HideChallengePopup();
    // The run is stopped before the game resumes, so a countdown still in its settling frames
    // cannot go on to pause the game again.
    StopRun();
    Resume();
    // OnShow adds this listener again for the next run.
    if (m_ChallengesManager)
        m_ChallengesManager->OnChallengeExitEvent.RemoveListener(
            this, &G100_HUDWindowViewController::OnExitChallengeCallback);
    StopListeningToChallenge();
    if (const auto audio = ManagerAudio::ValidInstance())
        audio->UnMuteGameplayAndCarFx();
}

void G100_HUDWindowViewController::StopListeningToChallenge() {
    if (!m_Challenge)
        return;
    m_Challenge->OnChallengeFinishEvent.RemoveListener(this, &G100_HUDWindowViewController::EndChallenge);
    m_Challenge->OnNewBestTime.RemoveListener(this, &G100_HUDWindowViewController::NewRecord);
}

void G100_HUDWindowViewController::StopRun() {
    // Every part is checked or can be stopped when idle, so this also serves when no run has
    // begun.
    m_isClockActive = false;
    m_countdown.Stop();
    if (ReadySetGoController)
        ReadySetGoController->StopAnimation();
    if (Compass) {
        Compass->CompassTarget = nullptr;
        Compass->CompassOrigin = nullptr;
    }
    if (m_Challenge)
        m_Challenge->StopTimer();
}

}  // namespace QOR::ZEPHON::UI::Windows
