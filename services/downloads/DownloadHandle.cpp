/*
 * Carries one download from its address to a decoded result, with an optional cache file. The
 * expected order is `Construct`, `CheckIsInCache`, `SetState` to InProgress, `HandleDownload`,
 * then `Notify`. `CheckIsInCache` decides both where the request reads from and whether the
 * response is written back. Subclasses differ mainly in `SetResult`, which turns the bytes into
 * their own kind of object, and `HasResult`, which decides between Success and Failure.
 */
#include "services/downloads/DownloadHandle.h"

#include "core/save/format/Hasher.h"
#include "core/util/Logger.h"
#include "engine/audio/AudioClip.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Time.h"

#include <fmt/format.h>

namespace RozuVeviviv {
namespace {

/// A name that stays inside the folder it is joined to: no separators, and not "." or "..".
bool IsPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

std::string RandomKey() {
    // The bits are cast to a signed number, so a key may contain a minus sign, as in "ADK-5".
    return fmt::format("ADK{}", static_cast<std::int32_t>(Engine::Random().Bits()));
}

}  // namespace

void BaseDownloadHandle::Construct(const std::string& url, bool forceDownload, const DownloadArguments&,
                                   IDownloadNotify* notifyObj) {
    m_url = url;
    m_forceDownload = forceDownload;
    m_state = DownloadState::Pending;
    m_cacheDir.clear();
    if (notifyObj) {
        // The reference needs the receiver's `Tracked` part to follow its lifetime, and the
        // interface does not derive from it, hence the cast across.
        const auto* life = dynamic_cast<const Engine::Tracked*>(notifyObj);
        if (!life)
            throw std::invalid_argument("A download's receiver must be a tracked object");
        m_delegate = Engine::Ref<IDownloadNotify>(notifyObj, *life);
        m_key = notifyObj->DownloadKey();
    } else {
        // With no receiver to supply a key, the request gets a random one.
        m_key = RandomKey();
    }
}

void BaseDownloadHandle::Dispose() {
    // Forgets the receiver without telling it. State, error, key and address stay readable.
    m_delegate = nullptr;
    m_cacheDir.clear();
    m_localURL.clear();
}

void BaseDownloadHandle::Cancel(bool notify) {
    // This does not stop a running transfer. Its response is discarded later, when `CompleteFrom`
    // finds that the state is no longer InProgress.
    m_state = DownloadState::Cancelled;
    if (notify)
        Notify();
}

void BaseDownloadHandle::Notify() {
    // The receiver is taken out before it is called, so a second `Notify`, even one made from
    // inside `DownloadReady`, finds nobody to tell.
    if (const auto receiver = std::exchange(m_delegate, nullptr))
        receiver->DownloadReady(*this);
}

bool BaseDownloadHandle::CheckIsInCache(const std::string& cachePath, const std::string& UseHash, bool useHostInCache) {
    m_fromCache = false;
    if (cachePath.empty()) {
        // An empty folder is also what tells `CompleteFrom` not to write a cache file.
        m_cacheDir.clear();
        m_localURL.clear();
        return false;
    }
    // A caller's name for the file is taken only when it cannot lead out of the cache.
    const std::string hash = IsPlainFileName(UseHash) ? UseHash : std::string{Hasher::ComputeHash(CacheHash())};
    Engine::Path folder = cachePath;
    if (useHostInCache)
        folder /= std::string{Hasher::ComputeHash(Host())};
    folder /= hash.substr(0, 2);
    m_cacheDir = folder.string();
    m_localURL = (folder / hash).string();
    // A forced download reports a miss even if the file exists. The path is set all the same, so
    // the new response replaces the old file.
    m_fromCache = !m_forceDownload && Engine::Files().Exists(m_localURL);
    return m_fromCache;
}

void BaseWWWDownloadHandle::Construct(const std::string& url, bool forceDownload, const DownloadArguments& args,
                                      IDownloadNotify* notifyObj) {
    // Parsed first: if this throws, the base class has not yet taken the address or the receiver.
    m_uri = Engine::Url::Parse(url);
    BaseDownloadHandle::Construct(url, forceDownload, args, notifyObj);
}

std::string BaseWWWDownloadHandle::RequestURL() const {
    // A cached file is fetched through the same request as a remote one, so both go through the
    // same decoding and checks.
    return FromCache() ? "file://" + LocalURL() : m_uri.Text;
}

void BaseWWWDownloadHandle::Dispose() {
    m_uri = {};
    BaseDownloadHandle::Dispose();
}

Engine::Task BaseWWWDownloadHandle::HandleDownload() {
    // The request lives in the coroutine's frame, so the reference captured below stays valid
    // across the wait.
    Engine::HttpRequest request(RequestURL());
    co_await Engine::WaitUntil([&request] { return request.IsDone(); });
    CompleteFrom(request.Response());
}

void BaseWWWDownloadHandle::CompleteFrom(const Engine::HttpResponse& response) {
    // Nothing but an InProgress handle is completed, so the state has to be set before the
    // response arrives. A handle cancelled meanwhile keeps its state and takes no result.
    if (State() != DownloadState::InProgress)
        return;
    if (!response.Error.empty()) {
        Complete(response.Error, DownloadState::Failure);
        return;
    }
    SetResult(response);
    // The result is judged by the subclass: an empty body is a failure for text but a success for
    // bytes.
    if (!HasResult()) {
        Complete(NoDataError, DownloadState::Failure);
        return;
    }
    // Written only after the result was accepted, so bytes that do not decode never reach the
    // cache. What came from the cache is not written back.
    if (!FromCache() && !CacheDir().empty())
        WriteCache(response);
    Complete(std::nullopt, DownloadState::Success);
}

void BaseWWWDownloadHandle::WriteCache(const Engine::HttpResponse& response) const {
    // The file goes in whole or not at all, so that an interrupted write is fetched again rather than served.
    try {
        Engine::Files().CreateFolders(CacheDir());
        Engine::Files().Replace(LocalURL(), response.Body);
    } catch (const Engine::FileError& error) {
        // A failed write costs only the cached copy; the download still ends in Success.
        Logger::LogWarning("The download of {0} is not kept: {1}", URL(), error.what());
    }
}

void AudioDownloadHandle::SetResult(const Engine::HttpResponse& response) {
    try {
        SoundClip = std::make_shared<Engine::AudioClip>(Engine::Wave::Parse(Engine::AsText(response.Body)));
    } catch (const std::runtime_error&) {
        // A null clip makes `HasResult` false, which `CompleteFrom` turns into a Failure with
        // `NoDataError`.
        SoundClip = nullptr;
    }
}

void AudioDownloadHandle::Dispose() {
    // Releases this handle's share only; a receiver that copied the pointer keeps its clip.
    SoundClip = nullptr;
    BaseWWWDownloadHandle::Dispose();
}

void BundleDownloadHandle::SetResult(const Engine::HttpResponse& response) {
    try {
        // The address is passed along with the bytes.
        Asset = std::make_shared<Engine::Pack>(response.Body, URL());
    } catch (const std::runtime_error&) {
        Asset = nullptr;
    }
}

void BundleDownloadHandle::Dispose() {
    Asset = nullptr;
    BaseWWWDownloadHandle::Dispose();
}

void ByteDownloadHandle::Dispose() {
    // Resetting, unlike storing empty bytes, makes `HasResult` false again.
    Bytes.reset();
    BaseWWWDownloadHandle::Dispose();
}

void TextDownloadHandle::SetResult(const Engine::HttpResponse& response) {
    Text = Engine::AsText(response.Body);
}

void TextDownloadHandle::Dispose() {
    Text.clear();
    BaseWWWDownloadHandle::Dispose();
}

void Texture2DDownloadHandle::SetResult(const Engine::HttpResponse& response) {
    try {
        // Converting to three 8-bit channels drops any alpha the picture had.
        Image = std::make_shared<Engine::Texture>(
            Engine::Bitmap::Decode(response.Body).Converted(Engine::PixelFormat::Rgb8));
    } catch (const std::exception&) {
        Image = nullptr;
    }
}

void Texture2DDownloadHandle::Dispose() {
    Image = nullptr;
    BaseWWWDownloadHandle::Dispose();
}

}  // namespace RozuVeviviv
