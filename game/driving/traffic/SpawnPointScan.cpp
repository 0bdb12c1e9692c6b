/*
 * Walks the points of all lanes in batches and keeps the latest free ones within the spawn ring as
 * candidates. Batches can run on a thread of their own, so lock2 guards the ring, the candidates
 * and the walk's position.
 */
#include "game/driving/traffic/SpawnPointScan.h"

#include <numeric>

namespace QOR::ZEPHON {

SpawnPointScan::SpawnPointScan(const std::vector<KVLaneInfo>& lanes)
    : m_lanes(lanes), m_stride(lanes.size() * 3 / 8 + 1) {
    // A stride coprime to the lane count reaches every lane before it repeats. With 8 lanes it
    // goes from 4 to 5, and the walk from lane 0 runs 0, 5, 2, 7, 4, 1, 6, 3.
    while (std::gcd(m_stride, lanes.size()) != 1)
        ++m_stride;
    // These first candidates are checked neither for the ring nor for reservations.
    std::ranges::generate(pointsIndex, [this] { return NextPoint(); });
}

KVPointReference SpawnPointScan::NextPoint() {
    while (m_point >= m_lanes[m_lane].points.size()) {
        m_lane = (m_lane + m_stride) % m_lanes.size();
        m_point = 0;
    }
    return {static_cast<int>(m_lane), -1, static_cast<int>(m_point++)};
}

void SpawnPointScan::SetRing(const SpawnRing& ring) {
    const std::scoped_lock lock{lock2};
    m_ring = ring;
}

KVPointReference SpawnPointScan::Candidate(std::size_t slot) const {
    const std::scoped_lock lock{lock2};
    return pointsIndex.at(slot);
}

void SpawnPointScan::CheckNearLanes() {
    constexpr int PointsAtATime = 250;
    constexpr std::size_t FreeInARow = 4;
    const std::scoped_lock lock{lock2};
    for (int i = 0; i < PointsAtATime; ++i) {
        const KVPointReference point = NextPoint();
        const auto ahead = std::span{m_lanes[m_lane].points}.subspan(static_cast<std::size_t>(point.point));
        if (ahead.size() >= FreeInARow && m_ring.Contains(ahead.front().point) &&
            std::ranges::all_of(ahead.first(FreeInARow),
                                [](const KVPoints& next) { return next.reservationID == 0; })) {
            pointsIndex[currentPointIndex] = point;
            currentPointIndex = (currentPointIndex + 1) % Candidates;
        }
    }
}

void SpawnPointScan::StartThread() {
    StopThread();
    m_thread = std::jthread{[this](const std::stop_token& close) {
        constexpr std::chrono::milliseconds Rest{15};
        while (!close.stop_requested()) {
            CheckNearLanes();
            std::unique_lock lock{lock2};
            // The predicate never holds, so the wait lasts the full rest unless a stop request
            // ends it early.
            m_rest.wait_for(lock, close, Rest, [] { return false; });
        }
    }};
}

}  // namespace QOR::ZEPHON
