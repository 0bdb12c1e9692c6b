/*
 * Runs the work on its own thread and answers whether it is over, in one of two ways. On the
 * device's clock a flag set by the thread decides; on the virtual clock the thread is joined, and
 * the pauses it added up decide when it counts as done.
 */
#include "engine/runtime/BackgroundJob.h"

#include "engine/runtime/Clock.h"
#include "engine/runtime/Runtime.h"

#include <sys/resource.h>
#include <unistd.h>

namespace Engine {
namespace {

thread_local BackgroundJob* currentJob = nullptr;

}  // namespace

BackgroundJob::BackgroundJob(std::function<void()> work)
    : m_clock(Runtime::Current().GetClock()), m_earliestEnd(m_clock->Seconds()),
      m_thread(&BackgroundJob::Run, this, std::move(work)) {}

void BackgroundJob::Run(const std::function<void()>& work) {
    // On the virtual clock the main thread waits for us, and would inherit the low priority.
    if (!m_clock->IsVirtual())
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), PRIO_MAX - 1);

    currentJob = this;
    try {
        work();
    } catch (...) {
        m_error = std::current_exception();
    }
    // Set after m_error, so that whoever reads true here can also read the error.
    m_ended = true;
}

bool BackgroundJob::IsCalledFromOne() {
    return currentJob != nullptr;
}

bool BackgroundJob::IsDone() {
    if (!m_clock->IsVirtual())
        return m_ended;
    if (m_thread.joinable()) {
        const VirtualWait waiting;
        m_thread.join();
    }
    return m_finishing || m_clock->Seconds() >= m_earliestEnd;
}

void BackgroundJob::Finish() {
    {
        // Without the lock, the flag could change between a pause's check and its sleep, and the
        // wake-up would be missed.
        const std::lock_guard lock{m_mutex};
        m_finishing = true;
    }
    m_hurry.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void BackgroundJob::Pause(double seconds) {
    BackgroundJob* job = currentJob;
    if (!job)
        return;
    if (job->m_clock->IsVirtual()) {
        // A job made at second 10 that pauses for 2 and then 3 seconds counts as done at 15.
        job->m_earliestEnd += seconds;
        return;
    }
    std::unique_lock lock{job->m_mutex};
    job->m_hurry.wait_for(lock, std::chrono::duration<double>{seconds}, [job] { return job->m_finishing; });
}

}  // namespace Engine
