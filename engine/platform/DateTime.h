#pragma once

#include "engine/platform/TimeSpan.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

enum class DateTimeKind : std::uint8_t { Unspecified, Utc, Local };

/// A date and time: ticks of 100 ns since 0001-01-01 00:00:00, and the zone they are counted in.
/// Comparing and subtracting look at the ticks alone, so bring both sides to UTC first. Values stay within the
/// years 1 to 9999: arithmetic stops at the ends.
class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'652'059 * TimeSpan::TicksPerDay - 1;

    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : m_ticks(std::clamp<std::int64_t>(ticks, 0, MaxTicks)), m_kind(kind) {}
    /// Throws std::out_of_range for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return {}; }
    static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }

    /// The present, by the engine's clock.
    static DateTime UtcNow();
    static DateTime Now() { return UtcNow().ToLocalTime(); }

    /// Both are in UTC.
    static DateTime FromUnixTime(TimeSpan sinceEpoch);
    static DateTime FromTimePoint(std::chrono::system_clock::time_point time);

    /// Reads the form of ToString, with an optional fraction of a second.
    static std::optional<DateTime> Parse(std::string_view text);

    constexpr std::int64_t Ticks() const { return m_ticks; }
    constexpr DateTimeKind Kind() const { return m_kind; }
    constexpr DateTime WithKind(DateTimeKind kind) const { return DateTime(m_ticks, kind); }

    int Year() const;
    int Month() const;
    int Day() const;
    constexpr int Hour() const { return TimeOfDay().Hours(); }
    constexpr int Minute() const { return TimeOfDay().Minutes(); }
    constexpr int Second() const { return TimeOfDay().Seconds(); }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan(m_ticks % TimeSpan::TicksPerDay); }
    /// Midnight of the same day.
    constexpr DateTime Date() const { return *this - TimeOfDay(); }

    /// The same instant in the other zone. An unspecified value is taken to be in the zone it is converted from.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;
    TimeSpan ToUnixTime() const;

    /// "2017-06-01T12:00:00", followed by "Z" in UTC.
    std::string ToString() const;

    constexpr DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    constexpr DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    constexpr DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    constexpr DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }

    constexpr DateTime operator+(TimeSpan span) const { return DateTime((TimeSpan(m_ticks) + span).Ticks(), m_kind); }
    constexpr DateTime operator-(TimeSpan span) const { return *this + -span; }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(m_ticks - other.m_ticks); }
    constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    constexpr DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    constexpr bool operator==(const DateTime& other) const { return m_ticks == other.m_ticks; }
    constexpr auto operator<=>(const DateTime& other) const { return m_ticks <=> other.m_ticks; }

private:
    std::chrono::year_month_day Calendar() const;

    std::int64_t m_ticks = 0;
    DateTimeKind m_kind = DateTimeKind::Unspecified;
};

}  // namespace Engine
