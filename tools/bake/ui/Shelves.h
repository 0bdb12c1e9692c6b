#pragma once

#include "engine/math/Bounds.h"
#include "engine/render/Bitmap.h"

namespace Bake {

/// Many small pictures on one page.
struct PackedPage {
    Engine::Bitmap page;
    std::vector<Engine::Rect> uvs;  ///< Of each picture, from the top left.
};

/// Puts the pictures, which all have one format, on shelves, the tallest first. The page is as high as that takes.
PackedPage PackOnShelves(std::span<const Engine::Bitmap> pictures, int pageWidth);

}  // namespace Bake
