#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace Testing {

/// Puts the device into another time zone for as long as this object lives.
class TimeZone {
public:
    /// One hour ahead of UTC, and two from the last Sunday of March to that of October.
    static constexpr const char* CentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

    explicit TimeZone(const char* rule) {
        if (const char* previous = std::getenv("TZ"))
            m_previous = previous;
        setenv("TZ", rule, 1);
        tzset();
    }
    TimeZone(const TimeZone&) = delete;
    ~TimeZone() {
        m_previous ? setenv("TZ", m_previous->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> m_previous;
};

}  // namespace Testing
