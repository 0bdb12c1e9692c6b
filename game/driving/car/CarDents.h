#pragma once

#include "engine/math/Vector.h"
#include "engine/runtime/Ref.h"

#include <span>

namespace Engine {
class Mesh;
class MeshRenderer;
}  // namespace Engine

namespace QOR::ZEPHON {

/// Dents one of a car's meshes, and beats the dents out again. Other cars of the same model are not affected.
class CarDents {
public:
    /// In world space and metres.
    struct Blow {
        std::span<const Engine::Vec3> points;
        Engine::Vec3 push;  ///< At the points; it fades out over the radius.
        float radius = 0.f;
        float crumple = 0.f;  ///< How far a vertex may stray from the push.
        float limit = 0.f;    ///< How far any number of blows can move a vertex.
    };

    explicit CarDents(Engine::MeshRenderer& renderer);

    void Dent(const Blow& blow);
    /// Takes back that share of every dent. True, and as new, once none is deeper than `tolerance`.
    bool Repair(float share, float tolerance);

private:
    Engine::Ref<Engine::MeshRenderer> m_renderer;
    std::shared_ptr<Engine::Mesh> m_undamaged;
};

}  // namespace QOR::ZEPHON
