/*
 * Moves the player's car into and out of a run and leads it through the checkpoints to the goal. A
 * trigger first tells the helper, which moves the single checkpoint object on or activates the
 * goal, and then raises its own event, which the helper passes on as an effects event while it is
 * enabled. Initialize has to come before any reset, because repositioning uses the start pose, car
 * and zone it stores.
 */
#include "game/progression/challenges/ZEPHON_ChallengeHelper.h"

#include "core/app/GameApp.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/Time.h"
#include "game/driving/car/VornRepositionCarBehaviour.h"
#include "game/progression/save/ZEPHONUser.h"

namespace QOR::ZEPHON::Gameplay::Challenges {

namespace {

/// Metres of open way before the car that are enough to drive off, and how far a look for them goes.
constexpr float OpenEnough = 20.f;
constexpr float LookAround = 40.f;
constexpr int Headings = 16;

float OpenWay(const Engine::Vec3& position, const Engine::Quat& rotation) {
    // The mask is inverted: the named layers are ignored, so trigger volumes and the player's
    // layer do not count as obstacles.
    const Engine::LayerMask seen =
        ~Engine::LayerMask::Named({"Player", "Triggers", "UI", "VisibleInMiniMap", "Preview"});
    Engine::Vec3 forward = rotation * Engine::Axis::Forward;
    forward.y = 0.f;
    // A heading straight up or down leaves nothing to normalize and counts as blocked. Turning
    // about the vertical axis cannot change that, so FacingOpenWay then returns the rotation it
    // was given.
    if (glm::length(forward) < 1e-3f)
        return 0.f;
    // At the height of a bonnet, level, so that the road itself is not in the way.
    const auto hit =
        Engine::Physics::Raycast(position + Engine::Vec3{0.f, 1.f, 0.f}, glm::normalize(forward), LookAround, seen);
    return hit ? hit->distance : LookAround;
}

std::shared_ptr<ZEPHONSlot> CurrentSlot() {
    const auto user = RozuVeviviv::CurrentUser<ZEPHONUser>();
    return user ? user->CurrentSlot() : nullptr;
}

}  // namespace

void ZEPHON_ChallengeHelper::Initialize() {
    StartPlayerPosition = StartPosition->Position();
    StartPlayerRotation = StartPosition->Rotation();
    VornRepositionCarBehaviour = Engine::FindFirst<ZEPHON::VornRepositionCarBehaviour>();
    // Read once here and passed to every later reposition, the return trip included. INVALID is
    // used when there is no app, user or slot.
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

Engine::Quat ZEPHON_ChallengeHelper::FacingOpenWay(const Engine::Vec3& position, const Engine::Quat& rotation) {
    Engine::Quat best = rotation;
    float bestWay = OpenWay(position, rotation);
    // Turns of a sixteenth at a time, to the right and to the left in turn, so that the first open one is the nearest.
    for (int step = 1; step < Headings && bestWay < OpenEnough; ++step) {
        // Step 1 turns by +22.5 degrees, step 2 by -22.5, step 3 by +45, and step 15 by +180, so
        // the loop covers all fifteen other headings.
        const float turn = float((step + 1) / 2) * (step % 2 ? 1.f : -1.f) * 2.f * Engine::Pi / Headings;
        const Engine::Quat turned = glm::angleAxis(turn, Engine::Axis::Up) * rotation;
        // The strict comparison keeps the smaller turn on a tie. If no heading reaches OpenEnough,
        // the longest way found wins: with 5, 12 and 8 metres it is the one with 12.
        if (const float way = OpenWay(position, turned); way > bestWay) {
            best = turned;
            bestWay = way;
        }
    }
    return best;
}

void ZEPHON_ChallengeHelper::MovePlayerToPosition(bool toStartPosition) {
    if (toStartPosition)
        RepositionPlayer(StartPlayerPosition, StartPlayerRotation);
    else
        RepositionPlayer(OriginalPlayerPosition, FacingOpenWay(OriginalPlayerPosition, OriginalPlayerRotation));
}

void ZEPHON_ChallengeCheckpointObject::HandleTriggerEnter(Engine::Collider&) {
    // ResetChallenge supplies the helper; an entry before that does nothing.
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
    // Created only when none is assigned or left from an earlier enabling, and kept inactive until
    // a reset places it.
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

// Undoes the subscriptions of HandleEnabled, so that enabling again does not make the effects fire
// twice.
void ZEPHON_CheckpointChallengeHelper::HandleDisabled() {
    if (CheckpointObject)
        CheckpointObject->OnCheckpointReachedEvent.RemoveListeners(this);
    if (GoalObject)
        GoalObject->OnGoalReachedEvent.RemoveListeners(this);
}

void ZEPHON_CheckpointChallengeHelper::ResetChallenge() {
    GoalObject->LoadHelper(*this);
    if (OnlyHasGoal) {
        // ActivateGoal also switches the checkpoint object off, so that object must exist even in
        // a run without checkpoints.
        ActivateGoal();
    } else {
        CheckpointObject->LoadHelper(*this);
        ActualCheckpoint = 0;
        // A goal left active by the previous run could otherwise be entered before the checkpoints
        // are done.
        GoalObject->GetSceneObject().SetActive(false);
        RepositionCheckpoint(0);
    }
    RepositionPlayer(StartPlayerPosition, StartPlayerRotation);
}

void ZEPHON_CheckpointChallengeHelper::CheckpointReached() {
    const double now = Engine::Time::GameTime();
    // After a pass at 10.00 s, an entry at 10.05 s is ignored and one at 10.20 s counts.
    if (now < m_lastCheckpointTime + minTimeBetweenCheckpoints)
        return;
    m_lastCheckpointTime = now;
    ++ActualCheckpoint;
    // With three positions the index goes 0, 1, 2; the third pass makes it 3, which is past the
    // end, so the goal comes next.
    if (ActualCheckpoint < static_cast<int>(CheckpointPositions.size()))
        RepositionCheckpoint(ActualCheckpoint);
    else
        ActivateGoal();
}

void ZEPHON_CheckpointChallengeHelper::RepositionCheckpoint(int index) {
    if (index < 0 || index >= static_cast<int>(CheckpointPositions.size()))
        return;
    Engine::SceneObject& checkpoint = CheckpointObject->GetSceneObject();
    // The trigger is off while it moves, and comes back on only once its new place and the compass
    // target are both set.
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
