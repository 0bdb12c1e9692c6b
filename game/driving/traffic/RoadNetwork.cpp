/*
 * Passes a road point between the cars that reserve it and whatever closes it.
 */
#include "game/driving/traffic/RoadNetwork.h"

#include "game/driving/traffic/KVTrafficAI.h"

namespace QOR::ZEPHON {

void KVPoints::Reserve(int id, KVTrafficAI* car) {
    reservationID = id;
    carwhoReserved = car;
}

void KVPoints::Release(int id) {
    if (reservationID == id)
        Reserve(IsClosed() ? closedBy.front() : 0, nullptr);
}

void KVPoints::Close(int id) {
    if (std::ranges::find(closedBy, id) == closedBy.end())
        closedBy.push_back(id);
    if (reservationID == 0)
        Reserve(id, nullptr);
}

void KVPoints::Open(int id) {
    // The id must leave closedBy first, or Release could hand the point straight back to it.
    std::erase(closedBy, id);
    Release(id);
}

}  // namespace QOR::ZEPHON
