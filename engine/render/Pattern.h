#pragma once

#include "engine/render/Bitmap.h"
#include "engine/runtime/Object.h"

namespace Engine {

/// The recipe of a picture that tiles without a seam. The same recipe always gives the same pixels.
struct Pattern {
    enum class Kind {
        Grain,    ///< Blotches between the two colours under fine speckle: asphalt, grass, dirt.
        Slabs,    ///< Grain cut into paving stones.
        Windows,  ///< For the facade shader: glass between the two colours, set in a neutral wall.
        Clouds,   ///< For the cloudy sky shader.
    };

    Kind kind = Kind::Grain;
    int size = 256;  ///< Pixels along a side.
    int seed = 0;
    int cells = 4;  ///< How many blotches, slabs, windows or clouds fit along a side.
    Color dark{0.45f, 0.45f, 0.45f};
    Color light{0.55f, 0.55f, 0.55f};
    float speckle = 0.f;  ///< How much single pixels differ, 0..1.
    /// The share of a cell's width and height that a slab or window takes. For clouds, x is the share of the sky.
    Vec2 fill{0.6f, 0.55f};

    /// Shares the rows among that many threads.
    Bitmap Paint(int threads) const;
    /// Differs between any two recipes that may paint different pictures.
    std::uint64_t Fingerprint() const;

    ENGINE_RECORD(Pattern, kind, size, seed, cells, dark, light, speckle, fill)
};

}  // namespace Engine
