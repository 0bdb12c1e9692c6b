#pragma once

#include "engine/platform/HttpRequest.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Event.h"

#include <memory>
#include <string>

namespace Engine {
class Transform;
}

namespace RozuVeviviv {

/// One GET with a time-out in real seconds, told to its listeners, after which the request destroys its own object.
/// Its object survives scene loads, so a request outlives the screen that made it.
class WWWRequest : public Engine::Component {
public:
    using WWWRequestDelegate = Engine::Event<WWWRequest&>;

    WWWRequestDelegate OnFinishedRequest;
    WWWRequestDelegate OnErrorRequest;
    WWWRequestDelegate OnTimeOutRequest;

    std::string URL;
    float _timeout = 30.f;  ///< Real seconds.
    bool _autoStart = false;

    /// On an object of its own, "WWWRequest - <url>", under `_owner` at the world's origin when one is given.
    static WWWRequest& CreateNew(const std::string& _url, Engine::Transform* _owner, bool _autoStart,
                                 float _timeout = 30.f);
    /// Changes once a day, to keep caches on the way from answering with yesterday's copy.
    static std::string GetNonCachedURLToken();

    void HandleStarted() override;

    /// False while a request is under way.
    bool StartRequest();
    bool InProgress() const { return m_inProgress; }
    bool HasTimedOut() const { return m_hasTimedOut; }
    bool HasFinished() const;
    bool HasFinishedOk() const;
    /// Null until the request starts.
    Engine::HttpRequest* Response() const { return m_response.get(); }

    ENGINE_CLASS(WWWRequest, Engine::Component, URL, _timeout, _autoStart, OnFinishedRequest, OnErrorRequest,
                 OnTimeOutRequest)

private:
    Engine::Task RequestRoutine();

    std::unique_ptr<Engine::HttpRequest> m_response;
    bool m_inProgress = false;
    bool m_hasTimedOut = false;
};

}  // namespace RozuVeviviv
