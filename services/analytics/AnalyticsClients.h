#pragma once

#include "services/analytics/AnalyticsValue.h"

/// What the game needs of the clients of its two analytics services. Each client is a component that lives for the
/// whole run; without one, nothing is recorded.
namespace RozuVeviviv {

/// Records events, revenue and the user's properties.
class IEventAnalyticsClient {
public:
    virtual ~IEventAnalyticsClient() = default;

    /// Whether the client tells the console what it does.
    virtual void SetLogging(bool enabled) = 0;
    virtual void Init(const std::string& apiKey) = 0;

    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const AnalyticsParams& properties) = 0;
    virtual void LogRevenue(const std::string& productId, int quantity, double price) = 0;
    virtual void LogRevenue(const std::string& productId, int quantity, double price, const std::string& receipt,
                            const std::string& receiptSignature) = 0;
    virtual void LogRevenue(const std::string& productId, int quantity, double price, const std::string& receipt,
                            const std::string& receiptSignature, const std::string& revenueType,
                            const AnalyticsParams& properties) = 0;
    virtual void SetUserProperty(const std::string& name, const AnalyticsValue& value) = 0;
};

/// Starts by itself, and sorts the sessions that it sees by one text.
class IDimensionAnalyticsClient {
public:
    virtual ~IDimensionAnalyticsClient() = default;

    virtual void SetCustomDimension01(const std::string& text) = 0;
};

}  // namespace RozuVeviviv
