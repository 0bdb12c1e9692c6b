#pragma once

#include "core/addons/StartWhenGameAppIsReady.h"
#include "services/streaming/StreamPosition.h"

namespace RozuVeviviv {

class WorldStreamerAddonData : public AddonData {
public:
    static void DeclareData(DataClass<WorldStreamerAddonData>& saved) {
        saved.Extends<AddonData>("World Streamer Adddon Data");
    }
};

/// Keeps only those objects of the registered worlds alive that are near the viewer. Worlds that use the same streamed
/// object share its pool, which lasts until the last of them is unregistered.
class WorldStreamerBackendAddon : public BackendAddon {
public:
    static constexpr char ADDON_TOKEN[] = "WorldStreamer";

    using BackendAddon::BackendAddon;

    std::string AddonName() const override { return ADDON_TOKEN; }
    std::shared_ptr<AddonData> CreateAddonData() override { return MakeData<WorldStreamerAddonData>(); }
    StreamPosition& GetStreamPosition() const;

    /// Without a viewer, the next update despawns everything.
    void SetStreamerViewer(Engine::Ref<RunTimeStreamerViewer> viewer);
    /// Each is false when it changes nothing.
    bool Register(WorldStreamer& world);
    bool UnRegister(WorldStreamer& world);

    /// Starts only once there is a viewer and a world, and the add-on is initialised.
    void StartWorldUpdate();
    void StopWorldUpdate() { m_updateTask.Stop(); }

protected:
    Engine::Task InitializeImpl(GameApp& theApp) override;
    void DeinitializedImpl() override;

private:
    void AcquirePools(const WorldStreamer& world);
    void ReleasePools(const WorldStreamer& world);
    Engine::Task UpdateWorlds();

    std::vector<Engine::Ref<WorldStreamer>> m_worlds;
    std::map<std::string, int> m_poolRefCounts;
    Engine::Ref<Engine::SceneObject> m_poolParent;
    Engine::TaskHandle m_updateTask;
};

class WorldStreamerBackendAddonConfig : public ConfigOf<WorldStreamerBackendAddon, BackendAddonConfig> {
public:
    std::shared_ptr<RunTimeStreamPosition> StreamPosition = std::make_shared<RunTimeStreamPosition>();
    float UpdateDelayInSeconds = 0.5f;  ///< Of game time.

    int Ring() const override { return 3; }

    ENGINE_CLASS(WorldStreamerBackendAddonConfig, BackendAddonConfig, StreamPosition, UpdateDelayInSeconds)
};

class WorldStreamerBackendAddonProxy : public BackendAddonProxy<WorldStreamerBackendAddon> {
public:
    void SetStreamerViewer(Engine::Ref<RunTimeStreamerViewer> viewer) {
        if (m_theBackendAddon)
            m_theBackendAddon->SetStreamerViewer(std::move(viewer));
    }

    ENGINE_CLASS(WorldStreamerBackendAddonProxy, StartWhenGameAppIsReady, SetStreamerViewer)
};

}  // namespace RozuVeviviv
