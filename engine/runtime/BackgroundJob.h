#pragma once

#include "engine/runtime/Task.h"

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace Engine {

class Clock;

/// Runs a function on a thread of its own, at the lowest priority. A task can await it. On the virtual clock asking
/// whether it is done waits for the thread, so the speed of the machine changes nothing.
class BackgroundJob : public Wait {
public:
    explicit BackgroundJob(std::function<void()> work);
    ~BackgroundJob() override { Finish(); }

    /// Once true, everything that the work wrote is visible to the caller.
    bool IsDone();
    bool KeepWaiting() override { return !IsDone(); }

    /// Cuts the pauses short and waits for the work to end.
    void Finish();

    /// What the work threw, if anything. Valid once it is done.
    std::exception_ptr Error() const { return m_error; }

    /// Whether the calling thread is a job's.
    static bool IsCalledFromOne();

    /// Lets the calling job rest. On the virtual clock it goes on at once, and counts as done that much later.
    /// Outside a job this does nothing.
    static void Pause(double seconds);

private:
    void Run(const std::function<void()>& work);

    std::shared_ptr<Clock> m_clock;
    double m_earliestEnd;
    std::exception_ptr m_error;
    std::atomic<bool> m_ended = false;

    std::mutex m_mutex;
    std::condition_variable m_hurry;
    bool m_finishing = false;

    std::thread m_thread;  ///< Last, so that it starts with everything else in place.
};

}  // namespace Engine
