#pragma once

#include "engine/runtime/Component.h"

#include <vector>

namespace Engine {
class ParticleSystem;
struct Particle;
}  // namespace Engine

namespace RozuVeviviv {
class ChallengesManager;
class RewardBackendAddonConfig;
}  // namespace RozuVeviviv

namespace QOR::ZEPHON {

class QorSceneFX_TweenPosition_BeetweenTransforms;
class QorUIFX_ComplexTween;
namespace Gameplay::Challenges {
class ZEPHON_CheckpointChallengeHelper;
}

/// Listens to the challenges while it is enabled, and to the checkpoints of the checkpoint run in progress.
class ChallengeFeedback : public Engine::Component {
public:
    virtual void OnChallengeCheckPointCross() = 0;
    virtual void OnChallengeFinishLineCross() = 0;
    void OnStartChallenge();
    void OnEndChallenge();

    void HandleEnabled() override;
    void HandleDisabled() override;

    ENGINE_CLASS(ChallengeFeedback, Engine::Component, OnChallengeCheckPointCross, OnChallengeFinishLineCross)

protected:
    /// Listens to the manager of the game now begun, leaving any earlier one.
    void FollowManager();

    Engine::Ref<RozuVeviviv::ChallengesManager> m_challengesMgr;
    Engine::Ref<Gameplay::Challenges::ZEPHON_CheckpointChallengeHelper> m_theChallengeHelper;

private:
    void StopListeningToManager();
};

/// Bursts of particles on the player's car when it picks up a box, and at each checkpoint and finish of a challenge.
class QOR_CarRewardFX : public ChallengeFeedback {
public:
    std::vector<Engine::Ref<Engine::ParticleSystem>> ItemFX;
    std::vector<Engine::Ref<Engine::ParticleSystem>> ChallengeFX;

    void OnPickUpEventHandler() { Burst(ItemFX); }
    void OnChallengeCheckPointCross() override { Burst(ChallengeFX); }
    void OnChallengeFinishLineCross() override { Burst(ChallengeFX); }

    void HandleEnabled() override;
    void HandleDisabled() override;
    void HandleUpdate() override;

    ENGINE_CLASS(QOR_CarRewardFX, ChallengeFeedback, ItemFX, ChallengeFX, OnPickUpEventHandler)

private:
    static void Burst(const std::vector<Engine::Ref<Engine::ParticleSystem>>& systems);

    Engine::Ref<RozuVeviviv::RewardBackendAddonConfig> m_theRewardAddonConfig;
};

/// Plays an interface effect at each checkpoint and at the finish of a challenge.
class QorUIFX_ChallengeCheckpointFeedbackFX : public ChallengeFeedback {
public:
    Engine::Ref<QorUIFX_ComplexTween> checkPointEffect;
    Engine::Ref<QorUIFX_ComplexTween> finisLineEffect;

    void OnChallengeCheckPointCross() override;
    void OnChallengeFinishLineCross() override;

    void HandleUpdate() override;

    ENGINE_CLASS(QorUIFX_ChallengeCheckpointFeedbackFX, ChallengeFeedback, checkPointEffect, finisLineEffect)
};

/// The base of the pick-up effects that fly to a point of the interface: it listens to the pick-ups while enabled.
class PickUpFeedback : public Engine::Component {
public:
    Engine::Ref<Engine::ParticleSystem> ItemFX;

    virtual void OnPickUpEventHandler() = 0;

    void HandleEnabled() override;
    void HandleDisabled() override;
    void HandleUpdate() override;

    ENGINE_CLASS(PickUpFeedback, Engine::Component, ItemFX, OnPickUpEventHandler)

protected:
    /// At scale 1, with nothing left of an earlier flight.
    void Reset() const;

    Engine::Ref<RozuVeviviv::RewardBackendAddonConfig> m_theRewardAddonConfig;
    Engine::TaskHandle m_flight;
};

/// Particles that fly from one point to another after a pick-up, each at its own pace, quicker and smaller as they go.
class QOR_CarRewardFX_UI : public PickUpFeedback {
public:
    Engine::Ref<Engine::Transform> StartPosition, EndPosition;
    float PaticleTargetSize = 0.01f;
    float EndPositionPrecision = 0.05f;
    float MovementSpeedFactor = 1.f;
    float ScaleSpeedFactor = 0.5f;
    float TaskStep = 0.1f;  ///< Game seconds between two steps.
    float speedIncrement = 0.01f;
    float minDLimit = 0.1f, maxDLimit = 1.5f;  ///< The range of the particles' own paces.
    std::vector<float> m_particleSpeeds;
    int numParticlesAlive = 0;

    void OnPickUpEventHandler() override;

    ENGINE_CLASS(QOR_CarRewardFX_UI, PickUpFeedback, StartPosition, EndPosition, PaticleTargetSize,
                 EndPositionPrecision, MovementSpeedFactor, ScaleSpeedFactor, TaskStep, speedIncrement, minDLimit,
                 maxDLimit)

private:
    Engine::Task MoveSmoothly();
};

/// Particles that a position tween carries away a moment after a pick-up.
class QorUIFX_MoveParticleSystemFX : public PickUpFeedback {
public:
    Engine::Ref<QorSceneFX_TweenPosition_BeetweenTransforms> movementTween;
    float startMovementDelay = 1.f;  ///< Game seconds.

    void OnPickUpEventHandler() override;

    ENGINE_CLASS(QorUIFX_MoveParticleSystemFX, PickUpFeedback, movementTween, startMovementDelay)

private:
    Engine::Task MoveParticleSystem();
};

}  // namespace QOR::ZEPHON
