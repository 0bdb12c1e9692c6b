/*
 * Queues downloads for receivers and runs them a few at a time. A request is filed under its
 * receiver's key, in the cache queue or the fetch queue depending on what its handle finds on
 * disk. ProcessFrame starts waiting entries as tasks on the owner; a task awaits its handle,
 * notifies the receiver and then notes the key in the removal list of its queue. A later sweep in
 * Process erases the noted entries that have ended. Because a notice may queue a new request under
 * the same key, entries are looked up again by key and state instead of being held across a
 * notice.
 */
#include "services/downloads/DownloadManager.h"

#include "core/app/ClassRegistry.h"
#include "core/save/format/Hasher.h"
#include "core/util/Exceptions.h"
#include "core/util/Logger.h"
#include "engine/platform/DataFolders.h"
#include "engine/platform/FileSystem.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/Service.h"

#include <fmt/format.h>

#include <algorithm>

namespace RozuVeviviv {

DownloadManager::DownloadManager(Engine::Component& owner, DownloadCacheType cacheType, float waitDelay,
                                 int maxConcurrentRequests, bool useHostInCache)
    : m_owner(owner), m_waitDelay(waitDelay), m_maxConcurrentRequests(maxConcurrentRequests),
      m_useHostInCache(useHostInCache), m_cachePath(CacheRoot(cacheType, owner)) {}

// The hash of the owner's object name serves as the last folder, so owners of the same name share
// a cache of the same type.
std::string DownloadManager::CacheRoot(DownloadCacheType cacheType, const Engine::Component& owner) {
    const auto& folders = Engine::Service<Engine::DataFolders>();
    const std::string ownerHash{Hasher::ComputeHash(owner.GetSceneObject().Name())};
    switch (cacheType) {
    case DownloadCacheType::VOLATILE:
        return (folders.Cache / "temporalCache" / ownerHash).string();
    case DownloadCacheType::PERSISTENT:
        return (folders.Persistent / "downloadCache" / ownerHash).string();
    case DownloadCacheType::UNDEFINED:
        break;
    }
    // Reached for an undefined type. ClearLocalCache takes the empty path to mean that there is
    // nothing to delete.
    return {};
}

// Makes the handle from its class name first and passes it on through a factory. If a request for
// the same address is already queued, that one is returned and the handle made here is dropped.
std::shared_ptr<BaseDownloadHandle> DownloadManager::QueueDownload(const std::string& _url, const std::string& _type,
                                                                   const DownloadArguments& _args,
                                                                   IDownloadNotify& _notifyObj,
                                                                   const std::string& _useHash, bool _forceDownload) {
    std::shared_ptr<BaseDownloadHandle> handle;
    try {
        handle = ClassRegistry::CreateByName<BaseDownloadHandle>(_type);
    } catch (const InvalidProgramException&) {
        // An unknown class name is answered with null, like a failed creation, so callers have one
        // case to check.
        return nullptr;
    }
    if (!handle)
        return nullptr;
    return QueueDownload(_url, [&handle] { return handle; }, _args, _notifyObj, _useHash, _forceDownload);
}

// The key comes from the receiver, not from the address, which is what limits a receiver to one
// request. When a queued request is joined, the arguments, hash and force flag of this call are
// ignored: the first call's stay in force.
std::shared_ptr<BaseDownloadHandle> DownloadManager::QueueDownload(const std::string& _url, const HandleFactory& _type,
                                                                   const DownloadArguments& _args,
                                                                   IDownloadNotify& _notifyObj,
                                                                   const std::string& _useHash, bool _forceDownload) {
    const std::string key = _notifyObj.DownloadKey();
    // A receiver told of its cancelled request may ask again from that notice, which queues under the same key; so
    // look again until neither queue holds a request of another address.
    while (m_cacheList.contains(key) || m_downloadList.contains(key)) {
        // Null means either that this queue had no such key or that an entry was just dropped and
        // its receiver perhaps told, which is why the loop tests both queues again.
        if (auto queued = Reuse(m_cacheList, key, _url))
            return queued;
        if (auto queued = Reuse(m_downloadList, key, _url))
            return queued;
    }

    std::shared_ptr<BaseDownloadHandle> handle = _type();
    if (!handle)
        return nullptr;
    // Must come before CheckIsInCache, which is not given the address or the force flag and can
    // know them only from here.
    handle->Construct(_url, _forceDownload, _args, &_notifyObj);
    Queue& queue = handle->CheckIsInCache(m_cachePath, _useHash, m_useHostInCache) ? m_cacheList : m_downloadList;
    const auto* life = dynamic_cast<const Engine::Tracked*>(&_notifyObj);
    queue.insert_or_assign(key, Entry{{&_notifyObj, *life}, handle});
    return handle;
}

std::shared_ptr<BaseDownloadHandle> DownloadManager::Reuse(Queue& queue, const std::string& key,
                                                           const std::string& url) {
    const auto found = queue.find(key);
    if (found == queue.end())
        return nullptr;
    // A routine that is under way holds its handle, so the entry may go.
    const BaseDownloadHandle& handle = *found->second.handle;
    // Only a request that can still tell its receiver is worth joining; one that has ended is made anew.
    if (handle.URL() == url && handle.IsActive())
        return found->second.handle;
    // The entry goes before its receiver is told, since the notice may queue a new request under the same key.
    const std::shared_ptr<BaseDownloadHandle> replaced = std::move(found->second.handle);
    // The local pointer keeps the handle alive once its entry is gone, so it can still be
    // cancelled below.
    queue.erase(found);
    // The flag tells the two cases apart: a waiting request has not reached the Notify in
    // RequestRoutine, while a running one gets there when HandleDownload finishes.
    if (replaced->IsActive())
        replaced->Cancel(replaced->State() == DownloadState::Pending);
    return nullptr;
}

// The limit applies to each queue by itself: with a limit of 2, two cache reads and two fetches
// may run together.
void DownloadManager::ProcessFrame() {
    if (!m_cacheList.empty())
        Process(m_cacheList, m_cache2Removed);
    if (!m_downloadList.empty())
        Process(m_downloadList, m_download2Removed);
}

void DownloadManager::Process(Queue& queue, std::vector<std::string>& removed) {
    // Counted afresh before each start, since a routine that begins at once has already changed
    // its handle to InProgress and taken a slot.
    const auto running = [&queue] {
        return std::ranges::count_if(
            queue, [](const auto& entry) { return entry.second.handle->State() == DownloadState::InProgress; });
    };
    // The map is walked in key order, so when slots are short the lowest key goes first, however
    // late it was queued.
    for (auto& [key, entry] : queue) {
        if (entry.handle->State() != DownloadState::Pending)
            continue;
        if (running() >= m_maxConcurrentRequests)
            break;
        m_owner->StartTask(RequestRoutine(Engine::Ref(this), entry.handle, m_waitDelay));
    }
    for (const std::string& key : removed) {
        const auto found = queue.find(key);
        // The key may by now belong to a newer request. Say a receiver asks for another address
        // from its notice: the ended entry is replaced by a pending one, and only then does the
        // old routine note the key. The state test keeps the new entry, whose own end will note
        // the key again.
        if (found != queue.end() && (found->second.handle->State() == DownloadState::Failure ||
                                     found->second.handle->State() == DownloadState::Success))
            queue.erase(found);
    }
    removed.clear();
}

// Static, with its arguments held by value: the task runs on the owner and may outlast the
// manager, so it keeps the handle alive itself and reaches the manager through a reference that
// can be tested.
Engine::Task DownloadManager::RequestRoutine(Engine::Ref<DownloadManager> manager,
                                             std::shared_ptr<BaseDownloadHandle> handle, double waitDelay) {
    // The request may have been cancelled between StartTask and the first run of this body.
    if (handle->State() == DownloadState::Pending) {
        handle->SetState(DownloadState::InProgress);
        co_await handle->HandleDownload();
        handle->Notify();
    }
    // Tested after the wait, during which the manager may have been destroyed.
    if (manager)
        (handle->FromCache() ? manager->m_cache2Removed : manager->m_download2Removed).push_back(handle->Key());
    co_await Engine::WaitSeconds{waitDelay};
}

DownloadManager::Stats DownloadManager::GetStats() const {
    const auto inProgress = std::ranges::count_if(
        m_downloadList, [](const auto& entry) { return entry.second.handle->State() == DownloadState::InProgress; });
    // The difference is signed because it can fall below zero: if the queue is cleared while a
    // fetch runs, that fetch still notes its key when it ends, which gives "0/1/-1".
    const auto sizes = [](const Queue& queue, const std::vector<std::string>& removed) {
        return fmt::format("{}/{}/{}", queue.size(), removed.size(),
                           static_cast<long>(queue.size()) - static_cast<long>(removed.size()));
    };
    return {.InProgress = fmt::format("{}/{}", inProgress, m_maxConcurrentRequests),
            .Cache = sizes(m_cacheList, m_cache2Removed),
            .Pending = sizes(m_downloadList, m_download2Removed)};
}

// A missing folder counts as cleared. The queues are not touched, and exceptions other than
// FileError pass to the caller.
bool DownloadManager::ClearLocalCache() const {
    try {
        if (!m_cachePath.empty() && Engine::Files().IsFolder(m_cachePath))
            Engine::Files().DeleteFolder(m_cachePath);
        return true;
    } catch (const Engine::FileError& error) {
        Logger::LogWarning("The download cache is not cleared: {0}", error.what());
        return false;
    }
}

}  // namespace RozuVeviviv
