/*
 * Keeps enabled renderers in the stage's list, answers whether a camera sees one, and gives a
 * renderer a private material on demand.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/View.h"
#include "engine/runtime/SceneObject.h"

namespace Engine {

Material& Renderer::OwnMaterial() {
    const std::shared_ptr<Material> current = GetMaterial();
    if (!current)
        throw std::logic_error(GetSceneObject().Path() + " has no material");
    // A clone made earlier is returned as it is; a material set since then is cloned in its turn.
    if (current != m_ownMaterial.lock())
        m_ownMaterial = material = current->Clone();
    return *material;
}

bool Renderer::IsVisible() const {
    if (!IsActiveAndEnabled())
        return false;
    const int layer = GetSceneObject().GetLayer();
    const Bounds bounds = WorldBounds();
    return std::ranges::any_of(Service<Stage>().cameras, [&](const Camera* camera) {
        return camera->cullingMask.Contains(layer) && View{*camera, camera->Aspect()}.Sees(layer, bounds);
    });
}

void Renderer::HandleEnabled() {
    auto& renderers = Service<Stage>().renderers;
    m_stageSlot = renderers.size();
    renderers.push_back(this);
}

void Renderer::HandleDisabled() {
    auto& renderers = Service<Stage>().renderers;
    // Fills the gap with the last entry, so leaving takes constant time. With five entries, when
    // slot 1 leaves, the one in slot 4 moves there and must learn its new slot first.
    renderers.back()->m_stageSlot = m_stageSlot;
    renderers[m_stageSlot] = renderers.back();
    renderers.pop_back();
}

}  // namespace Engine
