/*
 * Owns the one DownloadManager of the application and forwards each operation to it. The manager
 * exists only between initialisation and shutdown, so each call tests the pointer first.
 */
#include "services/downloads/DownloaderBackendAddon.h"

namespace RozuVeviviv {

Engine::Task DownloaderBackendAddon::InitializeImpl(GameApp& theApp) {
    co_await Engine::NextFrame{};
    const auto& config = GetAddonConfig<DownloaderBackendAddonConfig>();
    // Created before the add-on reports itself initialised, so code that waits for that flag finds
    // a manager. The application is the owner: it runs the routines, and its object's name decides
    // the cache folder.
    m_downloader = std::make_unique<DownloadManager>(theApp, config.CacheType, config.WaitDelay,
                                                     config.MaxConcurrentRequests, config.UseHostInCache);
    SetInitialized(true);
}

std::shared_ptr<BaseDownloadHandle>
DownloaderBackendAddon::QueueDownload(const std::string& _url, const std::string& _type, const DownloadArguments& _args,
                                      IDownloadNotify& _notifyObj, const std::string& _useHash, bool _forceDownload) {
    return m_downloader ? m_downloader->QueueDownload(_url, _type, _args, _notifyObj, _useHash, _forceDownload)
                        : nullptr;
}

std::optional<DownloadManager::Stats> DownloaderBackendAddon::GetStats() const {
    return m_downloader ? std::optional{m_downloader->GetStats()} : std::nullopt;
}

void DownloaderBackendAddon::ClearPendingDownload() {
    if (m_downloader)
        m_downloader->ClearPendingDownload();
}

bool DownloaderBackendAddon::ClearLocalCache() {
    // Without a manager there is nothing to clear, which counts as success.
    return !m_downloader || m_downloader->ClearLocalCache();
}

void DownloaderBackendAddon::ProcessFrame() {
    if (m_downloader)
        m_downloader->ProcessFrame();
}

}  // namespace RozuVeviviv
