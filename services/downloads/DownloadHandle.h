#pragma once

#include "engine/content/Pack.h"
#include "engine/platform/HttpRequest.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Task.h"

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Engine {
class AudioClip;
class Texture;
}  // namespace Engine

namespace RozuVeviviv {

enum class DownloadState { Pending = 0, Cancelled = 1, InProgress = 2, Failure = 3, Success = 4 };

class BaseDownloadHandle;

/// Whoever asks the downloader for a resource. It has one request at a time, under its key, and is told once when
/// that request has ended, however it ended. Only a `Tracked` object can be a receiver: a request outlives nobody.
class IDownloadNotify {
public:
    virtual ~IDownloadNotify() = default;

    virtual std::string DownloadKey() const = 0;
    virtual void DownloadReady(BaseDownloadHandle& handle) = 0;
};

using DownloadArguments = std::map<std::string, std::any>;

/// One request of the downloader: its address, receiver, place in the cache and state. It goes Pending, InProgress,
/// then Failure or Success, or to Cancelled before it has ended; a cancelled transfer still runs to its end but
/// changes nothing.
///
/// Handles are made by class, default-constructed and then `Construct`ed, so that a caller may name the class.
class BaseDownloadHandle : public Engine::Object {
public:
    /// Throws `std::invalid_argument` for an address that a handle of this class cannot fetch.
    virtual void Construct(const std::string& url, bool forceDownload, const DownloadArguments& args,
                           IDownloadNotify* notifyObj);

    const std::optional<std::string>& Error() const { return m_error; }
    bool FromCache() const { return m_fromCache; }
    DownloadState State() const { return m_state; }
    const std::string& Key() const { return m_key; }
    /// The cache file's full path; empty until the cache is looked up, and when there is no cache.
    const std::string& LocalURL() const { return m_localURL; }
    /// As the caller gave it.
    const std::string& URL() const { return m_url; }
    /// Pending or in progress.
    bool IsActive() const { return m_state == DownloadState::Pending || m_state == DownloadState::InProgress; }

    /// What is actually fetched.
    virtual std::string RequestURL() const = 0;
    virtual bool HasResult() const = 0;
    virtual std::string Host() const = 0;
    /// The text whose hash names the cache file.
    virtual std::string CacheHash() const = 0;
    virtual void Dispose();
    /// Fetches, then completes the handle. It does not notify: that is the downloader's part.
    virtual Engine::Task HandleDownload() = 0;

    void Cancel(bool notify);
    /// Tells the receiver, the first time only.
    void Notify();
    /// Finds the handle's place in the cache below `cachePath`, and whether its file is there. `UseHash` names the file
    /// in place of the computed hash when it is a plain file name. An empty `cachePath` means that there is no cache.
    bool CheckIsInCache(const std::string& cachePath, const std::string& UseHash, bool useHostInCache);

    void SetState(DownloadState state) { m_state = state; }

    ENGINE_CLASS(BaseDownloadHandle, Engine::Object)

protected:
    const std::string& CacheDir() const { return m_cacheDir; }
    void Complete(std::optional<std::string> error, DownloadState state) {
        m_error = std::move(error);
        m_state = state;
    }

private:
    std::optional<std::string> m_error;
    bool m_fromCache = false;
    DownloadState m_state = DownloadState::Pending;
    std::string m_key;
    std::string m_localURL;
    std::string m_url;
    bool m_forceDownload = false;
    Engine::Ref<IDownloadNotify> m_delegate;
    std::string m_cacheDir;
};

/// A handle that fetches with the platform's GET, from the network or, once cached, from its file.
class BaseWWWDownloadHandle : public BaseDownloadHandle {
public:
    static constexpr char NoDataError[] = "Failed to download the resource, no data";

    void Construct(const std::string& url, bool forceDownload, const DownloadArguments& args,
                   IDownloadNotify* notifyObj) override;

    std::string RequestURL() const override;
    std::string Host() const override { return m_uri.Host; }
    std::string CacheHash() const override { return m_uri.Text; }
    void Dispose() override;
    Engine::Task HandleDownload() override;

    ENGINE_CLASS(BaseWWWDownloadHandle, BaseDownloadHandle)

protected:
    /// Takes the handle's result from a response without error. Leaves none when the bytes are not what the handle
    /// keeps; whatever fails to decode is no result.
    virtual void SetResult(const Engine::HttpResponse& response) = 0;

private:
    void CompleteFrom(const Engine::HttpResponse& response);
    void WriteCache(const Engine::HttpResponse& response) const;

    Engine::Url m_uri;
};

class AudioDownloadHandle : public BaseWWWDownloadHandle {
public:
    std::shared_ptr<Engine::AudioClip> SoundClip;

    bool HasResult() const override { return SoundClip != nullptr; }
    void Dispose() override;

    ENGINE_CLASS(AudioDownloadHandle, BaseWWWDownloadHandle)

protected:
    void SetResult(const Engine::HttpResponse& response) override;
};

/// An asset bundle is a pack of the engine's own form.
class BundleDownloadHandle : public BaseWWWDownloadHandle {
public:
    std::shared_ptr<Engine::Pack> Asset;

    bool HasResult() const override { return Asset != nullptr; }
    void Dispose() override;

    ENGINE_CLASS(BundleDownloadHandle, BaseWWWDownloadHandle)

protected:
    void SetResult(const Engine::HttpResponse& response) override;
};

class ByteDownloadHandle : public BaseWWWDownloadHandle {
public:
    std::optional<Engine::Bytes> Bytes;

    /// An empty resource is one too.
    bool HasResult() const override { return Bytes.has_value(); }
    void Dispose() override;

    ENGINE_CLASS(ByteDownloadHandle, BaseWWWDownloadHandle)

protected:
    void SetResult(const Engine::HttpResponse& response) override { Bytes = response.Body; }
};

class TextDownloadHandle : public BaseWWWDownloadHandle {
public:
    std::string Text;

    bool HasResult() const override { return !Text.empty(); }
    void Dispose() override;

    ENGINE_CLASS(TextDownloadHandle, BaseWWWDownloadHandle)

protected:
    void SetResult(const Engine::HttpResponse& response) override;
};

class Texture2DDownloadHandle : public BaseWWWDownloadHandle {
public:
    /// RGB, 24 bits, without mip maps, in the picture's own size.
    std::shared_ptr<Engine::Texture> Image;

    bool HasResult() const override { return Image != nullptr; }
    void Dispose() override;

    ENGINE_CLASS(Texture2DDownloadHandle, BaseWWWDownloadHandle)

protected:
    void SetResult(const Engine::HttpResponse& response) override;
};

/// A film is only ever played from its cache file.
class VideoDownloadHandle : public BaseWWWDownloadHandle {
public:
    bool HaveMovie = false;

    bool HasResult() const override { return HaveMovie; }

    ENGINE_CLASS(VideoDownloadHandle, BaseWWWDownloadHandle)

protected:
    void SetResult(const Engine::HttpResponse&) override { HaveMovie = true; }
};

}  // namespace RozuVeviviv
