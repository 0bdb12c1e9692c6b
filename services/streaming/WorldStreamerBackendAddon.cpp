/*
 * Runs one loop that updates the registered worlds, and counts for each pool name how often the
 * worlds list it. A world may register before the add-on is initialised: its areas are set up at
 * once, but its pools wait for `InitializeImpl`, which makes the parent they stand under. The loop
 * needs initialisation, a viewer and a world, in whatever order they come, so each step that may
 * supply the last of them calls `StartWorldUpdate`.
 */
#include "services/streaming/WorldStreamerBackendAddon.h"

namespace RozuVeviviv {

StreamPosition& WorldStreamerBackendAddon::GetStreamPosition() const {
    return *GetAddonConfig<WorldStreamerBackendAddonConfig>().StreamPosition;
}

Engine::Task WorldStreamerBackendAddon::InitializeImpl(GameApp& theApp) {
    co_await Engine::NextFrame{};
    m_poolParent = Engine::SceneObject::Create("Object Pools", &theApp.GetTransform());
    // Set before the pools are made: a world that registers from here on acquires its own, and as
    // the loop goes over a copy, it is not counted twice. `StartWorldUpdate` needs the flag too.
    SetInitialized(true);
    for (const auto& world : std::vector(m_worlds))
        AcquirePools(*world);
    StartWorldUpdate();
}

void WorldStreamerBackendAddon::DeinitializedImpl() {
    StopWorldUpdate();
    // This calls `StartWorldUpdate`, which does not start the loop again because the viewer is
    // null by then.
    SetStreamerViewer(nullptr);
    // With the counts gone, a world that unregisters later finds no pool to release.
    m_poolRefCounts.clear();
    Engine::Destroy(std::exchange(m_poolParent, nullptr));
}

void WorldStreamerBackendAddon::SetStreamerViewer(Engine::Ref<RunTimeStreamerViewer> viewer) {
    // Squares the distances again, so that changed ones count from here on.
    GetStreamPosition().SetUp();
    GetStreamPosition().ViewerPosition = viewer ? &viewer->GetTransform() : nullptr;
    StartWorldUpdate();
}

bool WorldStreamerBackendAddon::Register(WorldStreamer& world) {
    if (std::ranges::count(m_worlds, &world, &Engine::Ref<WorldStreamer>::Get) > 0)
        return false;
    // The loop begins again below with a full delay before its next pass.
    StopWorldUpdate();
    world.RegisterSetup();
    if (IsInitialized())
        AcquirePools(world);
    m_worlds.emplace_back(world);
    StartWorldUpdate();
    return true;
}

bool WorldStreamerBackendAddon::UnRegister(WorldStreamer& world) {
    if (std::erase(m_worlds, Engine::Ref(&world)) == 0)
        return false;
    // The instances must go back before the pools are released, since `Despawn` can no longer find
    // a pool that has been dissolved.
    world.UnRegisterTearDown(GetStreamPosition());
    ReleasePools(world);
    if (m_worlds.empty())
        StopWorldUpdate();
    return true;
}

void WorldStreamerBackendAddon::AcquirePools(const WorldStreamer& world) {
    for (const std::shared_ptr<StreamedObject>& object : world.AvailableObjects) {
        // The first listing raises the count to 1 and makes the pool; a second raises it to 2 and
        // shares it. An object listed twice in one world counts twice, here and in `ReleasePools`,
        // so the list must not change while the world is registered.
        if (!object || ++m_poolRefCounts[object->AssetName()] > 1)
            continue;
        auto& owner = Engine::SceneObject::Create(object->AssetName(), &m_poolParent->GetTransform());
        Engine::ObjectPool::Create(object->AssetName(), owner)
            .AddTemplate(object->Template2Use, object->CreateTemplatePool());
    }
}

void WorldStreamerBackendAddon::ReleasePools(const WorldStreamer& world) {
    for (const std::shared_ptr<StreamedObject>& object : world.AvailableObjects) {
        // `end()` stands both for an empty entry and for a name that was never counted, as when
        // the world leaves before initialisation.
        const auto count = object ? m_poolRefCounts.find(object->AssetName()) : m_poolRefCounts.end();
        if (count == m_poolRefCounts.end() || --count->second > 0)
            continue;
        m_poolRefCounts.erase(count);
        if (const auto pool = Engine::ObjectPool::Find(object->AssetName()))
            pool->Dissolve();
    }
}

void WorldStreamerBackendAddon::StartWorldUpdate() {
    // A loop that is already running is left alone, so there is never a second one.
    if (!IsInitialized() || m_updateTask.IsRunning() || !GetStreamPosition().ViewerPosition || m_worlds.empty())
        return;
    if (const auto app = GameApp::ValidInstance())
        m_updateTask = app->StartTask(UpdateWorlds());
}

Engine::Task WorldStreamerBackendAddon::UpdateWorlds() {
    while (true) {
        co_await Engine::WaitSeconds{GetAddonConfig<WorldStreamerBackendAddonConfig>().UpdateDelayInSeconds};
        // Updating can run code that unregisters worlds, hence the copy. A world that left during
        // the pass has no areas any more, so its update does nothing.
        for (const auto& world : std::vector(m_worlds))
            if (world)
                world->DoUpdate(GetStreamPosition());
    }
}

}  // namespace RozuVeviviv
