#pragma once

#include "game/driving/traffic/RoadNetwork.h"
#include "tools/bake/world/StreetPlan.h"

namespace Bake::World {

/// The traffic's network for a street plan: lanes, the connectors between them, which of those cross, and how fast
/// each bend can be taken.
class TrafficLanes {
public:
    explicit TrafficLanes(const StreetPlan& plan);

    const std::vector<QOR::ZEPHON::KVLaneInfo>& Lanes() const { return m_lanes; }
    /// The points that a red light on a carriageway closes.
    std::vector<QOR::ZEPHON::KVPointReference> EntriesOf(std::size_t carriageway) const;

private:
    void AddLanes(std::size_t carriageway);
    void Connect(std::size_t from, std::size_t to);
    void FindCrossings(const Junction& junction);

    const StreetPlan& m_plan;
    std::vector<int> m_firstLanes;  ///< Of each carriageway.
    std::vector<QOR::ZEPHON::KVLaneInfo> m_lanes;
};

}  // namespace Bake::World
