/*
 * Add finds the visible bounds of some quads and appends them to a batch that BatchFor picks,
 * keeping the bounds as a piece for later overlap tests. Batches must be drawn in their order.
 */
#include "engine/canvas/paint/Batcher.h"

#include "engine/canvas/Placement.h"

namespace Engine {

void Batcher::Add(const Kind& kind, std::span<const CanvasVertex> vertices) {
    if (vertices.empty())
        return;
    Vec2 min = vertices.front().pixel, max = min;
    for (const CanvasVertex& vertex : vertices) {
        min = glm::min(min, vertex.pixel);
        max = glm::max(max, vertex.pixel);
    }
    const Rect bounds = Intersection(Rect::Between(min, max), kind.clip);
    if (!HasArea(bounds))
        return;
    Batch& batch = BatchFor(kind, bounds);
    batch.vertices.insert(batch.vertices.end(), vertices.begin(), vertices.end());
    batch.pieces.push_back(bounds);
}

Batcher::Batch& Batcher::BatchFor(const Kind& kind, const Rect& bounds) {
    // The earliest batch that will do leaves the most room for what is going to be drawn on top.
    Batch* earliest = nullptr;
    // Kind is tested before overlap: a piece may join a batch that it overlaps, where it is drawn
    // later, but may not pass below it.
    for (std::size_t i = m_used; i-- > 0;) {
        if (m_batches[i].kind == kind)
            earliest = &m_batches[i];
        if (std::ranges::any_of(m_batches[i].pieces, [&](const Rect& piece) { return Overlap(piece, bounds); }))
            break;
    }
    if (earliest)
        return *earliest;

    // Batches left from earlier frames are reused with their memory. Growing the list can move
    // them, so references last only until the next Add.
    if (m_used == m_batches.size())
        m_batches.emplace_back();
    Batch& batch = m_batches[m_used++];
    batch.kind = kind;
    batch.vertices.clear();
    batch.pieces.clear();
    return batch;
}

}  // namespace Engine
