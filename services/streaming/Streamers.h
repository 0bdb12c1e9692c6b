#pragma once

#include "engine/content/Template.h"
#include "engine/runtime/ObjectPool.h"

/// How a scene marks what is only to exist near the viewer: a world holds areas, and an area holds items.
namespace RozuVeviviv {

class StreamPosition;

/// A template that is streamed, and how its instances are pooled. The asset's name is the pool's.
class StreamedObject : public Engine::Asset {
public:
    std::shared_ptr<Engine::Template> Template2Use;
    int PreloadAmount = 1;
    bool PreloadTime = false;  ///< Spread the preloading over `PreloadFrames`, after `PreloadDelay` seconds.
    int PreloadFrames = 2;
    float PreloadDelay = 0.f;
    bool LimitInstances = false;
    int LimitAmount = 100;
    bool LimitFIFO = false;  ///< At the limit, take back the oldest instance.
    bool CullDespawned = false;
    int CullAbove = 50;
    int CullDelay = 60;      ///< Seconds.
    int CullMaxPerPass = 5;  ///< Always set back to this.

    Engine::PoolSettings CreateTemplatePool();

    ENGINE_CLASS(StreamedObject, Engine::Asset, Template2Use, PreloadAmount, PreloadTime, PreloadFrames, PreloadDelay,
                 LimitInstances, LimitAmount, LimitFIFO, CullDespawned, CullAbove, CullDelay, CullMaxPerPass)
};

/// A place at which an instance of its streamed object stands while the viewer is near.
class ItemStreamer : public Engine::Component {
public:
    std::shared_ptr<RozuVeviviv::StreamedObject> StreamedObject;  ///< Optional.
    std::string PoolName;
    bool IsLoaded = false;

    virtual void RegisterSetup();
    /// Gives the instance back, before its pool can go.
    virtual void UnRegisterTearDown(StreamPosition& streamPosition);
    virtual void CheckVisibility(StreamPosition& streamPosition);

    void Load(StreamPosition& streamPosition);
    void Unload(StreamPosition& streamPosition);

    ENGINE_CLASS(ItemStreamer, Engine::Component, StreamedObject)

private:
    Engine::Ref<Engine::SceneObject> m_instance;
};

/// A group of items that are only looked at while the viewer is near the group.
class AreaStreamer : public ItemStreamer {
public:
    float Radius = 0.f;

    void RegisterSetup() override;
    void UnRegisterTearDown(StreamPosition& streamPosition) override;
    void CheckVisibility(StreamPosition& streamPosition) override;

    ENGINE_CLASS(AreaStreamer, ItemStreamer, Radius)

private:
    std::vector<Engine::Ref<ItemStreamer>> m_childItems;  ///< At any depth, and without the area itself.
};

/// The root of a streamed world. It is registered with the add-on while it is enabled.
class WorldStreamer : public Engine::Component {
public:
    std::vector<std::shared_ptr<StreamedObject>> AvailableObjects;  ///< Those that need a pool.

    void RegisterSetup();
    void UnRegisterTearDown(StreamPosition& streamPosition);
    void DoUpdate(StreamPosition& streamPosition);

    void HandleEnabled() override;
    void HandleDisabled() override;

    ENGINE_CLASS(WorldStreamer, Engine::Component, AvailableObjects)

private:
    std::vector<Engine::Ref<AreaStreamer>> m_childAreas;
};

/// Makes its object the viewer while it is enabled.
class RunTimeStreamerViewer : public Engine::Component {
public:
    void HandleEnabled() override;
    void HandleDisabled() override;

    ENGINE_CLASS(RunTimeStreamerViewer, Engine::Component)
};

}  // namespace RozuVeviviv
