/*
 * Checks each station's numbers on their own, and the rules that span several values once the
 * whole design has been read.
 */
#include "tools/bake/cars/CarDesign.h"

#include <algorithm>

namespace Bake {

void Decode(const Engine::Node& node, Station& station) {
    const auto [z, deck, shoulder, halfWidth, floor] = node.As<std::array<float, 5>>();
    // Either of deck and shoulder may be the higher; with a floor of 0.2, a shoulder of 0.2 fails
    // whatever the deck.
    if (halfWidth <= 0.f || std::min(deck, shoulder) <= floor)
        node.Fail("a station needs width, and a deck and shoulder above its floor");
    station = {z, deck, shoulder, halfWidth, floor};
}

CarDesign CarDesign::Read(const Engine::Node& document) {
    auto design = Engine::Read<CarDesign>(document);

    std::vector<Station>& stations = design.body.stations;
    // The file may list stations in any order; sorting also brings equal z together, which the
    // adjacent_find below relies on.
    std::ranges::sort(stations, {}, &Station::z);
    if (stations.size() < 2 || std::ranges::adjacent_find(stations, {}, &Station::z) != stations.end())
        document.At("body").Fail("a body needs two or more stations, each at a z of its own");

    const glm::vec4 corners = design.cabin.corners;
    // Equal neighbours fail too, since the cabin's taper and bow divide by y - w and x - w.
    if (corners.x <= corners.y || corners.y <= corners.z || corners.z <= corners.w)
        document.At("cabin").Fail("the cabin's corners run from front to rear");
    return design;
}

}  // namespace Bake
