/*
 * Bends a mesh's vertices away from an undamaged mesh and back to it. Dent and Repair copy the
 * current vertices, change the copy and store it through OwnMesh, so the undamaged mesh stays the
 * reference. Vertices are paired by index, so both meshes must keep the same count and order. Once
 * the renderer points at the undamaged mesh again, Repair has nothing left to do.
 */
#include "game/driving/car/CarDents.h"

#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Transform.h"

namespace QOR::ZEPHON {

using namespace Engine;

namespace {

/// Irregular, and in -1..1, but the same for vertices in the same place: random offsets would tear the seams open.
Vec3 Wrinkle(const Vec3& p) {
    // The large factors make near neighbours differ: 0.1 further along y shifts the first sine by
    // 2.3 radians.
    return glm::sin(Vec3{p.y * 23.f + p.z * 17.f, p.z * 29.f + p.x * 19.f, p.x * 31.f + p.y * 13.f});
}

}  // namespace

CarDents::CarDents(MeshRenderer& renderer) : m_renderer(renderer), m_undamaged(renderer.mesh) {}

void CarDents::Dent(const Blow& blow) {
    if (!m_renderer || !m_undamaged)
        return;
    const Transform& transform = m_renderer->GetTransform();
    const Vec3 push = ClampMagnitude(transform.InverseTransformDirection(blow.push), blow.limit);
    std::vector<Vec3> points;
    for (const Vec3& point : blow.points)
        points.push_back(transform.InverseTransformPoint(point));

    std::vector<Vertex> vertices = m_renderer->mesh->Vertices();
    bool dented = false;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& original = m_undamaged->Vertices()[i];
        // Starting at the radius means that a vertex out of reach of all points, or a blow without
        // points, changes nothing. Distances are taken to the undamaged position, so earlier dents
        // do not shift the area that a blow reaches.
        float distance = blow.radius;
        for (const Vec3& point : points)
            distance = std::min(distance, glm::distance(point, original.position));
        if (distance >= blow.radius)
            continue;

        const Vec3 wrinkle = Wrinkle(original.position);
        // The blow fades smoothly to nothing at the radius; half of it is left at half the radius.
        const Vec3 added = (push + wrinkle * blow.crumple) * SmoothStep(1.f, 0.f, distance / blow.radius);
        // Limits the sum of all blows, not this one alone: with a limit of 0.2, a vertex already
        // 0.15 deep and pushed 0.1 further ends at 0.2. The limit must be above 0, as the normal's
        // tilt is divided by it.
        const Vec3 dent = ClampMagnitude(vertices[i].position - original.position + added, blow.limit);
        vertices[i].position = original.position + dent;
        // Broken reflections are what makes a dent read as one.
        vertices[i].normal = Normalized(original.normal + wrinkle * (0.5f * glm::length(dent) / blow.limit));
        dented = true;
    }
    if (dented)
        m_renderer->OwnMesh().SetVertices(std::move(vertices));
}

bool CarDents::Repair(float share, float tolerance) {
    // A renderer that is gone counts as repaired, so a caller that repeats until true comes to an
    // end.
    if (!m_renderer || m_renderer->mesh == m_undamaged)
        return true;
    std::vector<Vertex> vertices = m_renderer->mesh->Vertices();
    float deepest = 0.f;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& original = m_undamaged->Vertices()[i];
        // Takes a share of what is left, so dents shrink without quite vanishing, hence the
        // tolerance: with a share of 0.5, a depth of 0.08 becomes 0.04, then 0.02, and a tolerance
        // of 0.03 ends it there.
        vertices[i].position = Lerp(vertices[i].position, original.position, share);
        vertices[i].normal = Lerp(vertices[i].normal, original.normal, share);
        deepest = std::max(deepest, glm::distance(vertices[i].position, original.position));
    }
    if (deepest > tolerance)
        m_renderer->OwnMesh().SetVertices(std::move(vertices));
    else
        m_renderer->mesh = m_undamaged;
    return deepest <= tolerance;
}

}  // namespace QOR::ZEPHON
