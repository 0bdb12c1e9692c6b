#pragma once

#include "tools/bake/world/ModelLibrary.h"

namespace Bake::World {

/// A straight, level tunnel between two zones. It runs along the terrain's grid, and each mouth lies on a grid line,
/// where a portal takes the place of the cells that would close it.
struct Tunnel {
    static constexpr float HalfWidth = 8.f;
    static constexpr float PortalHalfWidth = 16.f;
    static constexpr float PortalHeight = 12.f;
    static constexpr float PortalDepth = 8.f;

    explicit Tunnel(const Node& description);

    float Length() const { return glm::distance(from, to); }
    Vec2 Direction() const { return (to - from) / Length(); }
    /// Metres to the right of the centre line, and metres in from the first mouth.
    Vec2 Locate(Vec2 point) const {
        return {glm::dot(point - from, RightOf(Direction())), glm::dot(point - from, Direction())};
    }
    float DistanceToMouth(Vec2 point) const { return std::min(glm::distance(point, from), glm::distance(point, to)); }

    /// The lining and both portals, starting at the origin and running along +z.
    Model Build(const Palette& palette) const;

    Vec2 from;
    Vec2 to;
    std::string fromZone;
    std::string toZone;
    std::string accent;  ///< The colour of its trim.
};

}  // namespace Bake::World
