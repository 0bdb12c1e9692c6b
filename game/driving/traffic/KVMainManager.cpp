/*
 * Holds the road network as lanes of points and answers where the nearest point is. Resolve finds
 * a manager and has it prepared: Prepare decodes the lanes once, measures the spacing and links
 * each lane point to its neighbours beside it. KVPlayerFinder repeats the nearest-point search on
 * its updates and reports changes.
 */
#include "game/driving/traffic/KVMainManager.h"

#include "engine/runtime/SceneObject.h"
#include "game/driving/traffic/LaneFormat.h"

namespace QOR::ZEPHON {
namespace {

/// -1 when there are no points.
int NearestOf(const std::vector<KVPoints>& points, const Engine::Vec3& position) {
    // For an empty list the search below would give 0, the index of a point that does not exist.
    if (points.empty())
        return -1;
    const auto distance = [&position](const KVPoints& point) { return Engine::SqrMagnitude(point.point - position); };
    return static_cast<int>(std::ranges::min_element(points, {}, distance) - points.begin());
}

bool Indexes(std::ptrdiff_t size, int index) {
    return index >= 0 && index < size;
}

// Writes each gap into the point before it and returns the sum: points at 0, 10 and 25 m store 10
// and 15 and give 25. The last point's distance is left alone.
float MeasureSpacing(std::vector<KVPoints>& points) {
    float total = 0.f;
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        total += points[i].distanceToNextPoint = glm::distance(points[i].point, points[i + 1].point);
    return total;
}

}  // namespace

// A given manager goes before one found in the scene. The result is null if there is neither.
Engine::Ref<KVMainManager> KVMainManager::Resolve(const Engine::Ref<KVMainManager>& manager) {
    const Engine::Ref<KVMainManager> found = manager ? manager : Engine::FindFirst<KVMainManager>();
    if (found)
        found->Prepare();
    return found;
}

void KVMainManager::Prepare() {
    // Set before the work, so later calls from other users cost nothing and do not decode again.
    if (std::exchange(junctionsProcessed, true))
        return;
    if (network)
        lanes = DecodeLanes(network->Text());
    for (KVLaneInfo& lane : lanes) {
        lane.totalDistance = MeasureSpacing(lane.points);
        for (KVLaneConnector& connector : lane.connectors)
            MeasureSpacing(connector.points);
        // A link to a lane that is not there leaves no point beside, like a lane without points.
        const auto beside = [this](int link, const Engine::Vec3& position) {
            return Indexes(std::ssize(lanes), link) ? NearestOf(Lane(link).points, position) : -1;
        };
        for (KVPoints& point : lane.points) {
            // Only positions are read from the neighbouring lane, so it does not matter whether
            // that lane has been measured yet.
            point.leftParalelLaneIndex = beside(lane.laneLinkLeft, point.point);
            point.rightParalelLaneIndex = beside(lane.laneLinkRight, point.point);
        }
    }
}

// Checks lane, connector and point in that order, since each index is only usable once the one
// before it is known to be valid.
bool KVMainManager::Has(const KVPointReference& at) const {
    if (!Indexes(std::ssize(lanes), at.lane))
        return false;
    const KVLaneInfo& lane = lanes[static_cast<std::size_t>(at.lane)];
    if (at.OnConnector() && !Indexes(std::ssize(lane.connectors), at.connector))
        return false;
    const auto& points =
        at.OnConnector() ? lane.connectors[static_cast<std::size_t>(at.connector)].points : lane.points;
    return Indexes(std::ssize(points), at.point);
}

KVPointReference KVMainManager::NearestPoint(const Engine::Vec3& position, bool onConnectors) {
    KVPointReference nearest;
    float least = std::numeric_limits<float>::max();
    for (int lane = 0; lane < std::ssize(lanes); ++lane) {
        // Connector -1 stands for the lane itself. A lane with two connectors is searched as -1, 0
        // and 1, or only as -1 when connectors are not wanted.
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
    // Still the default reference if no track has points. On equal distances the track searched
    // first is kept.
    return nearest;
}

void KVPlayerFinder::HandleUpdate() {
    if (!manager)
        return;
    const KVPointReference nearest = manager->NearestPoint(GetTransform().Position());
    // The new point is stored before listeners are told, and staying near the same point raises
    // nothing.
    if (std::exchange(m_nearest, nearest) != nearest)
        onPointChanged.Raise(nearest.lane, nearest.connector, nearest.point);
}

}  // namespace QOR::ZEPHON
