#pragma once

#include "engine/math/Bounds.h"
#include "engine/render/Material.h"
#include "engine/runtime/Component.h"

namespace Engine {

class DrawList;

/// Something that cameras draw while it is enabled. All but the drawing itself works with no GL context.
class Renderer : public Component {
public:
    /// What it is drawn with. For a mesh this is optional, and replaces the material of the main section: the one
    /// named "paint", or else the first.
    std::shared_ptr<Material> material;
    /// Multiplies the colour. Unlike a material of its own, this keeps it in one draw with its equals.
    Color tint;

    /// The material in use, which others may share.
    virtual std::shared_ptr<Material> GetMaterial() const { return material; }
    void SetMaterial(std::shared_ptr<Material> value) { material = std::move(value); }
    /// The same, but first replaced by a copy that only this renderer uses. Throws when there is none.
    Material& OwnMaterial();

    /// In world space; empty when there is nothing to draw.
    virtual Bounds WorldBounds() const = 0;
    /// Whether any camera has it in view now.
    bool IsVisible() const;

    /// Adds its draws. `distance` is from the eye to its bounds.
    virtual void Collect(DrawList& list, float distance) = 0;

    void HandleEnabled() override;
    void HandleDisabled() override;

    ENGINE_CLASS(Renderer, Component, material, tint)

private:
    std::size_t m_stageSlot = 0;
    std::weak_ptr<Material> m_ownMaterial;
};

}  // namespace Engine
