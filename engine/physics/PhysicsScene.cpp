#include "engine/physics/PhysicsScene.h"

#include "engine/content/Content.h"
#include "engine/physics/Collision.h"
#include "engine/physics/WheelCollider.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/SceneObject.h"

namespace Engine {

using Simulation::FromBullet;
using Kind = Simulation::Meeting::Kind;

namespace {

/// One side of a meeting. It holds everything by `Ref`, since an earlier handler may have removed anything.
struct Notice {
    Kind kind;
    Ref<Collider> to;
    Collision collision;
};

Notice NoticeFor(const Simulation::Meeting& meeting, bool forFirst) {
    const Simulation::Fixture& own = forFirst ? *meeting.first : *meeting.second;
    const Simulation::Fixture& other = forFirst ? *meeting.second : *meeting.first;
    const float sign = forFirst ? 1.f : -1.f;
    Collision collision{other.owner, other.body ? other.body->owner : nullptr,
                        sign * FromBullet(meeting.relativeVelocity)};
    for (const auto& point : meeting.points)
        collision.contacts.push_back({FromBullet(point.position), sign * FromBullet(point.normal)});
    return {meeting.kind, own.owner, std::move(collision)};
}

void Deliver(const Notice& notice) {
    // A pick-up that switches itself off at the first collider of a car is not told about the second.
    if (!notice.to || !notice.to->IsActiveAndEnabled() || !notice.collision.collider)
        return;
    const auto tell = [&notice](Component& component) {
        if (notice.kind == Kind::TriggerEnter)
            component.HandleTriggerEnter(*notice.collision.collider);
        else if (notice.kind == Kind::TriggerExit)
            component.HandleTriggerExit(*notice.collision.collider);
        else
            component.HandleCollisionEnter(notice.collision);
    };
    const SceneObject& object = notice.to->GetSceneObject();
    const Ref<Rigidbody> body = notice.to->AttachedRigidbody();
    object.ForEachComponent(tell);
    if (body && &body->GetSceneObject() != &object)
        body->GetSceneObject().ForEachComponent(tell);
}

std::shared_ptr<const PhysicsSettings> LoadSettings() {
    Content* content = FindService<Content>();
    const auto settings = content ? content->Find<PhysicsSettings>(PhysicsSettings::Path) : nullptr;
    return settings ? settings : std::make_shared<PhysicsSettings>();
}

}  // namespace

PhysicsScene::PhysicsScene() : m_settings(LoadSettings()) {
    m_world.SetGravity(Simulation::ToBullet(m_settings->gravity));
    Runtime& runtime = Runtime::Current();
    runtime.On(FramePhase::Input).AddListener(this, &PhysicsScene::ShowSimulatedPoses);
    runtime.On(FramePhase::Physics).AddListener(this, &PhysicsScene::Step);
    runtime.On(FramePhase::AfterPhysics).AddListener(this, &PhysicsScene::ShowInterpolatedPoses);
}

void PhysicsScene::Enqueue(PhysicsComponent& changed) {
    if (changed.m_queueSlot >= 0)
        return;
    changed.m_queueSlot = static_cast<int>(m_changed.size());
    m_changed.push_back(&changed);
}

void PhysicsScene::Dequeue(PhysicsComponent& component) {
    if (component.m_queueSlot >= 0)
        m_changed[std::exchange(component.m_queueSlot, -1)] = nullptr;
}

void PhysicsScene::Synchronize() {
    // NOLINTNEXTLINE(modernize-loop-convert): the list may grow meanwhile.
    for (std::size_t i = 0; i < m_changed.size(); ++i) {
        if (PhysicsComponent* component = m_changed[i]) {
            component->m_queueSlot = -1;
            component->Synchronize();
        }
    }
    m_changed.clear();
}

void PhysicsScene::Step() {
    Synchronize();
    for (WheelCollider* wheel : m_wheels)
        wheel->ApplySettings();

    std::vector<Notice> notices;
    for (const Simulation::Meeting& meeting : m_world.Step(Time::FixedDeltaTime)) {
        notices.push_back(NoticeFor(meeting, true));
        notices.push_back(NoticeFor(meeting, false));
    }
    for (const Simulation::Body* body : m_world.MovedBodies())
        body->owner->ShowPose(1.f);
    for (const Notice& notice : notices)
        Deliver(notice);
}

void PhysicsScene::ShowSimulatedPoses() {
    ShowPoses(1.f);
}
void PhysicsScene::ShowInterpolatedPoses() {
    ShowPoses(Time::FixedStepFraction());
}

void PhysicsScene::ShowPoses(float fraction) {
    Synchronize();
    for (const Simulation::Body* body : m_world.MovedBodies())
        if (body->owner->m_interpolate && body->owner->m_shownFraction != fraction)
            body->owner->ShowPose(fraction);
}

}  // namespace Engine
