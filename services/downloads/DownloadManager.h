#pragma once

#include "services/downloads/DownloadHandle.h"

#include <functional>
#include <vector>

namespace Engine {
class Component;
}

namespace RozuVeviviv {

enum class DownloadCacheType { UNDEFINED = 0, PERSISTENT = 1, VOLATILE = 2 };

/// Fetches resources for receivers and keeps each one in a cache on disk, from which later requests are served.
/// A receiver has one request at a time: asking again for the same address while it is queued or running gives the
/// same handle, and asking for another cancels it. Found and fetched resources wait in queues of their own, and the
/// per-frame step starts waiting ones while fewer than the limit run in that queue. The routines run on the owner
/// (the application object), so they outlive scenes; the manager itself lives from the add-on's initialisation to
/// its shutdown. Main thread only.
class DownloadManager : public Engine::Tracked {
public:
    struct Stats {
        std::string InProgress;  ///< "running/limit" of the fetches.
        std::string Cache;       ///< "entries/finished/left" of the cache reads.
        std::string Pending;     ///< The same for the fetches.
    };

    using HandleFactory = std::function<std::shared_ptr<BaseDownloadHandle>()>;

    /// Without a cache (`UNDEFINED`), resources are fetched every time and kept nowhere.
    DownloadManager(Engine::Component& owner, DownloadCacheType cacheType, float waitDelay, int maxConcurrentRequests,
                    bool useHostInCache);

    /// By the class's full name; none for an unknown class or one that is no download handle.
    std::shared_ptr<BaseDownloadHandle> QueueDownload(const std::string& _url, const std::string& _type,
                                                      const DownloadArguments& _args, IDownloadNotify& _notifyObj,
                                                      const std::string& _useHash, bool _forceDownload);
    std::shared_ptr<BaseDownloadHandle> QueueDownload(const std::string& _url, const HandleFactory& _type,
                                                      const DownloadArguments& _args, IDownloadNotify& _notifyObj,
                                                      const std::string& _useHash, bool _forceDownload);
    template <std::derived_from<BaseDownloadHandle> T>
    std::shared_ptr<T> QueueDownload(const std::string& _url, IDownloadNotify& _notifyObj,
                                     const std::string& _useHash = {}, bool _forceDownload = false) {
        return std::static_pointer_cast<T>(
            QueueDownload(_url, [] { return std::make_shared<T>(); }, {}, _notifyObj, _useHash, _forceDownload));
    }

    /// Once per frame, after the frame's other updates.
    void ProcessFrame();
    Stats GetStats() const;
    /// Forgets every request that waits to be fetched; those under way still tell their receivers.
    void ClearPendingDownload() { m_downloadList.clear(); }
    /// Deletes the cache folder with all that it holds. False when it could not, in which case whatever was left
    /// stays as it is: a cache file is whole or absent, so what remains may still be served.
    bool ClearLocalCache() const;

    const std::string& CachePath() const { return m_cachePath; }

private:
    struct Entry {
        Engine::Ref<IDownloadNotify> receiver;
        std::shared_ptr<BaseDownloadHandle> handle;
    };
    /// By key, in ordinal order of the texts.
    using Queue = std::map<std::string, Entry>;

    static std::string CacheRoot(DownloadCacheType cacheType, const Engine::Component& owner);
    /// The handle already queued under the key for this address, if it has not ended; cancels any other.
    std::shared_ptr<BaseDownloadHandle> Reuse(Queue& queue, const std::string& key, const std::string& url);
    void Process(Queue& queue, std::vector<std::string>& removed);
    static Engine::Task RequestRoutine(Engine::Ref<DownloadManager> manager, std::shared_ptr<BaseDownloadHandle> handle,
                                       double waitDelay);

    Engine::Ref<Engine::Component> m_owner;
    double m_waitDelay;
    int m_maxConcurrentRequests;
    bool m_useHostInCache;
    std::string m_cachePath;
    Queue m_cacheList;
    Queue m_downloadList;
    std::vector<std::string> m_cache2Removed;
    std::vector<std::string> m_download2Removed;
};

}  // namespace RozuVeviviv
