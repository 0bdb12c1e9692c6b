#pragma once

#include "engine/runtime/Task.h"

#include <vector>

namespace Engine {

class Component;

/// A started task: the coroutines that await one another, outermost first, and what the innermost waits for.
/// They are resumed from a loop rather than from each other, so that a long chain of them needs no stack.
class TaskRun {
public:
    TaskRun(Task task, const Component& owner);

    bool IsRunning() const { return !m_stopped; }
    std::uint64_t EndFrame() const { return m_endFrame; }

    /// Goes on to the next wait, or to the end.
    void Resume();
    /// Resumes if the wait is over.
    void Poll(TaskPhase phase);
    void Stop();

    void Push(Task::Coroutine callee);
    void WaitFor(Wait& wait);

private:
    /// Drops the coroutines whose object is gone; whoever awaited them goes on.
    void DropOrphans();
    void Release();

    Task m_task;
    const Component* m_owner;  ///< Stops the task before it goes.
    std::vector<Task::Coroutine> m_calls;
    Wait* m_wait = nullptr;  ///< Lives in the innermost coroutine.
    std::uint64_t m_waitFrame = 0;
    std::uint64_t m_endFrame = 0;
    bool m_executing = false;
    bool m_stopped = false;
};

/// Resumes the running tasks, in the order in which they were started.
class TaskScheduler {
public:
    std::shared_ptr<TaskRun> Add(Task task, const Component& owner);
    void Run(TaskPhase phase);
    std::size_t Count() const { return m_runs.size(); }

private:
    std::vector<std::shared_ptr<TaskRun>> m_runs;
};

}  // namespace Engine
