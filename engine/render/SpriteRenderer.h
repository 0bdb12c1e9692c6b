#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// Shows a sprite in the scene, flat in its object's x and y and readable from -z. The longer side is one metre at
/// scale 1. Without a material it uses "materials/sprite".
class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;

    void HandleCreated() override;

    Bounds WorldBounds() const override;
    void Collect(DrawList& list, float distance) override;

    ENGINE_CLASS(SpriteRenderer, Renderer, sprite)

private:
    Mat4 QuadToWorld() const;

    std::shared_ptr<Mesh> m_quad;
    std::shared_ptr<Sprite> m_quadSprite;  ///< The one whose place in its texture `m_quad` shows.
};

}  // namespace Engine
