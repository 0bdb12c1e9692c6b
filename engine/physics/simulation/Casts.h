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

/// A car's nose and tail are rounded where they meet its sides. Clipped there by something narrower than the rounding,
/// as a post or a thin trunk, the curve meets the obstacle's edge, and the car is pushed away from the edge: it glances
/// off, turned aside, and loses only the speed with which it went into the post. Taken as the flat corner of a box on
/// the post's face, the blow fell head on and a post clipped by a hand's breadth of the nose stopped the car dead.
/// `hit` is on the obstacle, with its face's normal towards the car's `shape` at `pose`. Gives the blow on the edge,
/// with its normal and where it falls on the curve, or none where the corner meets a face.
std::optional<Hit> OnARoundedCorner(const Hit& hit, const btConvexShape& shape, const btTransform& pose);

/// A tie goes to the newer fixture, whatever the order of the search: a road laid on the ground wins over it.
inline void KeepNearer(std::optional<Hit>& nearest, const std::optional<Hit>& hit) {
    if (hit &&
        (!nearest || std::tie(hit->fraction, nearest->fixture->id) < std::tie(nearest->fraction, hit->fixture->id)))
        nearest = hit;
}

}  // namespace Engine::Simulation
