#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Transform.h"
#include "game/driving/minimap/ZEPHON_Compass.h"
#include "game/progression/GameEnums.h"
#include "game/progression/challenges/Challenge.h"

namespace QOR::ZEPHON {
class VornRepositionCarBehaviour;
}

namespace QOR::ZEPHON::Gameplay::Challenges {

/// The scene side of a run: where it starts, and where the player's car was before it, to which it returns.
class ZEPHON_ChallengeHelper : public RozuVeviviv::ChallengeHelper {
public:
    Engine::Event<> OnActionFXEvent;
    Engine::Event<> OnFinalFXEvent;
    Engine::Ref<Engine::Transform> StartPosition;
    Engine::Vec3 StartPlayerPosition{};
    Engine::Quat StartPlayerRotation{};
    Engine::Vec3 OriginalPlayerPosition{};
    Engine::Quat OriginalPlayerRotation{};
    ZoneType StartZone = ZoneType::INVALID;
    Engine::Ref<ZEPHON::VornRepositionCarBehaviour> VornRepositionCarBehaviour;

    void Initialize() override;
    void ResetChallenge() override { RepositionPlayer(StartPlayerPosition, StartPlayerRotation); }

    void RecordPlayerPosition();
    void RepositionPlayer(const Engine::Vec3& position, const Engine::Quat& rotation);
    /// `rotation`, or where a wall or a car stands close before it, the turn of it nearest to it that faces an open
    /// way from `position`: a car given back where a challenge was entered must not stand nose to a building.
    static Engine::Quat FacingOpenWay(const Engine::Vec3& position, const Engine::Quat& rotation);
    void MovePlayerToPosition(bool toStartPosition);

    ENGINE_CLASS(ZEPHON_ChallengeHelper, ChallengeHelper, OnActionFXEvent, OnFinalFXEvent, StartPosition)
};

class ZEPHON_CheckpointChallengeHelper;

/// A trigger volume of the run. One object serves every checkpoint in turn.
class ZEPHON_ChallengeCheckpointObject : public Engine::Component {
public:
    Engine::Event<> OnCheckpointReachedEvent;
    Engine::Ref<ZEPHON_CheckpointChallengeHelper> Helper;  ///< Absent until the run is reset.

    void LoadHelper(ZEPHON_CheckpointChallengeHelper& helper) { Helper = helper; }

    void HandleTriggerEnter(Engine::Collider& other) override;

    ENGINE_CLASS(ZEPHON_ChallengeCheckpointObject, Engine::Component, OnCheckpointReachedEvent)
};

/// The end of the run. Every entry while it is active ends the run again; the HUD pauses the game at the first.
class ZEPHON_ChallengeGoalObject : public ZEPHON_ChallengeCheckpointObject {
public:
    Engine::Event<> OnGoalReachedEvent;

    void HandleTriggerEnter(Engine::Collider& other) override;

    ENGINE_CLASS(ZEPHON_ChallengeGoalObject, ZEPHON_ChallengeCheckpointObject, OnGoalReachedEvent)
};

/// Leads the player through the checkpoints in order, then to the goal, and shows the compass the way.
class ZEPHON_CheckpointChallengeHelper : public ZEPHON_ChallengeHelper, public ICompassTarget {
public:
    static constexpr float minTimeBetweenCheckpoints =
        0.1f;  ///< Game seconds; a quicker second entry is the same pass.

    std::vector<Engine::Ref<Engine::Transform>> CheckpointPositions;
    Engine::Ref<Engine::Transform> GoalPosition;
    int ActualCheckpoint = 0;
    Engine::Ref<ZEPHON_ChallengeCheckpointObject> CheckpointObject;
    Engine::Ref<ZEPHON_ChallengeGoalObject> GoalObject;
    std::shared_ptr<Engine::Template> CheckpointTemplate;
    std::shared_ptr<Engine::Template> GoalTemplate;
    bool OnlyHasGoal = false;

    Engine::Vec3 TargetPosition() const override { return m_targetPosition; }

    void HandleEnabled() override;
    void HandleDisabled() override;

    void ResetChallenge() override;
    void CheckpointReached();
    void RepositionCheckpoint(int index);
    void ActivateGoal();
    void GoalReached();
    Engine::Ref<ZEPHON_ChallengeCheckpointObject> GetCheckpointObject() const { return CheckpointObject; }
    Engine::Ref<ZEPHON_ChallengeGoalObject> GetGoalObject() const { return GoalObject; }

    ENGINE_CLASS(ZEPHON_CheckpointChallengeHelper, ZEPHON_ChallengeHelper, CheckpointPositions, GoalPosition,
                 CheckpointObject, GoalObject, CheckpointTemplate, GoalTemplate, OnlyHasGoal, GoalReached)

private:
    void OnCheckpointReached() { OnActionFXEvent.Raise(); }
    void OnGoalReached() { OnFinalFXEvent.Raise(); }

    Engine::Vec3 m_targetPosition{};
    double m_lastCheckpointTime = 0.;
};

/// Plays its particle system from the start, for a wired event.
class ParticlesFX : public Engine::Component {
public:
    void HandleStarted() override { m_particles = GetComponent<Engine::ParticleSystem>(); }
    void PlayFX();

    ENGINE_CLASS(ParticlesFX, Engine::Component, PlayFX)

private:
    Engine::Ref<Engine::ParticleSystem> m_particles;
};

}  // namespace QOR::ZEPHON::Gameplay::Challenges
