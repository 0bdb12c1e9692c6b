/*
 * Turns a time span into countdown text, choosing the fields by the format and the whole hours
 * left.
 */
#include "core/time/TimeUtils.h"

#include "engine/platform/Format.h"

namespace RozuVeviviv {

std::string TimeUtils::GetDisplayTime(Engine::TimeSpan time, bool shortFormat) {
    const auto format = [](std::string_view pattern, auto... numbers) {
        return Engine::Format(Engine::Culture::Invariant(), pattern, numbers...);
    };
    // Taken from the total ticks, so days are folded in: 1 day and 2 hours give 26, not 2.
    const std::int64_t hours = time.Ticks() / Engine::TimeSpan::TicksPerHour;
    if (!shortFormat)
        return format("{0:00}:{1:00}:{2:00}", hours, time.Minutes(), time.Seconds());
    if (hours < 1)
        return format("{0:00} M {1:00} S", time.Minutes(), time.Seconds());
    return format(time.Minutes() == 0 ? "{0:0} H" : "{0:0} H {1:00} M", hours, time.Minutes());
}

}  // namespace RozuVeviviv
