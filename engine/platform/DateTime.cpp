/*
 * Converts between ticks, calendar fields, Unix time, text and the device's zone. Calendar work is
 * left to std::chrono, with day numbers shifted between its 1970 epoch and the year 1. Both the
 * field constructor and Parse go through one range check, but the first throws where the second
 * returns nothing. Zone conversions ask the C library for the offset at a given instant.
 */
#include "engine/platform/DateTime.h"

#include "engine/runtime/Clock.h"
#include "engine/runtime/Time.h"

#include <fmt/format.h>

#include <ctime>
#include <stdexcept>

namespace Engine {
namespace {

// Days from 0001-01-01 to 1970-01-01. Adding it turns a std::chrono day count into one from the
// year 1, and subtracting it goes back.
constexpr int UnixEpochDay = 719'162;
constexpr DateTime UnixEpoch(UnixEpochDay* TimeSpan::TicksPerDay, DateTimeKind::Utc);

// The ranges are checked before std::chrono sees the values, since its year, month and day types
// hold only small numbers. The later ok() catches what ranges cannot, such as 31 April or 29
// February 2023. A leap second, 60, is refused.
std::optional<std::int64_t> TicksOf(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int least, int most) { return value >= least && value <= most; };
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !within(hour, 0, 23) ||
        !within(minute, 0, 59) || !within(second, 0, 59))
        return std::nullopt;
    const auto date = std::chrono::year(year) / month / day;
    if (!date.ok())
        return std::nullopt;
    const std::int64_t days = std::chrono::sys_days(date).time_since_epoch().count() + UnixEpochDay;
    // For 1970-01-02 00:00:01, days is 1 + 719162 = 719163, and one second's ticks are added to
    // that many whole days.
    return days * TimeSpan::TicksPerDay + ((hour * 60 + minute) * 60 + second) * TimeSpan::TicksPerSecond;
}

/// How far the device's zone is ahead of UTC at that instant.
TimeSpan ZoneOffsetAt(DateTime utc) {
    // The kind of the argument is not looked at: its ticks are simply read as UTC. If the C
    // library cannot convert the time, the offset counts as zero.
    const std::time_t seconds = (utc - UnixEpoch).Ticks() / TimeSpan::TicksPerSecond;
    std::tm local{};
    return localtime_r(&seconds, &local) ? TimeSpan(local.tm_gmtoff * TimeSpan::TicksPerSecond) : TimeSpan();
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : m_kind(kind) {
    const auto ticks = TicksOf(year, month, day, hour, minute, second);
    if (!ticks)
        throw std::out_of_range(fmt::format("no such time: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    m_ticks = *ticks;
}

DateTime DateTime::UtcNow() {
    return FromTimePoint(Time::GetClock().UtcNow());
}

DateTime DateTime::FromUnixTime(TimeSpan sinceEpoch) {
    return UnixEpoch + sinceEpoch;
}

DateTime DateTime::FromTimePoint(std::chrono::system_clock::time_point time) {
    using TickDuration = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    // Rounds towards the earlier tick on both sides of 1970, where a plain cast would round
    // towards zero: 50 ns before the epoch becomes tick -1, not 0.
    return FromUnixTime(TimeSpan(std::chrono::floor<TickDuration>(time.time_since_epoch()).count()));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // A '0' here stands for any digit and other characters for themselves. Text that is too short
    // fails the comparison too, so the fields below are sure to be digits and std::stoi cannot
    // throw.
    constexpr std::string_view shape = "0000-00-00T00:00:00";
    const auto fits = [](char wanted, char given) { return wanted == '0' ? IsDigit(given) : given == wanted; };
    if (!std::ranges::equal(shape, text.substr(0, shape.size()), fits))
        return std::nullopt;
    const auto field = [&](std::size_t at, std::size_t size) { return std::stoi(std::string(text.substr(at, size))); };
    auto ticks = TicksOf(field(0, 4), field(5, 2), field(8, 2), field(11, 2), field(14, 2), field(17, 2));
    if (!ticks)
        return std::nullopt;

    text.remove_prefix(shape.size());
    if (text.starts_with('.')) {
        text.remove_prefix(1);
        // The first digit is worth a tenth of a second, 1,000,000 ticks, so ".25" adds 2,000,000 +
        // 500,000. After seven digits the unit is 0: further digits are consumed but add nothing.
        for (auto unit = TimeSpan::TicksPerSecond / 10; !text.empty() && IsDigit(text[0]); unit /= 10) {
            *ticks += (text[0] - '0') * unit;
            text.remove_prefix(1);
        }
    }
    // Only "Z" or the end may follow; a numeric offset such as "+02:00" is refused.
    if (!text.empty() && text != "Z")
        return std::nullopt;
    return DateTime(*ticks, text.empty() ? DateTimeKind::Unspecified : DateTimeKind::Utc);
}

std::chrono::year_month_day DateTime::Calendar() const {
    return std::chrono::sys_days(std::chrono::days(m_ticks / TimeSpan::TicksPerDay - UnixEpochDay));
}

int DateTime::Year() const {
    return static_cast<int>(Calendar().year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Calendar().month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Calendar().day()));
}

DateTime DateTime::ToUniversalTime() const {
    if (m_kind == DateTimeKind::Utc)
        return *this;
    // The offset belongs to the instant being sought. A first guess is close enough to find it, also on the
    // night when summer time changes.
    const DateTime guess = *this - ZoneOffsetAt(*this);
    // Say clocks go from +1 to +2 at 01:00 UTC and the local time is 01:30. Read as UTC that gives
    // +2 and a guess of 23:30, where the offset is +1, so the result is the right 00:30 UTC.
    return (*this - ZoneOffsetAt(guess)).WithKind(DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    return m_kind == DateTimeKind::Local ? *this : (*this + ZoneOffsetAt(*this)).WithKind(DateTimeKind::Local);
}

TimeSpan DateTime::ToUnixTime() const {
    return ToUniversalTime() - UnixEpoch;
}

std::string DateTime::ToString() const {
    // The fraction of a second is dropped, and a local time carries no mark, so Parse reads it
    // back as Unspecified.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}", Year(), Month(), Day(), Hour(), Minute(), Second(),
                       m_kind == DateTimeKind::Utc ? "Z" : "");
}

}  // namespace Engine
