/*
 * Translates between layer names and numbers through the project that the content service holds.
 */
#include "engine/runtime/Layers.h"

#include "engine/content/Content.h"

namespace Engine {

LayerMask LayerMask::Named(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    // A number outside 0 to 31 adds no bit: layers 0 and 3 give 1 | 8 = 9, and -1 leaves the mask
    // as it was.
    for (const std::string_view name : names)
        mask = mask | Of(LayerNamed(name));
    return mask;
}

int LayerNamed(std::string_view name) {
    return Service<Content>().GetProject().LayerNamed(name);
}

std::string_view LayerName(int layer) {
    const std::vector<std::string>& names = Service<Content>().GetProject().layers;
    return layer >= 0 && layer < std::ssize(names) ? names[static_cast<std::size_t>(layer)] : std::string_view{};
}

}  // namespace Engine
