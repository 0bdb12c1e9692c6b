/*
 * Passes each update down the tree: a world checks its areas, and an area in range loads itself
 * and lets its items check themselves, while one out of range unloads them unasked. The lists of
 * children are built at registration and emptied at teardown, so an object added below a world in
 * between is not found until the world registers again. Spawning, despawning and the test of
 * distance are left to the `StreamPosition` that is handed down.
 */
#include "services/streaming/Streamers.h"

#include "services/streaming/WorldStreamerBackendAddon.h"

namespace RozuVeviviv {
namespace {

/// By index: spawning runs the instance's own code, which may unregister the world and so empty the list.
template <class T>
void ForEachLive(const std::vector<Engine::Ref<T>>& streamers, auto operation, StreamPosition& streamPosition) {
    for (std::size_t index = 0; index < streamers.size(); ++index)
        if (T* streamer = streamers[index].Get())
            std::invoke(operation, *streamer, streamPosition);
}

}  // namespace

Engine::PoolSettings StreamedObject::CreateTemplatePool() {
    Engine::PoolSettings settings{.preloadAmount = PreloadAmount,
                                  .preloadFrames = PreloadTime ? PreloadFrames : 0,
                                  .preloadDelay = PreloadDelay,
                                  .reuseOldest = LimitFIFO,
                                  .cullDelay = static_cast<float>(CullDelay)};
    // A limit and a culling threshold are handed over only when their switches are on; otherwise
    // the pool settings keep their own defaults.
    if (LimitInstances)
        settings.limit = LimitAmount;
    if (CullDespawned)
        settings.cullAbove = CullAbove;
    CullMaxPerPass = settings.cullPerPass;
    return settings;
}

void ItemStreamer::RegisterSetup() {
    // The pool is later looked up by this name. Without a streamed object the name is never used,
    // because `Load` then spawns nothing.
    PoolName = StreamedObject ? StreamedObject->AssetName() : "None";
}

void ItemStreamer::UnRegisterTearDown(StreamPosition& streamPosition) {
    Unload(streamPosition);
    // `Unload` returns early when there is no instance, so the flag is cleared here for that case
    // too.
    IsLoaded = false;
}

// Runs at every update, in range or out. That is harmless because `Load` spawns only while there
// is no instance, and `Unload` returns at once without one.
void ItemStreamer::CheckVisibility(StreamPosition& streamPosition) {
    if (streamPosition.ShouldBeLoaded(*this))
        Load(streamPosition);
    else
        Unload(streamPosition);
}

void ItemStreamer::Load(StreamPosition& streamPosition) {
    if (!m_instance && StreamedObject)
        m_instance = streamPosition.Spawn(*this);
    // Set even if the pool had nothing to give. `m_instance` is then still null, so the next check
    // in range tries again.
    IsLoaded = true;
}

// The member is emptied before the pool is called, so a call that comes back here meanwhile finds
// nothing to give back twice.
void ItemStreamer::Unload(StreamPosition& streamPosition) {
    if (!m_instance)
        return;
    // A pool at its limit may have handed the instance on to another item.
    if (const auto instance = std::exchange(m_instance, nullptr); instance->GetTransform().IsChildOf(GetTransform()))
        streamPosition.Despawn(*this, *instance);
    IsLoaded = false;
}

void AreaStreamer::RegisterSetup() {
    ItemStreamer::RegisterSetup();
    m_childItems = GetComponentsInChildren<ItemStreamer>(Engine::Inactive::Include);
    // The search also finds the area itself. Left in the list, it would call its own
    // `RegisterSetup`, and later its own `CheckVisibility`, without end.
    std::erase(m_childItems, Engine::Ref<ItemStreamer>(this));
    for (const auto& item : m_childItems)
        item->RegisterSetup();
}

void AreaStreamer::UnRegisterTearDown(StreamPosition& streamPosition) {
    ItemStreamer::UnRegisterTearDown(streamPosition);
    // The member is empty before the first item is torn down, while the old list lives on until
    // the call returns.
    ForEachLive(std::exchange(m_childItems, {}), &ItemStreamer::UnRegisterTearDown, streamPosition);
}

void AreaStreamer::CheckVisibility(StreamPosition& streamPosition) {
    // Inactive areas are registered as well, so an area that is switched off is unloaded here even
    // when the viewer is near.
    if (GetSceneObject().IsActiveInHierarchy() && streamPosition.ShouldBeLoaded(*this)) {
        Load(streamPosition);
        ForEachLive(m_childItems, &ItemStreamer::CheckVisibility, streamPosition);
    } else {
        Unload(streamPosition);
        // The items' own distances are not asked: once the area is out of range, they all go.
        ForEachLive(m_childItems, &ItemStreamer::Unload, streamPosition);
    }
}

void WorldStreamer::RegisterSetup() {
    // Inactive areas are included so that one switched on later is already known.
    m_childAreas = GetComponentsInChildren<AreaStreamer>(Engine::Inactive::Include);
    for (const auto& area : m_childAreas)
        area->RegisterSetup();
}

void WorldStreamer::UnRegisterTearDown(StreamPosition& streamPosition) {
    ForEachLive(std::exchange(m_childAreas, {}), &AreaStreamer::UnRegisterTearDown, streamPosition);
}

void WorldStreamer::DoUpdate(StreamPosition& streamPosition) {
    ForEachLive(m_childAreas, &AreaStreamer::CheckVisibility, streamPosition);
}

void WorldStreamer::HandleEnabled() {
    if (const auto addon = FindAddon<WorldStreamerBackendAddon>())
        addon->Register(*this);
}

void WorldStreamer::HandleDisabled() {
    if (const auto addon = FindAddon<WorldStreamerBackendAddon>())
        addon->UnRegister(*this);
}

// There is one viewer at a time; the one enabled last replaces the one before.
void RunTimeStreamerViewer::HandleEnabled() {
    if (const auto addon = FindAddon<WorldStreamerBackendAddon>())
        addon->SetStreamerViewer(this);
}

void RunTimeStreamerViewer::HandleDisabled() {
    if (const auto addon = FindAddon<WorldStreamerBackendAddon>())
        addon->SetStreamerViewer(nullptr);
}

}  // namespace RozuVeviviv
