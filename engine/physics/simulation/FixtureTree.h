#pragma once

#include "engine/physics/simulation/Fixture.h"

#include <algorithm>

namespace Engine::Simulation {

/// Finds fixtures by place. Bullet's broad phase knows whole bodies; casts and triggers need single colliders.
class FixtureTree {
public:
    void Insert(Fixture& fixture) {
        fixture.leaf = m_tree.insert(fixture.Volume(), &fixture);
        ++m_insertedSinceBalance;
    }

    void Remove(Fixture& fixture) { m_tree.remove(std::exchange(fixture.leaf, nullptr)); }

    void Update(Fixture& fixture) {
        constexpr float slack = 0.25f;  // Saves re-inserting whatever moves only a little.
        btDbvtVolume volume = fixture.Volume();
        m_tree.update(fixture.leaf, volume, slack);
    }

    /// A scene arrives row by row, which makes a lopsided tree; rebuilds it after such a burst.
    void Balance() {
        if (m_insertedSinceBalance < std::max(64, m_tree.m_leaves / 4))
            return;
        m_tree.optimizeTopDown(4);
        m_insertedSinceBalance = 0;
    }

    /// Calls `visit(Fixture&)` for whatever may reach into the volume. It must not search this tree again.
    template <class Visit>
    void ForEachIn(const btDbvtVolume& volume, Visit visit) {
        Search([&](const btDbvtVolume& node) { return Intersect(node, volume); }, visit);
    }

    /// The same for whatever may lie on a line.
    template <class Visit>
    void ForEachAlong(const btVector3& from, const btVector3& to, Visit visit) {
        const btVector3 line = to - from;
        const auto invert = [](float x) { return x == 0.f ? BT_LARGE_FLOAT : 1.f / x; };
        const btVector3 inverse{invert(line.x()), invert(line.y()), invert(line.z())};
        const unsigned signs[3]{inverse.x() < 0.f, inverse.y() < 0.f, inverse.z() < 0.f};
        const btVector3 slack{1e-3f, 1e-3f, 1e-3f};  // A line that runs exactly along a face still counts.
        Search(
            [&](const btDbvtVolume& node) {
                const btVector3 corners[2]{node.Mins() - slack, node.Maxs() + slack};
                float entry = 0.f;
                return btRayAabb2(from, inverse, signs, corners, entry, 0.f, 1.f);
            },
            visit);
    }

private:
    template <class Touches, class Visit>
    void Search(Touches touches, Visit& visit) {
        m_stack.clear();
        if (m_tree.m_root)
            m_stack.push_back(m_tree.m_root);
        while (!m_stack.empty()) {
            const btDbvtNode* node = m_stack.back();
            m_stack.pop_back();
            if (!touches(node->volume))
                continue;
            if (node->isleaf()) {
                visit(*static_cast<Fixture*>(node->data));
            } else {
                // Two pushes: inserting a list of two went through a copy of it for each node.
                m_stack.push_back(node->childs[0]);
                m_stack.push_back(node->childs[1]);
            }
        }
    }

    btDbvt m_tree;
    std::vector<const btDbvtNode*> m_stack;
    int m_insertedSinceBalance = 0;
};

}  // namespace Engine::Simulation
