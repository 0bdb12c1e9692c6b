#pragma once

#include "core/addons/StartWhenGameAppIsReady.h"
#include "services/downloads/DownloadManager.h"

namespace RozuVeviviv {

class DownloaderAddonData : public AddonData {
public:
    static void DeclareData(DataClass<DownloaderAddonData>& saved) {
        saved.Extends<AddonData>("Downloader Addon Data");
    }
};

/// The downloader as a service of the application: a `DownloadManager` from initialisation to shutdown, whose
/// routines run on the application object. Each operation does nothing, or answers none, without one. Whoever uses
/// it calls `ProcessFrame` once per frame.
class DownloaderBackendAddon : public BackendAddon {
public:
    static constexpr char ADDON_TOKEN[] = "Downloader";

    using BackendAddon::BackendAddon;

    std::string AddonName() const override { return ADDON_TOKEN; }
    std::shared_ptr<AddonData> CreateAddonData() override { return MakeData<DownloaderAddonData>(); }

    /// `_type` is a handle class's full name, such as "RozuVeviviv.TextDownloadHandle".
    std::shared_ptr<BaseDownloadHandle> QueueDownload(const std::string& _url, const std::string& _type,
                                                      const DownloadArguments& _args, IDownloadNotify& _notifyObj,
                                                      const std::string& _useHash = {}, bool _forceDownload = false);
    std::optional<DownloadManager::Stats> GetStats() const;
    void ClearPendingDownload();
    /// False when the cache could not be deleted (see `DownloadManager::ClearLocalCache`).
    bool ClearLocalCache();
    void ProcessFrame();

    DownloadManager* Manager() const { return m_downloader.get(); }

protected:
    Engine::Task InitializeImpl(GameApp& theApp) override;
    void DeinitializedImpl() override { m_downloader = nullptr; }

private:
    std::unique_ptr<DownloadManager> m_downloader;
};

class DownloaderBackendAddonConfig : public ConfigOf<DownloaderBackendAddon, BackendAddonConfig> {
public:
    DownloadCacheType CacheType = DownloadCacheType::VOLATILE;
    int MaxConcurrentRequests = 2;  ///< In each queue: cache reads and fetches.
    bool UseHostInCache = true;
    float WaitDelay = 0.1f;  ///< Game seconds at the end of a request before it leaves its queue.

    ENGINE_CLASS(DownloaderBackendAddonConfig, BackendAddonConfig, CacheType, MaxConcurrentRequests, UseHostInCache,
                 WaitDelay)
};

namespace OnLine::Downloader::Addons::Tools {

/// The scene's way to the downloader. Its odd name is the one that scenes already use for it.
class WorldStreamerBackendAddonProxy : public BackendAddonProxy<DownloaderBackendAddon> {
public:
    std::shared_ptr<BaseDownloadHandle> QueueDownload(const std::string& _url, const std::string& _type,
                                                      const DownloadArguments& _args, IDownloadNotify& _notifyObj,
                                                      const std::string& _useHash = {}, bool _forceDownload = false) {
        return m_theBackendAddon
                   ? m_theBackendAddon->QueueDownload(_url, _type, _args, _notifyObj, _useHash, _forceDownload)
                   : nullptr;
    }
    std::optional<DownloadManager::Stats> GetStats() const {
        return m_theBackendAddon ? m_theBackendAddon->GetStats() : std::nullopt;
    }
    void ClearPendingDownload() {
        if (m_theBackendAddon)
            m_theBackendAddon->ClearPendingDownload();
    }

    ENGINE_CLASS(WorldStreamerBackendAddonProxy, StartWhenGameAppIsReady, ClearPendingDownload)
};

}  // namespace OnLine::Downloader::Addons::Tools
}  // namespace RozuVeviviv
