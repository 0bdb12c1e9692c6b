#pragma once

#include "engine/runtime/BackgroundJob.h"

#include <string>

namespace Engine {
class HttpRequest;
}

/// The framework's wait objects, for a task to `co_await`.
namespace RozuVeviviv {

class Routine;

/// Real seconds: goes on counting while the game is paused.
class Wait4SecondsRealtime : public Engine::WaitRealSeconds {
public:
    using WaitRealSeconds::WaitRealSeconds;
};

class Wait4RequestOrTimeoutInSeconds : public Wait4SecondsRealtime {
public:
    Wait4RequestOrTimeoutInSeconds(Engine::HttpRequest& httpRequest, double timeoutDelay)
        : Wait4SecondsRealtime(timeoutDelay), m_httpRequest(httpRequest) {}
    bool KeepWaiting() override;

private:
    Engine::HttpRequest& m_httpRequest;
};

/// Advances a stepwise operation by one step per frame, without entering the operations that it yields.
class Wait4OtherTask : public Engine::Wait {
public:
    explicit Wait4OtherTask(Routine& other) : m_other(other) {}
    bool KeepWaiting() override;

private:
    Routine& m_other;
};

/// Waits until it is told to stop.
class Wait4Permission : public Engine::Wait {
public:
    void StopWaiting() { m_keepWaiting = false; }
    bool KeepWaiting() override { return m_keepWaiting; }

private:
    bool m_keepWaiting = true;
};

/// Runs `task` on a new thread of lowest priority, from construction. Destroying it waits for the thread.
class Wait4Thread : public Engine::BackgroundJob {
public:
    Wait4Thread(std::string name, std::function<void()> task)
        : BackgroundJob(std::move(task)), m_name(std::move(name)) {}

    const std::string& Name() const { return m_name; }
    /// Once done: the message of what the task threw, or empty.
    std::string ErrorMessage() const;

private:
    std::string m_name;
};

}  // namespace RozuVeviviv
