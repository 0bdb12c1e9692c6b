/*
 * Runs an HTTP request as a component on its own scene object. The routine polls once per frame
 * until the answer or the time-out, raises one of three events and then destroys the object, so
 * listeners must take what they need during the event.
 */
#include "services/downloads/WWWRequest.h"

#include "core/util/Singleton.h"
#include "engine/platform/DateTime.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"

#include <fmt/format.h>

namespace RozuVeviviv {

WWWRequest& WWWRequest::CreateNew(const std::string& _url, Engine::Transform* _owner, bool _autoStart, float _timeout) {
    auto& object = Engine::SceneObject::Create(fmt::format("WWWRequest - {}", _url), _owner);
    if (_owner)
        object.GetTransform().SetPosition({});
    object.AddComponent<Persistent>();
    // HandleStarted reads these fields. Without _autoStart the caller has to call StartRequest
    // itself.
    return object.AddComponent<WWWRequest>([&](WWWRequest& request) {
        request.URL = _url;
        request._autoStart = _autoStart;
        request._timeout = _timeout;
    });
}

// The day is taken in UTC, and padding keeps the width fixed: March is written as 03.
std::string WWWRequest::GetNonCachedURLToken() {
    const Engine::DateTime today = Engine::DateTime::UtcNow();
    return fmt::format("{:04}{:02}{:02}", today.Year(), today.Month(), today.Day());
}

void WWWRequest::HandleStarted() {
    if (_autoStart)
        StartRequest();
}

bool WWWRequest::StartRequest() {
    if (m_inProgress)
        return false;
    // Set here as well: a task that is started before the component has started runs only from the next frame.
    m_inProgress = true;
    StartTask(RequestRoutine());
    return true;
}

Engine::Task WWWRequest::RequestRoutine() {
    m_inProgress = true;
    m_response = std::make_unique<Engine::HttpRequest>(URL);
    const double start = Engine::Time::RealTime();
    while (!m_response->IsDone() && Engine::Time::RealTime() - start <= _timeout)
        co_await Engine::NextFrame{};
    // Cleared before the events, so a listener already sees the request as over.
    m_inProgress = false;
    // Completion is tested before the time, so an answer found in the last poll counts even if the
    // limit has just passed.
    if (!m_response->IsDone()) {
        // Set before Abort, so HasFinishedOk stays false even if aborting marks the request as
        // done.
        m_hasTimedOut = true;
        m_response->Abort();
        OnTimeOutRequest.Raise(*this);
    } else if (HasFinishedOk()) {
        OnFinishedRequest.Raise(*this);
    } else {
        OnErrorRequest.Raise(*this);
    }
    Engine::Destroy(GetSceneObject());
}

bool WWWRequest::HasFinished() const {
    return (m_response && m_response->IsDone()) || m_hasTimedOut;
}

bool WWWRequest::HasFinishedOk() const {
    return m_response && m_response->IsDone() && !m_hasTimedOut && m_response->Response().Error.empty();
}

}  // namespace RozuVeviviv
