/*
 * Drives started tasks from the frame loop. `Run` polls each run for a phase, `Poll` asks the
 * pending wait, and `Resume` executes the innermost coroutine until one waits, the run is stopped
 * or none is left. While `m_executing` is set, `Stop` only marks the run, and the release follows
 * in `Resume`.
 */
#include "engine/runtime/TaskScheduler.h"

#include "engine/runtime/Component.h"
#include "engine/runtime/Time.h"

namespace Engine {

TaskRun::TaskRun(Task task, const Component& owner) : m_task(std::move(task)), m_owner(&owner) {
    if (m_task.m_coroutine)
        Push(m_task.m_coroutine);
}

void TaskRun::Push(Task::Coroutine callee) {
    callee.promise().run = this;
    m_calls.push_back(callee);
}

void TaskRun::WaitFor(Wait& wait) {
    m_wait = &wait;
    m_waitFrame = Time::FrameCount();
}

void TaskRun::DropOrphans() {
    const auto orphan = std::ranges::find_if(m_calls, [](Task::Coroutine call) {
        const Tracked::Life& subject = call.promise().subject;
        return subject && !*subject;
    });
    if (orphan != m_calls.end()) {
        // What the orphan awaited goes with it: of A, B and C, with B's object gone, only A stays,
        // and with no wait left it is resumed.
        m_calls.erase(orphan, m_calls.end());
        m_wait = nullptr;
    }
}

void TaskRun::Poll(TaskPhase phase) {
    if (m_stopped || m_executing)
        return;
    DropOrphans();
    if (m_wait) {
        // Only `AfterUpdate` waits skip the frame they began in; an `EndOfFrame` wait can end in
        // that same frame.
        if (m_wait->Phase() != phase || (phase == TaskPhase::AfterUpdate && m_waitFrame == Time::FrameCount()))
            return;

        // The test is game code too: it may throw, or stop this very task.
        m_executing = true;
        bool keepWaiting = true;
        try {
            keepWaiting = m_wait->KeepWaiting();
        } catch (...) {
            ReportCurrentException(m_owner);
            Stop();
        }
        m_executing = false;
        // A stopped run goes on to `Resume` even when told to keep waiting, because that is where
        // it is released.
        if (keepWaiting && !m_stopped)
            return;
    }
    Resume();
}

void TaskRun::Resume() {
    m_wait = nullptr;
    m_executing = true;
    while (!m_stopped && !m_wait) {
        DropOrphans();
        if (m_calls.empty())
            break;
        const Task::Coroutine call = m_calls.back();
        call.resume();
        if (call.done())
            m_calls.pop_back();
    }
    m_executing = false;

    if (m_stopped || m_calls.empty()) {
        Guarded(m_owner, [this] { m_task.await_resume(); });
        Stop();
    }
}

void TaskRun::Stop() {
    if (!std::exchange(m_stopped, true))
        m_endFrame = Time::FrameCount();
    // A coroutine must not be destroyed while it executes; Resume comes back here when it has suspended.
    if (!m_executing)
        Release();
}

void TaskRun::Release() {
    m_calls.clear();
    m_wait = nullptr;
    // Moved out first: the destructors of the task's locals may well stop it again.
    const Task finished = std::move(m_task);
}

std::shared_ptr<TaskRun> TaskScheduler::Add(Task task, const Component& owner) {
    return m_runs.emplace_back(std::make_shared<TaskRun>(std::move(task), owner));
}

void TaskScheduler::Run(TaskPhase phase) {
    // The count is taken first, so tasks added during the loop wait for the next `Run`; indexing
    // survives a vector that grows meanwhile.
    for (std::size_t i = 0, count = m_runs.size(); i < count; ++i)
        m_runs[i]->Poll(phase);
    std::erase_if(m_runs, [](const auto& run) { return !run->IsRunning(); });
}

}  // namespace Engine
