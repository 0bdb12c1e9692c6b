#pragma once

#include "engine/render/Mesh.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/PhysicsKit.h"
#include "tests/support/TestWorld.h"

#include <gmock/gmock.h>

namespace Testing {

/// Runs one fixed step per frame, and calls `afterStep` after each.
inline void Simulate(float seconds, const std::function<void()>& afterStep = {}) {
    for (int step = 0; step < Engine::RoundToInt(seconds / Engine::Time::FixedDeltaTime); ++step) {
        Engine::Runtime::Current().Step(0.020001);  // A hair more, so that rounding never skips one.
        if (afterStep)
            afterStep();
    }
}

inline Engine::BoxCollider& AddGround() {
    return AddBlock({0.f, -1.f, 0.f}, {400.f, 2.f, 8000.f});
}

/// Scenery made of triangles, sheet by sheet.
class MeshScenery {
public:
    /// A sheet of `count` tiles, each spanned by `u` and `v`.
    MeshScenery& Sheet(const Engine::Vec3& corner, const Engine::Vec3& u, const Engine::Vec3& v, glm::ivec2 count) {
        for (int i = 0; i < count.x; ++i) {
            for (int k = 0; k < count.y; ++k) {
                const Engine::Vec3 origin = corner + u * static_cast<float>(i) + v * static_cast<float>(k);
                const auto first = static_cast<std::uint32_t>(m_vertices.size());
                m_vertices.insert(m_vertices.end(), {{origin}, {origin + u}, {origin + u + v}, {origin + v}});
                m_indices.insert(m_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
            }
        }
        return *this;
    }

    Engine::MeshCollider& Add() const {
        auto& collider = Engine::SceneObject::Create("Mesh").AddComponent<Engine::MeshCollider>();
        collider.SetMesh(std::make_shared<Engine::Mesh>(m_vertices, m_indices));
        return collider;
    }

private:
    std::vector<Engine::Vertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
};

}  // namespace Testing
