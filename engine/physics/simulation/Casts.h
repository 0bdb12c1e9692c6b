#pragma once

#include "engine/physics/simulation/Fixture.h"

#include <optional>
#include <tuple>

namespace Engine::Simulation {

/// Where a cast met a fixture.
struct Hit {
    const Fixture* fixture = nullptr;
    float fraction = 0.f;  ///< Of the way from the cast's start to its end.
    btVector3 point{0, 0, 0};
    btVector3 normal{0, 0, 0};  ///< Faces the cast.
};

/// A line that starts inside a convex fixture does not hit it.
std::optional<Hit> CastLine(const Fixture& target, const btVector3& from, const btVector3& to);

/// Moves a shape without turning it. Surfaces that it would overshoot by less than `minOvershoot` metres are no hit.
std::optional<Hit> CastShape(const Fixture& target, const btConvexShape& shape, const btTransform& from,
                             const btVector3& motion, float minOvershoot);

/// The space that a shape passes through on such a move.
btDbvtVolume SweptVolume(const btConvexShape& shape, const btTransform& from, const btVector3& motion);

/// Whether two convex fixtures share any space.
bool Overlap(const Fixture& a, const Fixture& b);

/// A tie goes to the newer fixture, whatever the order of the search: a road laid on the ground wins over it.
inline void KeepNearer(std::optional<Hit>& nearest, const std::optional<Hit>& hit) {
    if (hit &&
        (!nearest || std::tie(hit->fraction, nearest->fixture->id) < std::tie(nearest->fraction, hit->fixture->id)))
        nearest = hit;
}

}  // namespace Engine::Simulation
