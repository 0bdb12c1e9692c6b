#pragma once

#include "engine/math/Vector.h"
#include "engine/runtime/Object.h"

#include <atomic>
#include <span>
#include <string>
#include <vector>

/// The roads as traffic knows them: lanes of points, joined at junctions by connectors. Speeds are km/h.
namespace QOR::ZEPHON {

class KVTrafficAI;
class KVTrafficLight;

enum class VehicleType { Taxi, Bus, Light, Medium, Heavy, Train, Heavy_Machinery, Pedestrians };

inline constexpr int AllVehicleTypes = -1;
constexpr int MaskOf(VehicleType type) {
    return 1 << static_cast<int>(type);
}

/// A point of a lane, or of one of the connectors that leave it.
struct KVPointReference {
    int lane = -1;
    int connector = -1;
    int point = -1;

    bool IsSet() const { return lane >= 0; }
    bool OnConnector() const { return connector >= 0; }
    bool OnSameTrack(const KVPointReference& other) const { return lane == other.lane && connector == other.connector; }
    bool operator==(const KVPointReference&) const = default;

    ENGINE_RECORD(KVPointReference, lane, connector, point)
};

/// Who holds a point; 0 for nobody. The spawner's scan thread reads it while the main thread writes.
class ReservationID {
public:
    ReservationID() = default;
    ReservationID(const ReservationID& other) : m_id(other) {}
    ReservationID& operator=(const ReservationID& other) { return *this = int{other}; }
    ReservationID& operator=(int id) {
        m_id.store(id, std::memory_order_relaxed);
        return *this;
    }
    operator int() const { return m_id.load(std::memory_order_relaxed); }

private:
    std::atomic<int> m_id = 0;
};

/// A point has one holder at a time, and only the holder frees it. A light or a road block that closes a point
/// which a car holds is next in line for it.
struct KVPoints {
    void Reserve(int id, KVTrafficAI* car);
    void Release(int id);
    void Close(int id);
    void Open(int id);
    bool IsClosed() const { return !closedBy.empty(); }

    Engine::Vec3 point;
    float maxSpeedLimit = 1000.f;
    /// Points of other connectors from the same lane that are too near to be driven on at the same time.
    std::vector<KVPointReference> otherConnectorsPoints;

    float distanceToNextPoint = 0.f;
    int leftParalelLaneIndex = -1;  ///< The point beside this one on the linked lane.
    int rightParalelLaneIndex = -1;

    ReservationID reservationID;
    Engine::Ref<KVTrafficAI> carwhoReserved;
    std::vector<int> closedBy;
    int roadBlockAhead = 0;  ///< How many road blocks are near.
};

/// The way through a junction. Its points lie between the last of one lane and the first of the next.
struct KVLaneConnector {
    enum class Direction { Left, Right, Straight };

    bool IsReserved() const { return reservations > 0; }

    std::vector<KVPoints> points;
    int nextLane = -1;
    int priority = 1;
    Direction direction = Direction::Straight;
    int vehicleType = AllVehicleTypes;
    bool forcedStop = false;
    /// Those from other lanes that cross or join this one.
    std::vector<KVPointReference> OtherConnectors;

    int reservations = 0;  ///< Cars that have been let in; they follow each other.
    bool isRequested = false;
    double requestedAt = 0.;
    bool connectorReservedByTrafficLight = false;
    float randomWeight = 0.f;
};

struct KVLaneInfo {
    std::vector<KVPoints> points;
    std::vector<KVLaneConnector> connectors;
    float maxSpeed = 50.f;
    int vehicleType = AllVehicleTypes;
    int laneLinkLeft = -1;  ///< The lane alongside, which may run either way.
    int laneLinkRight = -1;
    float trafficDensity = 1.f;  ///< The share of the lane up to which cars are placed on it.
    int maxTotalOcupation = 75;  ///< The percentage from which no car turns into it.

    float totalDistance = 0.f;
    int totalOcupation = 0;  ///< Percent.
    Engine::Ref<KVTrafficLight> trafficLight;
};

}  // namespace QOR::ZEPHON
