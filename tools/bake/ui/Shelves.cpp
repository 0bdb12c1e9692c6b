#include "tools/bake/ui/Shelves.h"

#include <numeric>

namespace Bake {

using namespace Engine;

PackedPage PackOnShelves(std::span<const Bitmap> pictures, int pageWidth) {
    if (pictures.empty())
        throw std::invalid_argument("there is nothing to pack");
    std::vector<std::size_t> order(pictures.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, {}, [&](std::size_t i) { return std::pair{-pictures[i].Height(), i}; });

    std::vector<PixelSize> places(pictures.size());
    PixelSize next;
    int height = 0;
    for (const std::size_t i : order) {
        if (pictures[i].Width() > pageWidth)
            throw std::invalid_argument("a picture is wider than the page");
        if (next.x + pictures[i].Width() > pageWidth)
            next = {0, height};
        places[i] = next;
        next.x += pictures[i].Width();
        height = std::max(height, next.y + pictures[i].Height());
    }

    // Smaller levels of a texture keep their place only while its size halves evenly.
    constexpr int Multiple = 32;
    PackedPage packed{Bitmap{{pageWidth, (height / Multiple + 1) * Multiple}, pictures.front().Format()}};
    const Vec2 pageSize{packed.page.Size()};
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        packed.page.Paste(places[i].x, places[i].y, pictures[i]);
        packed.uvs.push_back(
            Rect::Between(Vec2{places[i]} / pageSize, Vec2{places[i] + pictures[i].Size()} / pageSize));
    }
    return packed;
}

}  // namespace Bake
