/*
 * Collects instances and merges neighbours of equal look into batches. `Add` sorts them into
 * opaque and blended items, and `Arrange` orders these and copies their instances into one array,
 * where a batch is a consecutive run.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Material.h"

namespace Engine {

void DrawList::Add(Look look, const Mat4& matrix, Color tint, float distance) {
    if (!look.material || !look.material->shader)
        return;
    const bool isOpaque = look.material->blend == Gl::Blend::Opaque;
    if (isForShadow && (!isOpaque || look.material->decal))
        return;
    if (!look.section)
        look.section = &look.mesh->Sections().at(0);
    // A mirroring matrix, such as a scale of (-1, 1, 1), reverses the triangles' winding, so its
    // instances need a batch of their own.
    look.mirrored = glm::determinant(glm::mat3{matrix}) < 0.f;
    (isOpaque ? m_opaque : m_blended).push_back({look, distance, std::uint32_t(m_instances.size())});
    m_instances.emplace_back(matrix, tint);
}

std::vector<DrawList::Batch> DrawList::Merge(const std::vector<Item>& items, std::vector<Instance>& arranged) const {
    std::vector<Batch> batches;
    for (const Item& item : items) {
        // Only neighbours merge, so the order of `items` decides how many batches there are.
        if (batches.empty() || batches.back().look != item.look)
            batches.push_back({item.look, arranged.size(), 0, item.distance});
        arranged.push_back(m_instances[item.instance]);
        ++batches.back().instanceCount;
    }
    return batches;
}

DrawList::Batches DrawList::Arrange() {
    // Ties go by the order of adding, never by an address, so that a picture is the same in every run.
    std::ranges::sort(m_opaque, {}, [](const Item& item) { return std::tie(item.look, item.distance, item.instance); });
    // Order and distance come before the look here, so equal looks with another between them stay
    // apart.
    std::ranges::sort(m_blended, {}, [](const Item& item) {
        return std::tuple{item.look.material->order, -item.distance, item.instance};
    });

    Batches batches;
    batches.instances.reserve(m_instances.size());
    // Opaque items go in first, so `firstInstance` is also an index into `m_opaque`, which the
    // last sort relies on.
    batches.opaque = Merge(m_opaque, batches.instances);
    batches.blended = Merge(m_blended, batches.instances);
    std::ranges::sort(batches.opaque, {}, [this](const Batch& batch) {
        return std::tuple{batch.look.material->order, batch.distance, m_opaque[batch.firstInstance].instance};
    });
    return batches;
}

}  // namespace Engine
