// A car is let into a connector only when nobody is on one that crosses it and the lane beyond has room. It then
// keeps it until its tail is out, so no two cars ever wait for each other inside a junction.
#include "engine/runtime/Time.h"
#include "game/driving/traffic/KVNavigation.h"
#include "game/driving/traffic/KVTrafficAI.h"
#include "game/driving/traffic/TrafficRandom.h"

namespace QOR::ZEPHON {
namespace {

/// Waiting this long is worth one level of priority, so that a side street gets its turn. Between equals, the
/// earlier request goes first.
constexpr double SecondsPerPriority = 3.;
// Counted in points, not metres: how near the end of the lane the indicator comes on.
constexpr int IndicatorPoints = 15;

// Priority 2 asked at second 100 ranks 6 - 100 = -94, and priority 1 asked at 96 ranks 3 - 96 =
// -93, so the longer wait wins.
double RankOf(const KVLaneConnector& connector) {
    return connector.priority * SecondsPerPriority - connector.requestedAt;
}

bool IsFull(const KVLaneInfo& lane) {
    return lane.totalOcupation >= lane.maxTotalOcupation;
}

}  // namespace

std::optional<KVPointReference> KVNavigation::NextPoint() {
    const KVPointReference last = reservedPoints.back().point;
    // The way on is chosen as soon as the stretch ends on a lane, not at the lane's end, so that
    // `NextTurn` can announce it early.
    if (!last.OnConnector() && !selectedConnector.IsSet())
        AddNextTrackToPath();
    if (last.point + 1 < std::ssize(m_manager->Track(last)))
        return KVPointReference{last.lane, last.connector, last.point + 1};
    if (last.OnConnector())
        return KVPointReference{m_manager->Connector(last).nextLane, -1, 0};
    return selectedConnector.IsSet() ? std::optional{selectedConnector} : std::nullopt;
}

void KVNavigation::AddNextTrackToPath() {
    const int lane = reservedPoints.back().point.lane;
    const int connector = GetNextConnector(lane);
    selectedConnector = connector < 0 ? KVPointReference{} : KVPointReference{lane, connector, 0};
}

// Connector, next lane and car must have a type bit in common: 3, 6 and 2 share the 2.
bool KVNavigation::Accepts(const KVLaneConnector& connector) const {
    return (connector.vehicleType & m_manager->Lane(connector.nextLane).vehicleType & MaskOf(m_car->myVehicleType)) !=
           0;
}

int KVNavigation::GetNextConnector(int lane) {
    std::vector<KVLaneConnector>& connectors = m_manager->Lane(lane).connectors;
    if (connectors.empty())
        return -1;
    // The entry is only read here. `TryEnterJunction` removes it, so asking again before the
    // junction gives the same answer. If no connector leads to that lane, the draw below decides.
    if (!predefinedPath.empty()) {
        const auto given = std::ranges::find(connectors, predefinedPath.front(), &KVLaneConnector::nextLane);
        if (given != connectors.end())
            return static_cast<int>(given - connectors.begin());
    }

    Engine::RandomSource& random = TrafficRandom();
    const int count = static_cast<int>(connectors.size());
    for (KVLaneConnector& connector : connectors) {
        // An empty lane counts as one percent; else of several empty ones the first would always win.
        const int occupation = std::max(1, m_manager->Lane(connector.nextLane).totalOcupation);
        // The inner draw is the upper bound of the outer one, which favours small numbers. The
        // smallest weight wins: occupation 1 with chance 50 gives 5000 and beats occupation 20
        // with chance 10, which gives 20000.
        const int chance = random.Range(1, random.Range(1, 100 * count) + 1);
        connector.randomWeight =
            Accepts(connector) ? float(occupation * 100 * chance) : std::numeric_limits<float>::max();
    }
    // Tuples compare from the left and false sorts before true: first a connector that takes this
    // car, then a lane with room, then the weight. If none fits, one is returned all the same.
    const auto best = std::ranges::min_element(connectors, {}, [this](const KVLaneConnector& connector) {
        return std::tuple{!Accepts(connector), IsFull(m_manager->Lane(connector.nextLane)), connector.randomWeight};
    });
    return static_cast<int>(best - connectors.begin());
}

bool KVNavigation::TryEnterJunction(const KVPointReference& entry, const Reach& reach) {
    constexpr float AtTheLine = 6.f;
    KVLaneConnector& connector = m_manager->Connector(entry);
    // At a forced stop the car must stand with less than 6 m held ahead before it may ask. Once it
    // has asked, this is not tested again.
    const bool mustStopFirst = connector.forcedStop && !m_requesting && !(reach.standing && HeldAhead() < AtTheLine);
    if (mustStopFirst || (!m_requesting && HeldAhead() > reach.junctions))
        return false;
    if (IsFull(m_manager->Lane(connector.nextLane))) {
        // Before the new choice, which overwrites the connector that the request stands on. The
        // new one is tried at the next call.
        WithdrawRequest();
        AddNextTrackToPath();
        return false;
    }

    // The time is set once per request, so that asking in every frame does not lose the car its
    // turn.
    if (!std::exchange(m_requesting, true)) {
        connector.isRequested = true;
        connector.requestedAt = Engine::Time::GameTime();
    }
    if (!CheckConnectorsPriority(connector))
        return false;

    // Also needs `selectedConnector`, so it precedes the clearing. From here on
    // `reservedConnectors` carries the turn.
    WithdrawRequest();
    selectedConnector = {};
    ++connector.reservations;
    reservedConnectors.push_back(entry);
    // Booked on entry, so that other cars see the room as taken before this one gets there.
    AddOcupiedLane(connector.nextLane);
    if (!predefinedPath.empty())
        predefinedPath.pop_front();
    return true;
}

// Equal ranks do not block each other; whichever is checked first reserves and so shuts out the
// other. Reservations on the connector itself are not looked at, which lets cars follow one
// another through.
bool KVNavigation::CheckConnectorsPriority(const KVLaneConnector& connector) const {
    return std::ranges::none_of(connector.OtherConnectors, [&](const KVPointReference& crossing) {
        const KVLaneConnector& other = m_manager->Connector(crossing);
        return other.IsReserved() || (other.isRequested && RankOf(other) > RankOf(connector));
    });
}

void KVNavigation::WithdrawRequest() {
    if (std::exchange(m_requesting, false))
        m_manager->Connector(selectedConnector).isRequested = false;
}

KVLaneConnector::Direction KVNavigation::NextTurn() const {
    const KVPointReference& current = CurrentPoint();
    if (current.OnConnector())
        return m_manager->Connector(current).direction;
    const auto reserved = std::ranges::find(reservedConnectors, current.lane, &KVPointReference::lane);
    const KVPointReference& next = reserved != reservedConnectors.end() ? *reserved : selectedConnector;
    // Comparing lanes rules out a choice made for a lane farther on, or none at all. Of 40 points,
    // point 25 leaves 15 and stays straight, while point 26 leaves 14 and indicates.
    const bool isNear =
        next.lane == current.lane && std::ssize(m_manager->Track(current)) - current.point < IndicatorPoints;
    return isNear ? m_manager->Connector(next).direction : KVLaneConnector::Direction::Straight;
}

}  // namespace QOR::ZEPHON
