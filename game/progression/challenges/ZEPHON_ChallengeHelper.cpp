#include "game/progression/challenges/ZEPHON_ChallengeHelper.h"

#include "core/app/GameApp.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/Time.h"
#include "game/driving/car/VornRepositionCarBehaviour.h"
#include "game/progression/save/ZEPHONUser.h"

namespace QOR::ZEPHON::Gameplay::Challenges {

namespace {

std::shared_ptr<ZEPHONSlot> CurrentSlot() {
    const auto user = RozuVeviviv::CurrentUser<ZEPHONUser>();
    return user ? user->CurrentSlot() : nullptr;
}

}  // namespace

void ZEPHON_ChallengeHelper::Initialize() {
    StartPlayerPosition = StartPosition->Position();
    StartPlayerRotation = StartPosition->Rotation();
    VornRepositionCarBehaviour = Engine::FindFirst<ZEPHON::VornRepositionCarBehaviour>();
    const auto slot = RozuVeviviv::GameApp::IsInstanceValid() ? CurrentSlot() : nullptr;
    StartZone = slot ? slot->CurrenZone : ZoneType::INVALID;
}

void ZEPHON_ChallengeHelper::RecordPlayerPosition() {
    if (!VornRepositionCarBehaviour)
        return;
    OriginalPlayerPosition = VornRepositionCarBehaviour->GetTransform().Position();
    OriginalPlayerRotation = VornRepositionCarBehaviour->GetTransform().Rotation();
}

void ZEPHON_ChallengeHelper::RepositionPlayer(const Engine::Vec3& position, const Engine::Quat& rotation) {
    if (VornRepositionCarBehaviour)
        VornRepositionCarBehaviour->ForceRepositionCar(position, rotation, StartZone);
}

void ZEPHON_ChallengeHelper::MovePlayerToPosition(bool toStartPosition) {
    if (toStartPosition)
        RepositionPlayer(StartPlayerPosition, StartPlayerRotation);
    else
        RepositionPlayer(OriginalPlayerPosition, OriginalPlayerRotation);
}

void ZEPHON_ChallengeCheckpointObject::HandleTriggerEnter(Engine::Collider&) {
    if (!Helper)
        return;
    Helper->CheckpointReached();
    OnCheckpointReachedEvent.Raise();
}

void ZEPHON_ChallengeGoalObject::HandleTriggerEnter(Engine::Collider&) {
    if (!Helper)
        return;
    Helper->Challenge->EndChallenge();
    OnGoalReachedEvent.Raise();
}

void ZEPHON_CheckpointChallengeHelper::HandleEnabled() {
    if (!CheckpointObject) {
        Engine::SceneObject& made = CheckpointTemplate->Instantiate(&GetTransform());
        made.SetActive(false);
        CheckpointObject = made.GetComponent<ZEPHON_ChallengeCheckpointObject>();
    }
    if (!GoalObject) {
        Engine::SceneObject& made = GoalTemplate->Instantiate(&GetTransform());
        made.GetTransform().SetPositionAndRotation(GoalPosition->Position(), GoalPosition->Rotation());
        made.SetActive(false);
        GoalObject = made.GetComponent<ZEPHON_ChallengeGoalObject>();
    }
    CheckpointObject->OnCheckpointReachedEvent.AddListener(this,
                                                           &ZEPHON_CheckpointChallengeHelper::OnCheckpointReached);
    GoalObject->OnGoalReachedEvent.AddListener(this, &ZEPHON_CheckpointChallengeHelper::OnGoalReached);
}

void ZEPHON_CheckpointChallengeHelper::HandleDisabled() {
    if (CheckpointObject)
        CheckpointObject->OnCheckpointReachedEvent.RemoveListeners(this);
    if (GoalObject)
        GoalObject->OnGoalReachedEvent.RemoveListeners(this);
}

void ZEPHON_CheckpointChallengeHelper::ResetChallenge() {
    GoalObject->LoadHelper(*this);
    if (OnlyHasGoal) {
        ActivateGoal();
    } else {
        CheckpointObject->LoadHelper(*this);
        ActualCheckpoint = 0;
        GoalObject->GetSceneObject().SetActive(false);
        RepositionCheckpoint(0);
    }
    RepositionPlayer(StartPlayerPosition, StartPlayerRotation);
}

void ZEPHON_CheckpointChallengeHelper::CheckpointReached() {
    const double now = Engine::Time::GameTime();
    if (now < m_lastCheckpointTime + minTimeBetweenCheckpoints)
        return;
    m_lastCheckpointTime = now;
    ++ActualCheckpoint;
    if (ActualCheckpoint < static_cast<int>(CheckpointPositions.size()))
        RepositionCheckpoint(ActualCheckpoint);
    else
        ActivateGoal();
}

void ZEPHON_CheckpointChallengeHelper::RepositionCheckpoint(int index) {
    if (index < 0 || index >= static_cast<int>(CheckpointPositions.size()))
        return;
    Engine::SceneObject& checkpoint = CheckpointObject->GetSceneObject();
    checkpoint.SetActive(false);
    const Engine::Transform& place = *CheckpointPositions[index];
    checkpoint.GetTransform().SetPositionAndRotation(place.Position(), place.Rotation());
    m_targetPosition = place.Position();
    checkpoint.SetActive(true);
}

void ZEPHON_CheckpointChallengeHelper::ActivateGoal() {
    CheckpointObject->GetSceneObject().SetActive(false);
    GoalObject->GetSceneObject().SetActive(true);
    m_targetPosition = GoalObject->GetTransform().Position();
}

void ZEPHON_CheckpointChallengeHelper::GoalReached() {
    if (Challenge)
        Challenge->EndChallenge();
}

void ParticlesFX::PlayFX() {
    if (!m_particles)
        return;
    if (m_particles->IsPlaying())
        m_particles->Stop();
    m_particles->Play();
}

}  // namespace QOR::ZEPHON::Gameplay::Challenges
