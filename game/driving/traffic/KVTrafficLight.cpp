/*
 * Stops cars by closing points of the road under a reservation ID drawn from the manager, and
 * opens them again under the same ID. A traffic light does this phase by phase in an endless task,
 * a road block for as long as it is enabled. The block also counts itself on the points before it,
 * where the spawner then places no car.
 */
#include "game/driving/traffic/KVTrafficLight.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/Time.h"

namespace QOR::ZEPHON {
namespace {

void Show(const KVLight& light, bool on) {
    if (light.lightObject)
        light.lightObject->SetActive(on);
    if (!light.lightMeshRenderer)
        return;
    // Switching off leaves a texture in place, and it stays until a later phase sets another on
    // that renderer.
    if (light.enableDisableRenderer)
        light.lightMeshRenderer->SetEnabled(on);
    else if (on)
        light.lightMeshRenderer->GetMaterial()->SetTexture(light.shaderTexturePropertyName, light.lightTexture);
}

bool HasTime(const KVLight& light) {
    return light.lightTime > 0.f;
}

std::vector<KVPointReference> PointsNear(KVMainManager& manager, const Engine::Vec3& at, float range) {
    std::vector<KVPointReference> near;
    for (int lane = 0; lane < std::ssize(manager.lanes); ++lane) {
        const std::vector<KVPoints>& points = manager.Lane(lane).points;
        for (int point = 0; point < std::ssize(points); ++point)
            if (glm::distance(Engine::Vec2{points[point].point.x, points[point].point.z}, Engine::Vec2{at.x, at.z}) <=
                range)
                near.push_back({lane, -1, point});
    }
    return near;
}

}  // namespace

void KVTrafficLight::HandleStarted() {
    manager = KVMainManager::Resolve(manager);
    // Without a single timed phase the light must not start, as Cycle would skip from phase to
    // phase forever and never reach its wait.
    if (!manager || !enableLight || std::ranges::none_of(lights, HasTime))
        return;
    trafficLightID = manager->NewReservationID();
    for (const KVPointReference& point : pointsNormalLight)
        manager->Lane(point.lane).trafficLight = this;
    HandleEnabled();
}

void KVTrafficLight::HandleEnabled() {
    if (trafficLightID != 0)
        m_cycle = StartTask(Cycle());
}

void KVTrafficLight::HandleDisabled() {
    m_cycle.Stop();
    if (trafficLightID != 0)
        Apply(KVLight::LightType::Green);
}

Engine::Task KVTrafficLight::Cycle() {
    for (const KVLight& light : lights)
        Show(light, false);
    // Phases end at fixed times, so that the lights of a junction do not drift apart frame by frame.
    double phaseEnd = Engine::Time::GameTime();
    // The index outlives the task, so a light that is enabled again begins its interrupted phase
    // anew, at full length.
    for (;; ++lightToPlay) {
        if (lightToPlay < 0 || lightToPlay >= std::ssize(lights))
            lightToPlay = 0;
        const KVLight light = lights[static_cast<std::size_t>(lightToPlay)];
        if (!HasTime(light))
            continue;
        Show(light, true);
        Apply(light.lightType);
        phaseEnd += light.lightTime;
        // If a phase of 20 seconds ends 0.02 seconds late, a following one of 5 seconds waits only
        // 4.98.
        co_await Engine::WaitSeconds{phaseEnd - Engine::Time::GameTime()};
        Show(light, false);
    }
}

void KVTrafficLight::Apply(KVLight::LightType type) {
    using enum KVLight::LightType;
    // Such a phase leaves the points as they were, closed after Red and open after Green.
    if (!manager || type == NoLights || (type == Yellow && !yellowLightsStopTraffic))
        return;
    for (const KVPointReference& point : pointsNormalLight)
        ChangeReservation(point, type != Green);
}

void KVTrafficLight::ChangeReservation(const KVPointReference& point, bool closed) {
    if (closed)
        manager->Point(point).Close(trafficLightID);
    else
        manager->Point(point).Open(trafficLightID);
    if (point.OnConnector())
        manager->Connector(point).connectorReservedByTrafficLight = closed;
}

void KVRoadBlock::HandleEnabled() {
    manager = KVMainManager::Resolve(manager);
    if (!manager)
        return;
    myID = manager->NewReservationID();
    if (blockingPoints.empty())
        blockingPoints = PointsNear(*manager, GetTransform().Position(), range);
    for (const KVPointReference& point : blockingPoints) {
        manager->Point(point).Close(myID);
        CountAhead(point, +1);
    }
}

void KVRoadBlock::HandleDisabled() {
    if (!manager)
        return;
    for (const KVPointReference& point : blockingPoints) {
        manager->Point(point).Open(myID);
        CountAhead(point, -1);
    }
}

void KVRoadBlock::CountAhead(KVPointReference point, int change) {
    // With points 10 metres apart and 40 metres to cover, this changes the four points before the
    // block, or fewer if the track begins sooner. The stretches of several points overlap, hence a
    // count and not a flag. The distance must be the same on disabling as on enabling, or the
    // counts do not return to what they were.
    for (float distance = 0.f; distance < roadBlockAheadDistance && --point.point >= 0;) {
        manager->Point(point).roadBlockAhead += change;
        distance += manager->Point(point).distanceToNextPoint;
    }
}

}  // namespace QOR::ZEPHON
