/*
 * Chooses which mesh and materials an object shows and adds one draw entry per section to the
 * list. A mesh set directly comes before the model, and a detail level in range replaces either.
 * WorldBounds is cached and uses the base mesh or model, whatever detail level is shown.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/runtime/SceneObject.h"

namespace Engine {

Mesh& MeshRenderer::OwnMesh() {
    if (!mesh)
        throw std::logic_error(GetSceneObject().Path() + " has no mesh");
    // Clones only when the present mesh is not the one cloned here before, so repeated calls
    // return the same mesh, and one assigned since then is cloned anew.
    if (mesh != m_ownMesh.lock())
        m_ownMesh = mesh = mesh->Clone();
    return *mesh;
}

const Mesh::Section* MeshRenderer::MainSection() const {
    const Mesh* main = !mesh && model && !model->Placements().empty() ? model->Placements()[0].mesh.get() : mesh.get();
    if (!main || main->Sections().empty())
        return nullptr;
    // The section named "paint" is the main one, or else the first.
    const auto paint = std::ranges::find(main->Sections(), "paint", &Mesh::Section::name);
    return paint == main->Sections().end() ? &main->Sections().front() : &*paint;
}

const std::shared_ptr<Material>& MeshRenderer::MaterialOf(const Mesh::Section& section) const {
    // Matched by name, so the single material covers every section that shares the main one's
    // name, in all of the model's placements.
    if (const Mesh::Section* main = material ? MainSection() : nullptr; main && main->name == section.name)
        return material;
    const auto replaced = materials.find(section.name);
    return replaced == materials.end() ? section.material : replaced->second;
}

std::shared_ptr<Material> MeshRenderer::GetMaterial() const {
    const Mesh::Section* main = MainSection();
    return main ? MaterialOf(*main) : material;
}

Bounds MeshRenderer::WorldBounds() const {
    const Bounds local = mesh ? mesh->GetBounds() : model ? model->GetBounds() : Bounds{};
    const Transform& transform = GetTransform();
    // The box is transformed again only after the pose or the local box has changed; a mesh edited
    // in place shows up through the latter.
    if (transform.PoseVersion() != m_poseVersion || local.min != m_localBounds.min || local.max != m_localBounds.max) {
        m_poseVersion = transform.PoseVersion();
        m_localBounds = local;
        m_worldBounds = local.Transformed(transform.LocalToWorld());
    }
    return m_worldBounds;
}

void MeshRenderer::Collect(DrawList& list, float distance) {
    // At a detail scale of 2, something 100 away is judged as if at 50. The list still gets the
    // true distance.
    const float apparentDistance = distance / list.view.detailScale;
    const bool inRange = apparentDistance >= minDistance && (cullDistance <= 0.f || apparentDistance < cullDistance);
    if (!inRange || (list.isForShadow && !castShadows))
        return;

    Mesh* shown = mesh.get();
    // The last level that matches wins, so levels belong in order of rising distance: with levels
    // at 20 and 50, a distance of 60 takes the second. One without a mesh leaves the earlier
    // choice.
    for (const DetailLevel& level : lods)
        if (apparentDistance >= level.distance && level.mesh)
            shown = level.mesh.get();

    const Mat4& matrix = GetTransform().LocalToWorld();
    if (shown)
        Add(list, *shown, matrix, distance);
    else if (model)
        for (const Model::Placement& placement : model->Placements())
            Add(list, *placement.mesh, matrix * placement.matrix, distance);
}

void MeshRenderer::Add(DrawList& list, Mesh& shown, const Mat4& matrix, float distance) const {
    // The entry points at the section inside the mesh, not at a copy.
    for (const Mesh::Section& section : shown.Sections())
        list.Add({&shown, &section, MaterialOf(section).get()}, matrix, tint, distance);
}

}  // namespace Engine
