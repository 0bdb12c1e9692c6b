/*
 * Derives dates and elapsed time from either the system's clocks or a counter that moves only by
 * Advance, and adds up each thread's virtual waits.
 */
#include "engine/runtime/Clock.h"

#include <cmath>

namespace Engine {

using namespace std::chrono;

namespace {

thread_local double virtualWaitSeconds = 0.;

}  // namespace

Clock::UtcTime Clock::UtcNow() const {
    return TrueUtcNow() + nanoseconds{m_dateShift};
}

Clock::UtcTime Clock::TrueUtcNow() const {
    constexpr auto virtualStart = sys_days{2025y / June / 1} + 12h;
    return m_isVirtual ? virtualStart + Elapsed() : system_clock::now();
}

void Clock::Advance(double seconds) {
    // Kept in whole nanoseconds: a step of 0.5 adds 500000000, and many small steps gather no
    // floating-point error in the sum.
    m_advanced += std::llround(seconds * 1e9);
}

nanoseconds Clock::Elapsed() const {
    return m_isVirtual ? nanoseconds{m_advanced} : steady_clock::now() - m_start;
}

VirtualWait::~VirtualWait() {
    if (m_counted)
        virtualWaitSeconds += duration<double>(steady_clock::now() - m_start).count();
}

double VirtualWait::Seconds() {
    return virtualWaitSeconds;
}

}  // namespace Engine
