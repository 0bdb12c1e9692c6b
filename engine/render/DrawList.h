#pragma once

#include "engine/math/Color.h"
#include "engine/render/Mesh.h"
#include "engine/render/View.h"

namespace Engine {

class Texture;

/// What one view is to draw, gathered from the renderers and then put into as few draw calls as will do.
class DrawList {
public:
    /// What instances must have in common to be drawn together.
    struct Look {
        Mesh* mesh = nullptr;
        const Mesh::Section* section = nullptr;
        Material* material = nullptr;
        Texture* picture = nullptr;  ///< Stands in for the material's `_MainTex`.
        bool mirrored = false;

        auto operator<=>(const Look&) const = default;
    };

    /// As the vertex shader reads it.
    struct Instance {
        Instance(const Mat4& matrix, Color tint) : rows(glm::transpose(matrix)), tint(tint) {}

        glm::mat3x4 rows;
        Color tint;
    };

    struct Batch {
        Look look;
        std::size_t firstInstance = 0;
        std::size_t instanceCount = 0;
        float distance = 0.f;  ///< Of the first instance.
    };

    struct Batches {
        std::vector<Instance> instances;
        std::vector<Batch> opaque;   ///< From front to back, so that hidden pixels are not shaded.
        std::vector<Batch> blended;  ///< From back to front.
    };

    DrawList(const View& view, bool isForShadow) : view(view), isForShadow(isForShadow) {}

    /// Takes nothing without a material. Without a section it takes the mesh's first.
    void Add(Look look, const Mat4& matrix, Color tint, float distance);

    Batches Arrange();

    const View& view;
    const bool isForShadow;

private:
    struct Item {
        Look look;
        float distance;
        std::uint32_t instance;
    };

    std::vector<Batch> Merge(const std::vector<Item>& items, std::vector<Instance>& arranged) const;

    std::vector<Item> m_opaque, m_blended;
    std::vector<Instance> m_instances;
};

}  // namespace Engine
