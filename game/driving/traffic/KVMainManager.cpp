#include "game/driving/traffic/KVMainManager.h"

#include "engine/runtime/SceneObject.h"
#include "game/driving/traffic/LaneFormat.h"

namespace QOR::ZEPHON {
namespace {

int NearestOf(const std::vector<KVPoints>& points, const Engine::Vec3& position) {
    const auto distance = [&position](const KVPoints& point) { return Engine::SqrMagnitude(point.point - position); };
    return static_cast<int>(std::ranges::min_element(points, {}, distance) - points.begin());
}

float MeasureSpacing(std::vector<KVPoints>& points) {
    float total = 0.f;
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        total += points[i].distanceToNextPoint = glm::distance(points[i].point, points[i + 1].point);
    return total;
}

}  // namespace

Engine::Ref<KVMainManager> KVMainManager::Resolve(const Engine::Ref<KVMainManager>& manager) {
    const Engine::Ref<KVMainManager> found = manager ? manager : Engine::FindFirst<KVMainManager>();
    if (found)
        found->Prepare();
    return found;
}

void KVMainManager::Prepare() {
    if (std::exchange(junctionsProcessed, true))
        return;
    if (network)
        lanes = DecodeLanes(network->Text());
    for (KVLaneInfo& lane : lanes) {
        lane.totalDistance = MeasureSpacing(lane.points);
        for (KVLaneConnector& connector : lane.connectors)
            MeasureSpacing(connector.points);
        for (KVPoints& point : lane.points) {
            if (lane.laneLinkLeft >= 0)
                point.leftParalelLaneIndex = NearestOf(Lane(lane.laneLinkLeft).points, point.point);
            if (lane.laneLinkRight >= 0)
                point.rightParalelLaneIndex = NearestOf(Lane(lane.laneLinkRight).points, point.point);
        }
    }
}

KVPointReference KVMainManager::NearestPoint(const Engine::Vec3& position, bool onConnectors) {
    KVPointReference nearest;
    float least = std::numeric_limits<float>::max();
    for (int lane = 0; lane < std::ssize(lanes); ++lane) {
        for (int connector = -1; connector < (onConnectors ? std::ssize(Lane(lane).connectors) : 0); ++connector) {
            KVPointReference candidate{lane, connector};
            if (Track(candidate).empty())
                continue;
            candidate.point = NearestOf(Track(candidate), position);
            if (const float distance = glm::distance(Point(candidate).point, position); distance < least) {
                least = distance;
                nearest = candidate;
            }
        }
    }
    return nearest;
}

void KVPlayerFinder::HandleUpdate() {
    if (!manager)
        return;
    const KVPointReference nearest = manager->NearestPoint(GetTransform().Position());
    if (std::exchange(m_nearest, nearest) != nearest)
        onPointChanged.Raise(nearest.lane, nearest.connector, nearest.point);
}

}  // namespace QOR::ZEPHON
