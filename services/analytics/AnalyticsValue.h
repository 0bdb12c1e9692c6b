#pragma once

#include "engine/platform/OrderedMap.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <variant>

namespace RozuVeviviv {

class AnalyticsValue;
using AnalyticsList = std::vector<AnalyticsValue>;
/// The parameters of an event: `{{"car", "Pipit"}, {"rank", 3}}`.
using AnalyticsParams = Engine::OrderedMap<std::string, AnalyticsValue>;

/// An event's parameter or a user's property. It keeps its type all the way to the analytics service.
class AnalyticsValue {
public:
    using Variant = std::variant<std::string, bool, std::int64_t, float, double, AnalyticsList, AnalyticsParams>;

    AnalyticsValue() = default;
    AnalyticsValue(const char* text) : m_value(std::string(text)) {}
    AnalyticsValue(std::string_view text) : m_value(std::string(text)) {}
    AnalyticsValue(std::string text) : m_value(std::move(text)) {}
    AnalyticsValue(float number) : m_value(number) {}
    AnalyticsValue(double number) : m_value(number) {}
    AnalyticsValue(AnalyticsList list) : m_value(std::move(list)) {}
    AnalyticsValue(AnalyticsParams dictionary) : m_value(std::move(dictionary)) {}

    template <std::integral T>
    AnalyticsValue(T value)
        : m_value(static_cast<std::conditional_t<std::same_as<T, bool>, bool, std::int64_t>>(value)) {}

    const Variant& Get() const { return m_value; }

private:
    Variant m_value;
};

}  // namespace RozuVeviviv
