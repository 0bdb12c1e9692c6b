#pragma once

#include "services/streaming/Streamers.h"

namespace RozuVeviviv {

/// Decides what is near enough to the viewer to exist, and brings it into being.
class StreamPosition : public Engine::Asset {
public:
    float SpawnDistance = 100.f;
    float DespawnDistance = 120.f;  ///< Greater, so that nothing flickers at the boundary.
    Engine::Ref<Engine::Transform> ViewerPosition;

    /// Takes in a change of the distances.
    void SetUp();
    /// Without a viewer, a place from which everything is out of range.
    Engine::Vec3 Position() const;

    virtual bool ShouldBeLoaded(const AreaStreamer& area) const = 0;
    virtual bool ShouldBeLoaded(const ItemStreamer& item) const = 0;
    /// An instance of the owner's streamed object, at the owner's pose; absent when there is none to be had.
    virtual Engine::Ref<Engine::SceneObject> Spawn(ItemStreamer& owner) = 0;
    virtual void Despawn(ItemStreamer& owner, Engine::SceneObject& instance) = 0;

    ENGINE_CLASS(StreamPosition, Engine::Asset, SpawnDistance, DespawnDistance)

protected:
    float DoubleSpawnDistance = 0.f;  ///< The squares of the two distances.
    float DoubleDespawnDistance = 0.f;
};

/// Goes by straight-line distance, and takes its instances from the pool of the item's name.
class RunTimeStreamPosition : public StreamPosition {
public:
    bool ShouldBeLoaded(const AreaStreamer& area) const override;
    bool ShouldBeLoaded(const ItemStreamer& item) const override;
    Engine::Ref<Engine::SceneObject> Spawn(ItemStreamer& owner) override;
    void Despawn(ItemStreamer& owner, Engine::SceneObject& instance) override;

    ENGINE_CLASS(RunTimeStreamPosition, StreamPosition)

private:
    bool IsInRange(const ItemStreamer& item, float squaredSpawnRange, float squaredDespawnRange) const;
};

}  // namespace RozuVeviviv
