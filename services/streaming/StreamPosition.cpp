/*
 * Decides by squared distance, which spares a square root, and passes spawning and despawning on
 * to the pool of the item's name. Items are tested against the squares that `SetUp` stores, so it
 * must run before the first test; areas add their radius first and square afresh.
 */
#include "services/streaming/StreamPosition.h"

namespace RozuVeviviv {
namespace {

// Two to the 31st. Its square still fits a float, so the distance to such a place stays finite.
constexpr float OUT_OF_RANGE = 2147483648.f;

float Square(float value) {
    return value * value;
}

}  // namespace

void StreamPosition::SetUp() {
    DoubleSpawnDistance = Square(SpawnDistance);
    DoubleDespawnDistance = Square(DespawnDistance);
}

Engine::Vec3 StreamPosition::Position() const {
    return ViewerPosition ? ViewerPosition->Position() : Engine::Vec3(OUT_OF_RANGE);
}

bool RunTimeStreamPosition::IsInRange(const ItemStreamer& item, float squaredSpawnRange,
                                      float squaredDespawnRange) const {
    const Engine::Vec3 offset = item.GetTransform().Position() - Position();
    const float squaredDistance = glm::dot(offset, offset);
    // What is loaded stays up to the wider range. With 100 and 120, an item at 110 is kept if it
    // is loaded, but not loaded anew.
    return squaredDistance <= squaredSpawnRange || (item.IsLoaded && squaredDistance <= squaredDespawnRange);
}

bool RunTimeStreamPosition::ShouldBeLoaded(const AreaStreamer& area) const {
    // The radius is added before squaring: 100 and a radius of 50 give 150 squared, 22500, where
    // the sum of the two squares would be only 12500.
    return IsInRange(area, Square(SpawnDistance + area.Radius), Square(DespawnDistance + area.Radius));
}

bool RunTimeStreamPosition::ShouldBeLoaded(const ItemStreamer& item) const {
    return IsInRange(item, DoubleSpawnDistance, DoubleDespawnDistance);
}

Engine::Ref<Engine::SceneObject> RunTimeStreamPosition::Spawn(ItemStreamer& owner) {
    const auto pool = Engine::ObjectPool::Find(owner.PoolName);
    // `StreamedObject` must be set here; `ItemStreamer::Load` checks it before it calls.
    return pool ? pool->Spawn(owner.StreamedObject->Template2Use, &owner.GetTransform()) : nullptr;
}

void RunTimeStreamPosition::Despawn(ItemStreamer& owner, Engine::SceneObject& instance) {
    if (const auto pool = Engine::ObjectPool::Find(owner.PoolName))
        pool->Despawn(instance);
}

}  // namespace RozuVeviviv
