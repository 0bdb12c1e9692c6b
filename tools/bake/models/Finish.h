#pragma once

#include "engine/content/Decode.h"
#include "tools/bake/mesh/Mesh.h"

namespace Bake {

/// The surfaces that vehicles share.
namespace Finish {

inline Surface Paint() {
    return {"paint", Rgb(0xffffff)};
}
inline Surface Black() {
    return {"matte", Rgb(0x121316)};
}
inline Surface Trim() {
    return {"matte", Rgb(0x2e3036)};
}
inline Surface Piano() {
    return {"plastic", Rgb(0x15161a)};
}
inline Surface Chrome() {
    return {"chrome", Rgb(0xe4e7ec)};
}
inline Surface Glass() {
    return {"glass", Rgb(0x1d2a38)};
}

}  // namespace Finish

/// The lamps that the game switches. Each is a material of its own while a vehicle is built, so that its faces can be
/// gathered into one mesh.
inline constexpr std::array<const char*, 4> SwitchedLamps{"headlamp", "brakelamp", "reverselamp", "indicator"};

/// Reads a finish by its name ("chrome", "headlamp") or as a material and a colour ("plastic#f2f2f0").
void Decode(const Engine::Node& node, Surface& finish);

/// Turns the switched lamps into plain lamp faces, for a mesh in which nothing is switched.
Mesh& FixLamps(Mesh& mesh);

}  // namespace Bake
