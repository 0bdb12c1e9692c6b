#pragma once

#include <atomic>
#include <chrono>
#include <memory>

namespace Engine {

/// Where all time comes from. The device's clock runs by itself. A virtual one moves only when it is advanced, so that
/// a test takes no longer than its work and repeats exactly. Any thread may read it.
class Clock {
public:
    using UtcTime = std::chrono::system_clock::time_point;

    static std::shared_ptr<Clock> Device() { return std::make_shared<Clock>(false); }
    /// Starts at noon on 1 June 2025, UTC.
    static std::shared_ptr<Clock> Virtual() { return std::make_shared<Clock>(true); }

    explicit Clock(bool isVirtual) : m_isVirtual(isVirtual) {}

    bool IsVirtual() const { return m_isVirtual; }

    /// Since the clock was made. Never goes back.
    double Seconds() const { return std::chrono::duration<double>{Elapsed()}.count(); }
    /// The device's date, which a user can move.
    UtcTime UtcNow() const;
    /// The date as a time server gives it: the same clock, without the user's moves of the device's date.
    UtcTime TrueUtcNow() const;

    /// Lets time pass on a virtual clock.
    void Advance(double seconds);
    /// Changes the date as a user can in the device's settings. Neither `Seconds` nor `TrueUtcNow` is affected.
    void ShiftDate(std::chrono::nanoseconds shift) { m_dateShift += shift.count(); }

private:
    std::chrono::nanoseconds Elapsed() const;

    const bool m_isVirtual;
    const std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
    std::atomic<std::int64_t> m_advanced = 0;   ///< Nanoseconds.
    std::atomic<std::int64_t> m_dateShift = 0;  ///< Nanoseconds.
};

/// On the virtual clock a frame waits for the threads that it started and for peers on this machine, where on the real
/// clock it would go on meanwhile; that is what makes a run repeat on any machine. Such a wait is counted while one of
/// these lives, so that a frame's own work can be told from it.
class VirtualWait {
public:
    /// One that is not `counted` stands for a wait that does not happen, on the real clock.
    explicit VirtualWait(bool counted = true) : m_counted(counted) {}
    ~VirtualWait();
    VirtualWait(const VirtualWait&) = delete;
    VirtualWait& operator=(const VirtualWait&) = delete;

    /// The wall-clock seconds that the calling thread has waited so, all told.
    static double Seconds();

private:
    const bool m_counted;
    const std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

}  // namespace Engine
