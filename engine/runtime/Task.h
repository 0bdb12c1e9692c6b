#pragma once

#include "engine/runtime/Ref.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

class Wait;
class TaskRun;

/// Work that spreads over frames, written as a coroutine. It does nothing until a component starts it
/// (`Component::StartTask`) or another task awaits it. Inside, `co_await` takes:
///  - a `Wait`, such as `NextFrame{}` or `WaitSeconds{2}`;
///  - another `Task`, which runs as part of this one, like a call: no frame is lost, and its exceptions pass on;
///  - a `TaskHandle`, which resumes in the frame after that task has ended.
///
/// A member coroutine of a `Tracked` class is never resumed once its object is gone, whoever runs it. To go on
/// without the object, make the coroutine static and hand it a `Ref`. A coroutine takes its parameters by value and
/// is never a capturing lambda: both would dangle at the first wait.
class [[nodiscard]] Task {
public:
    struct promise_type {
        promise_type() = default;
        template <class Self, class... Parameters>
            requires std::convertible_to<Self*, const Tracked*>
        explicit promise_type(Self& self, Parameters&...) : subject(static_cast<const Tracked&>(self).GetLife()) {}

        Task get_return_object() { return Task{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        Tracked::Life subject;  ///< Of the object whose member the coroutine is, if any.
        TaskRun* run = nullptr;
        std::exception_ptr error;
    };
    using Coroutine = std::coroutine_handle<promise_type>;

    Task() = default;
    Task(Task&& other) noexcept : m_coroutine(std::exchange(other.m_coroutine, {})) {}
    Task& operator=(Task other) noexcept {
        std::swap(m_coroutine, other.m_coroutine);
        return *this;
    }
    ~Task() {
        if (m_coroutine)
            m_coroutine.destroy();
    }

    bool await_ready() const noexcept { return !m_coroutine; }
    void await_suspend(Coroutine caller);
    void await_resume() const;

private:
    friend class TaskRun;
    explicit Task(Coroutine coroutine) : m_coroutine(coroutine) {}

    Coroutine m_coroutine;
};

/// The points of a frame at which tasks are resumed.
enum class TaskPhase { AfterFixedStep, AfterUpdate, EndOfFrame };

/// Something that a task waits for. From the next frame on it is asked once per frame whether to keep waiting.
class Wait {
public:
    virtual ~Wait() = default;
    virtual bool KeepWaiting() = 0;
    virtual TaskPhase Phase() const { return TaskPhase::AfterUpdate; }

    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Coroutine waiting);
    void await_resume() const noexcept {}
};

template <TaskPhase Until>
class WaitForPhase : public Wait {
public:
    bool KeepWaiting() override { return false; }
    TaskPhase Phase() const override { return Until; }
};

using NextFrame = WaitForPhase<TaskPhase::AfterUpdate>;
using NextFixedStep = WaitForPhase<TaskPhase::AfterFixedStep>;
/// Of this very frame, once it is drawn.
using EndOfFrame = WaitForPhase<TaskPhase::EndOfFrame>;

/// Seconds of game time, which stands still while the time scale is 0.
class WaitSeconds : public Wait {
public:
    explicit WaitSeconds(double seconds);
    bool KeepWaiting() override;

private:
    double m_deadline;
};

class WaitRealSeconds : public Wait {
public:
    explicit WaitRealSeconds(double seconds);
    bool KeepWaiting() override;

private:
    double m_deadline;
};

/// Like every wait it lasts at least one frame. `while (!ready) co_await NextFrame{};` does not.
class WaitUntil : public Wait {
public:
    explicit WaitUntil(std::function<bool()> condition) : m_condition(std::move(condition)) {}
    bool KeepWaiting() override { return !m_condition(); }

private:
    std::function<bool()> m_condition;
};

/// A started task, or none. Dropping the handle leaves the task running. Awaiting none waits one frame.
class TaskHandle : public Wait {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::shared_ptr<TaskRun> run) : m_run(std::move(run)) {}

    /// Whether a task was started at all, even if it has ended since.
    explicit operator bool() const { return m_run != nullptr; }
    bool IsRunning() const;

    /// A task that stops itself runs on to its next wait.
    void Stop() const;

    bool KeepWaiting() override;

    /// Waits on a copy, so that the awaited handle may be reassigned meanwhile.
    TaskHandle operator co_await() const { return *this; }

private:
    std::shared_ptr<TaskRun> m_run;
};

}  // namespace Engine
