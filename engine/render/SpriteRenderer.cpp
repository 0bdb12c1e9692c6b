/*
 * Draws a sprite on a quad that Collect rebuilds only when the sprite has changed.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/content/Content.h"
#include "engine/render/DrawList.h"
#include "engine/runtime/Transform.h"

namespace Engine {

void SpriteRenderer::HandleCreated() {
    if (!material)
        material = LoadAsset<Material>("materials/sprite");
}

// Needs a sprite; WorldBounds checks for one first.
Mat4 SpriteRenderer::QuadToWorld() const {
    const Vec2 size{sprite->size};
    // A sprite of 64x32 pixels becomes 1 by 0.5. The 1 in the maximum prevents a division by zero.
    return glm::scale(GetTransform().LocalToWorld(), Vec3{size / std::max({size.x, size.y, 1.f}), 1.f});
}

Bounds SpriteRenderer::WorldBounds() const {
    return sprite ? Bounds::Around({}, {1.f, 1.f, 0.f}).Transformed(QuadToWorld()) : Bounds{};
}

void SpriteRenderer::Collect(DrawList& list, float distance) {
    if (std::exchange(m_quadSprite, sprite) != sprite)
        m_quad = Mesh::MakeQuad(sprite->uvMin, sprite->uvMax);
    list.Add({m_quad.get(), nullptr, material.get(), sprite->texture.get()}, QuadToWorld(), tint, distance);
}

}  // namespace Engine
