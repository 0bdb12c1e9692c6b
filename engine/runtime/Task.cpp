/*
 * Joins `co_await` to the run that carries a task. Awaiting a task pushes its coroutine onto the
 * caller's run, and awaiting a wait leaves the run a pointer to it; neither resumes anything here,
 * since the loop in `TaskRun::Resume` does that.
 */
#include "engine/runtime/Task.h"

#include "engine/runtime/TaskScheduler.h"
#include "engine/runtime/Time.h"

namespace Engine {
namespace {

/// Sixty frames of 1/60 s must make a second, however they were rounded.
constexpr double Tolerance = 1e-5;

}  // namespace

void Task::await_suspend(Coroutine caller) {
    caller.promise().run->Push(m_coroutine);
}

void Task::await_resume() const {
    if (m_coroutine && m_coroutine.promise().error)
        std::rethrow_exception(m_coroutine.promise().error);
}

void Wait::await_suspend(Task::Coroutine waiting) {
    waiting.promise().run->WaitFor(*this);
}

WaitSeconds::WaitSeconds(double seconds) : m_deadline(Time::GameTime() + seconds - Tolerance) {}
bool WaitSeconds::KeepWaiting() {
    return Time::GameTime() < m_deadline;
}

WaitRealSeconds::WaitRealSeconds(double seconds) : m_deadline(Time::RealTime() + seconds - Tolerance) {}
bool WaitRealSeconds::KeepWaiting() {
    return Time::RealTime() < m_deadline;
}

bool TaskHandle::IsRunning() const {
    return m_run && m_run->IsRunning();
}

void TaskHandle::Stop() const {
    if (IsRunning())
        m_run->Stop();
}

// The frame of the ending still counts as waiting: after a task that ended in frame 10, a waiter
// goes on in frame 11, whichever was polled first.
bool TaskHandle::KeepWaiting() {
    return m_run && (m_run->IsRunning() || m_run->EndFrame() == Time::FrameCount());
}

}  // namespace Engine
