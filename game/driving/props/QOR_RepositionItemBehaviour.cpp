/*
 * Keeps a prop kinematic until something enters its trigger, lets a moving body knock it away, and
 * later puts it back. HandleTriggerEnter saves the pose and wakes the body, HandleCollisionEnter
 * launches it and starts ReturnHome, and Settle restores the resting state that the next round
 * needs.
 */
#include "game/driving/props/QOR_RepositionItemBehaviour.h"

#include "engine/runtime/SceneObject.h"

namespace QOR::ZEPHON::Gameplay::HitableElements {

using namespace Engine;

void QOR_ActivateCollidersOnHit::ActivateColliders(bool active) {
    for (const Ref<Collider>& collider : collidersToActivate)
        if (collider)
            collider->SetEnabled(active);
}

void QOR_RepositionItemBehaviour::HandleCreated() {
    rb = GetComponent<Rigidbody>();
    // COM's local position is used as it stands, so COM should be a direct child of the prop.
    if (rb && COM)
        rb->SetCenterOfMass(COM->LocalPosition());
}

// A pooled prop comes back at another place, and may have been taken away before it could return.
void QOR_RepositionItemBehaviour::HandleEnabled() {
    Settle();
}

void QOR_RepositionItemBehaviour::HandleTriggerEnter(Collider&) {
    // The kinematic test lets the home pose be saved only from rest; a second entry would
    // otherwise store a pose in mid-tumble.
    if (!rb || !conditionFlag_goodAsNew || !rb->IsKinematic())
        return;
    originalGlobalPosition = GetTransform().Position();
    originalGlobalRotation = GetTransform().Rotation();
    rb->SetKinematic(false);
}

void QOR_RepositionItemBehaviour::HandleCollisionEnter(const Collision& collision) {
    // The flag is exchanged last, so touching something without a rigidbody, such as plain ground,
    // does not use up the one launch.
    if (!rb || rb->IsKinematic() || !collision.rigidbody || !std::exchange(conditionFlag_goodAsNew, false))
        return;
    // A fast car is on top of so small a thing within one step, and would only press it into the ground.
    const Vec3 push = collision.rigidbody->Velocity();
    // A push of 20 m/s gives 23 along its direction and 4 upwards; the lift stops growing at 6,
    // reached at 30 m/s.
    rb->SetVelocity(push * 1.15f + Axis::Up * std::min(0.2f * glm::length(push), 6.f));
    if (activateColliersOnHit)
        activateColliersOnHit->ActivateColliders(true);
    StartTask(ReturnHome());
}

Task QOR_RepositionItemBehaviour::ReturnHome() {
    // Waits at least once, then checks again after each further wait.
    do
        co_await WaitSeconds{secondsToRefresh};
    while (!IsPlayerFar());
    Settle();
    GetTransform().SetPositionAndRotation(originalGlobalPosition, originalGlobalRotation);
}

bool QOR_RepositionItemBehaviour::IsPlayerFar() {
    if (const Ref<SceneObject> player = carReference ? nullptr : FindObjectWithTag("Player"))
        carReference = player->GetTransform();
    // Measured from where the prop lies now, not from its home. Without a player it counts as not
    // far, so the prop stays.
    return carReference &&
           glm::distance(carReference->Position(), GetTransform().Position()) > minimunDistanceToRespawn;
}

void QOR_RepositionItemBehaviour::Settle() {
    conditionFlag_goodAsNew = true;
    if (activateColliersOnHit)
        activateColliersOnHit->ActivateColliders(false);
    if (!rb)
        return;
    rb->SetVelocity({});
    rb->SetAngularVelocity({});
    rb->SetKinematic(true);
}

}  // namespace QOR::ZEPHON::Gameplay::HitableElements
