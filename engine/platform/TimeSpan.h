/*
 * Holds a span as one signed 64-bit count of ticks, from which each field and total is computed on
 * demand. The `From` functions go through `Nearest`, which rounds and clamps, while subtraction is
 * built on negation and addition, so that both saturate in the same way.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <limits>

namespace Engine {

/// A signed length of time in ticks of 100 ns. Making and adding spans saturates instead of overflowing.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    // Takes the count as it is, so the lowest 64-bit value, one below `MinValue`, can get in here.
    constexpr explicit TimeSpan(std::int64_t ticks) : m_ticks(ticks) {}

    static constexpr TimeSpan Zero() { return {}; }
    static constexpr TimeSpan MaxValue() { return TimeSpan(std::numeric_limits<std::int64_t>::max()); }
    // One tick above the lowest 64-bit value, so that `MinValue` and `MaxValue` are each other's
    // negation.
    static constexpr TimeSpan MinValue() { return TimeSpan(-MaxValue().m_ticks); }

    static constexpr TimeSpan FromMilliseconds(double count) { return Nearest(count * TicksPerMillisecond); }
    static constexpr TimeSpan FromSeconds(double count) { return Nearest(count * TicksPerSecond); }
    static constexpr TimeSpan FromMinutes(double count) { return Nearest(count * TicksPerMinute); }
    static constexpr TimeSpan FromHours(double count) { return Nearest(count * TicksPerHour); }
    static constexpr TimeSpan FromDays(double count) { return Nearest(count * TicksPerDay); }

    constexpr std::int64_t Ticks() const { return m_ticks; }

    /// The fields of "days.hours:minutes:seconds.milliseconds", each with the span's sign.
    constexpr int Days() const { return static_cast<int>(m_ticks / TicksPerDay); }
    // Division and remainder both cut towards zero, so the sign carries through: minus 90 minutes
    // gives -1 hour and -30 minutes.
    constexpr int Hours() const { return static_cast<int>(m_ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(m_ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(m_ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(m_ticks / TicksPerMillisecond % 1000); }

    /// The whole span in one unit, with its fraction.
    constexpr double TotalDays() const { return static_cast<double>(m_ticks) / TicksPerDay; }
    // A `double` holds ticks exactly up to 2^53, about 28 years; longer spans may lose their last
    // ticks.
    constexpr double TotalHours() const { return static_cast<double>(m_ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(m_ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(m_ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(m_ticks) / TicksPerMillisecond; }

    /// The absolute value.
    constexpr TimeSpan Duration() const { return m_ticks < 0 ? -*this : *this; }

    // Negating the lowest 64-bit value would overflow, so that one value becomes `MaxValue`.
    constexpr TimeSpan operator-() const { return *this < MinValue() ? MaxValue() : TimeSpan(-m_ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const {
        std::int64_t sum = 0;
        // A sum can overflow only when both sides have the same sign, so the sign of this side
        // tells which end was passed.
        if (__builtin_add_overflow(m_ticks, other.m_ticks, &sum))
            return m_ticks < 0 ? MinValue() : MaxValue();
        return TimeSpan(sum);
    }
    constexpr TimeSpan operator-(TimeSpan other) const { return *this + -other; }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    static constexpr TimeSpan Nearest(double ticks) {
        // Just below the 64-bit maximum of about 9.223e18, so the cast stays in range even after
        // the half is added.
        constexpr double limit = 9.2e18;
        // The cast cuts towards zero, so adding half a tick away from zero rounds to the nearest:
        // 1.23456 ms is 12345.6 ticks, becomes 12346.1 and ends as 12346. Halves move away from
        // zero, so -1.5 ticks gives -2.
        if (ticks > -limit && ticks < limit)
            return TimeSpan(static_cast<std::int64_t>(ticks + (ticks < 0 ? -0.5 : 0.5)));
        if (ticks > 0)
            return MaxValue();
        return ticks < 0 ? MinValue() : Zero();  // Neither holds for NaN.
    }

    std::int64_t m_ticks = 0;
};

}  // namespace Engine
