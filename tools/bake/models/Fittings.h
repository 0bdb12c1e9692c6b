#pragma once

#include "engine/content/Binding.h"
#include "tools/bake/mesh/Shapes.h"
#include "tools/bake/models/Finish.h"

/// The two things that a parameter file can model freely: solids, and markings on a skin.
namespace Bake {

/// Each is one of
///
///     box: [x, y, z]              centred; takes `bevel`
///     side: [[z, y], ...]         a side view between `across: [left, right]`; takes `round` and `bevel`
///     plan: [[x, z], ...]         a ground plan between `up: [bottom, top]`; takes `round` and `bevel`
///     lathe: [[radius, y], ...]   takes `sides`
///     tube: [[x, y, z], ...]      takes `radius` and `sides`
///     ball: radius                takes `sides`
///     group: [solids]
///
/// in a `finish`. These may follow, and apply in this order: `shade` (`colours` at `stops`, measured `along` a
/// direction or else from the y axis), `smooth` (crease degrees), `scale`, `turn` (Euler degrees), `at`, `repeat` (a
/// count, each copy a further `step` along and `swing` degrees about y), and `mirror`.
using Solids = std::vector<Engine::Node>;

Mesh BuildSolids(const Solids& solids);

/// Lamps, grilles, stripes and seams, by the side from which they are drawn. Each is one of
///
///     shape: [[a, b], ...]        convex; takes `round`
///     box: [a0, b0, a1, b1]       takes `round`
///     disc: [a, b, radius]
///     line: [[a, b], ...]         takes `width`
///
/// in a `finish`. It may have a `rim` (a finish, `rimWidth` wide), level `bars` or upright `slats` (a count, in
/// `barFinish`), and `repeat` (a count, each copy a further `step` along). Later ones cover earlier ones.
struct Markings {
    std::vector<Engine::Node> top;    ///< In (x, z).
    std::vector<Engine::Node> side;   ///< In (z, y).
    std::vector<Engine::Node> front;  ///< In (x, y).
    std::vector<Engine::Node> rear;   ///< In (x, y).

    ENGINE_RECORD(Markings, top, side, front, rear)
};

/// Lays markings on the right half of a skin. One on the front or the rear stays within `reach` of that end, instead of
/// reappearing on a swelling farther along.
Mesh BuildMarkings(const Mesh& skin, std::initializer_list<Markings> layers, float reach);

}  // namespace Bake
