#pragma once

#include "game/driving/traffic/RoadNetwork.h"

#include <array>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace QOR::ZEPHON {

/// The band around the player in which traffic appears.
struct SpawnRing {
    Engine::Vec3 centre;  ///< In the road's own coordinates.
    float inner = 0.f;
    float outer = 0.f;

    bool Contains(const Engine::Vec3& point) const {
        const float squared = Engine::SqrMagnitude(point - centre);
        return squared > inner * inner && squared < outer * outer;
    }
};

/// Goes round and round a road network and remembers the last hundred free points that it saw in the spawn ring.
/// They may be stale by the time they are used. The lanes must outlive it.
class SpawnPointScan {
public:
    static constexpr std::size_t Candidates = 100;

    /// At least one of the lanes has a point.
    explicit SpawnPointScan(const std::vector<KVLaneInfo>& lanes);

    void SetRing(const SpawnRing& ring);
    KVPointReference Candidate(std::size_t slot) const;

    /// Looks at the next few points. For the main thread, while there is no other.
    void CheckNearLanes();
    void StartThread();
    /// Returns once the thread has ended.
    void StopThread() { m_thread = {}; }
    bool HasThread() const { return m_thread.joinable(); }

private:
    KVPointReference NextPoint();

    const std::vector<KVLaneInfo>& m_lanes;
    /// Lanes are visited this far apart. In their own order, the last candidates would always lie on one side.
    std::size_t m_stride;
    std::size_t m_lane = 0;
    std::size_t m_point = 0;

    mutable std::mutex lock2;  ///< For the three below.
    SpawnRing m_ring;
    std::array<KVPointReference, Candidates> pointsIndex;
    std::size_t currentPointIndex = 0;

    std::condition_variable_any m_rest;
    std::jthread m_thread;
};

}  // namespace QOR::ZEPHON
