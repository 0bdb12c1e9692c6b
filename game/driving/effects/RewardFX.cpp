/*
 * Answers pick-ups and checkpoints with particle bursts, interface tweens and flights of
 * particles. Challenge feedback listens in two stages: to the manager for a challenge that loads
 * or unloads, and, while a checkpoint challenge runs, to its helper for crossings and the finish.
 * Pick-ups come from the reward add-on's config, which is looked up on enabling and let go on
 * disabling. The flying effects do their delayed work in a task held in m_flight, and stop the old
 * task before they start another.
 */
#include "game/driving/effects/RewardFX.h"

#include "core/app/GameApp.h"
#include "engine/platform/Input.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/Service.h"
#include "engine/runtime/Time.h"
#include "game/driving/effects/QorSceneFX_Tween.h"
#include "game/driving/effects/Qor_Tween.h"
#include "game/progression/challenges/ChallengesBackendAddon.h"
#include "game/progression/challenges/ZEPHON_ChallengeHelper.h"
#include "game/progression/rewards/RewardBackendAddon.h"

namespace QOR::ZEPHON {

using namespace Engine;
using Gameplay::Challenges::ZEPHON_CheckpointChallengeHelper;
using RozuVeviviv::FindAddon;

namespace {

bool DevelopmentKey(std::string_view key) {
    return Service<Input>().WasKeyPressed(key);
}

// Points at the config inside the add-on, and is null without one, so both callers test it before
// they listen.
Ref<RozuVeviviv::RewardBackendAddonConfig> RewardConfig() {
    const auto addon = FindAddon<RozuVeviviv::RewardBackendAddon>();
    return addon ? Ref(&addon->Config()) : nullptr;
}

}  // namespace

void ChallengeFeedback::HandleEnabled() {
    FollowManager();
}

void ChallengeFeedback::HandleDisabled() {
    // The helper's listeners go first, then the manager's. The reference is cleared last, because
    // StopListeningToManager needs it to find the events.
    OnEndChallenge();
    StopListeningToManager();
    m_challengesMgr = nullptr;
}

// Each game that begins has a manager of its own, and it may begin after the scene has come in: feedback that kept the
// one it found would never again hear of a run.
void ChallengeFeedback::FollowManager() {
    const auto addon = FindAddon<RozuVeviviv::ChallengesBackendAddon>();
    RozuVeviviv::ChallengesManager* current = addon ? addon->ChallengesMgr.get() : nullptr;
    // With no manager before and none now this test fails, but the steps below then find nothing
    // to leave or to join.
    if (m_challengesMgr && m_challengesMgr.Get() == current)
        return;
    // The old manager and its challenge are left while m_challengesMgr still points to them; after
    // the assignment their listeners could no longer be removed.
    OnEndChallenge();
    StopListeningToManager();
    m_challengesMgr = current ? Ref(current) : nullptr;
    if (!m_challengesMgr)
        return;
    m_challengesMgr->OnChallengeLoadEvent.AddUniqueListener(this, &ChallengeFeedback::OnStartChallenge);
    m_challengesMgr->OnChallengeUnloadEvent.AddUniqueListener(this, &ChallengeFeedback::OnEndChallenge);
}

void ChallengeFeedback::StopListeningToManager() {
    if (!m_challengesMgr)
        return;
    m_challengesMgr->OnChallengeLoadEvent.RemoveListener(this, &ChallengeFeedback::OnStartChallenge);
    m_challengesMgr->OnChallengeUnloadEvent.RemoveListener(this, &ChallengeFeedback::OnEndChallenge);
}

void ChallengeFeedback::OnStartChallenge() {
    const auto& challenge = m_challengesMgr ? m_challengesMgr->InProgressChallenge : nullptr;
    // A challenge of another kind, or one without a helper, leaves this null, and its run gives no
    // feedback.
    m_theChallengeHelper = challenge && challenge->ChallengeHelper
                               ? challenge->ChallengeHelper.As<ZEPHON_CheckpointChallengeHelper>()
                               : nullptr;
    if (!m_theChallengeHelper)
        return;
    m_theChallengeHelper->OnActionFXEvent.AddUniqueListener(this, &ChallengeFeedback::OnChallengeCheckPointCross);
    m_theChallengeHelper->OnFinalFXEvent.AddUniqueListener(this, &ChallengeFeedback::OnChallengeFinishLineCross);
}

// Runs when a challenge unloads, when the manager changes and when the component is disabled.
// These can follow one another, so a call with no helper does nothing.
void ChallengeFeedback::OnEndChallenge() {
    if (!m_theChallengeHelper)
        return;
    m_theChallengeHelper->OnActionFXEvent.RemoveListener(this, &ChallengeFeedback::OnChallengeCheckPointCross);
    m_theChallengeHelper->OnFinalFXEvent.RemoveListener(this, &ChallengeFeedback::OnChallengeFinishLineCross);
    m_theChallengeHelper = nullptr;
}

void QOR_CarRewardFX::HandleEnabled() {
    m_theRewardAddonConfig = RewardConfig();
    if (m_theRewardAddonConfig)
        m_theRewardAddonConfig->OnPickUpEvent.AddUniqueListener(this, &QOR_CarRewardFX::OnPickUpEventHandler);
    ChallengeFeedback::HandleEnabled();
}

void QOR_CarRewardFX::HandleDisabled() {
    // Uses the config stored on enabling, so the listener is taken off the same object it was
    // added to.
    if (m_theRewardAddonConfig)
        m_theRewardAddonConfig->OnPickUpEvent.RemoveListener(this, &QOR_CarRewardFX::OnPickUpEventHandler);
    m_theRewardAddonConfig = nullptr;
    ChallengeFeedback::HandleDisabled();
}

void QOR_CarRewardFX::HandleUpdate() {
    // The base class looks for the manager only on enabling. A class derived from it has to repeat
    // the call in its own update, as here, to notice a game that begins later.
    FollowManager();
    if (DevelopmentKey("U"))
        OnChallengeCheckPointCross();
    if (DevelopmentKey("I"))
        OnPickUpEventHandler();
}

void QOR_CarRewardFX::Burst(const std::vector<Ref<ParticleSystem>>& systems) {
    for (const Ref<ParticleSystem>& system : systems) {
        if (!system)
            continue;
        // Stopping and clearing first makes a burst that is still in the air begin afresh when the
        // next event comes soon after.
        system->Stop();
        system->Clear();
        system->Play();
    }
}

void QorUIFX_ChallengeCheckpointFeedbackFX::OnChallengeCheckPointCross() {
    if (checkPointEffect)
        checkPointEffect->PlayAnimation();
}

void QorUIFX_ChallengeCheckpointFeedbackFX::OnChallengeFinishLineCross() {
    if (finisLineEffect)
        finisLineEffect->PlayAnimation();
}

void QorUIFX_ChallengeCheckpointFeedbackFX::HandleUpdate() {
    FollowManager();
    if (DevelopmentKey("U"))
        OnChallengeCheckPointCross();
}

void PickUpFeedback::HandleEnabled() {
    m_theRewardAddonConfig = RewardConfig();
    if (m_theRewardAddonConfig)
        m_theRewardAddonConfig->OnPickUpEvent.AddUniqueListener(this, &PickUpFeedback::OnPickUpEventHandler);
}

void PickUpFeedback::HandleDisabled() {
    if (m_theRewardAddonConfig)
        m_theRewardAddonConfig->OnPickUpEvent.RemoveListener(this, &PickUpFeedback::OnPickUpEventHandler);
    m_theRewardAddonConfig = nullptr;
}

void PickUpFeedback::HandleUpdate() {
    if (!DevelopmentKey("E"))
        return;
    if (ItemFX)
        ItemFX->Stop();
    OnPickUpEventHandler();
}

// Needs ItemFX to be set: both callers return early when it is null.
void PickUpFeedback::Reset() const {
    ItemFX->GetTransform().SetLocalScale(Vec3{1.f});
    ItemFX->Stop();
    ItemFX->Clear();
}

void QOR_CarRewardFX_UI::OnPickUpEventHandler() {
    if (!ItemFX)
        return;
    // Without a start position the system plays from where it stands.
    if (StartPosition)
        ItemFX->GetTransform().SetPosition(StartPosition->Position());
    Reset();
    // A second box before the first flight has landed starts the flight again from the beginning.
    m_flight.Stop();
    ItemFX->Play();
    m_flight = StartTask(MoveSmoothly());
}

// Leaves the particles to themselves for a second, then moves each one a share of its remaining
// way at every step. The task ends by itself once the system has stopped playing or is gone.
Task QOR_CarRewardFX_UI::MoveSmoothly() {
    float speedOffset = 0.f;
    // One pace for each particle the system may hold. The lower bound of 0 keeps a negative
    // maximum from turning into a huge size.
    m_particleSpeeds.resize(static_cast<std::size_t>(std::max(ItemFX->maxParticles, 0)));
    for (float& speed : m_particleSpeeds)
        speed = Random().Range(minDLimit, maxDLimit);
    co_await WaitSeconds{1.};
    for (bool first = true;; first = false) {
        // Tested after every wait, since the system may have stopped or been destroyed in the
        // meantime.
        if (!ItemFX || !ItemFX->IsPlaying()) {
            if (ItemFX)
                ItemFX->Stop();
            co_return;
        }
        if (!first)
            speedOffset += speedIncrement;
        // Read again at each step, so a goal that moves is followed. Without one the particles
        // gather at the system itself.
        const Vec3 end = EndPosition ? EndPosition->Position() : ItemFX->GetTransform().Position();
        // Particles that move with the system are in its own space, and so must be their goal.
        const Vec3 goal = ItemFX->worldSpace ? end : ItemFX->GetTransform().InverseTransformPoint(end);
        const std::span<Particle> particles = ItemFX->Particles();
        numParticlesAlive = static_cast<int>(particles.size());
        for (std::size_t i = 0; i < particles.size(); ++i) {
            // The list of paces is sized once, at the start. Particles beyond it, as when the
            // maximum has grown since, take the upper limit.
            const float speed = i < m_particleSpeeds.size() ? m_particleSpeeds[i] : maxDLimit;
            // With a step of 0.1, a factor of 1 and a pace of 1.5, the first share is 0.15 of the
            // way left. After 100 increments of 0.01 the offset is 1 and the share 0.3. The clamp
            // keeps a particle from shooting past the goal.
            particles[i].position =
                Lerp(particles[i].position, goal, Clamp01(TaskStep * (MovementSpeedFactor + speedOffset) * speed));
            // With a step of 0.1 and a factor of 0.5, a size of 1 drawn towards 0.01 becomes
            // 0.9505 after one step.
            particles[i].startSize =
                Lerp(particles[i].startSize, PaticleTargetSize, Clamp01(TaskStep * ScaleSpeedFactor));
        }
        co_await WaitSeconds{TaskStep};
    }
}

void QorUIFX_MoveParticleSystemFX::OnPickUpEventHandler() {
    if (!ItemFX)
        return;
    Reset();
    // Puts the tween's target back at its start before the new particles are played.
    if (movementTween)
        movementTween->StopAnimation();
    // Cancels a delay still running. With a delay of 1 second and a second pick-up 0.4 seconds
    // after the first, the old task would start the tween only 0.6 seconds into the new flight.
    m_flight.Stop();
    ItemFX->Play();
    m_flight = StartTask(MoveParticleSystem());
}

Task QorUIFX_MoveParticleSystemFX::MoveParticleSystem() {
    co_await WaitSeconds{startMovementDelay};
    // Tested here as well, because the tween may have gone during the delay.
    if (movementTween)
        movementTween->PlayAnimation();
}

}  // namespace QOR::ZEPHON
