#pragma once

#include "engine/runtime/Component.h"
#include "services/analytics/AnalyticsClients.h"

namespace Standins {

/// Stands in for both analytics clients: writes one line of JSON per call to "analytics.jsonl" in the data folder.
/// A line's "sent" is false where a real client could not have uploaded it, for want of a network or of its key.
class AnalyticsFile : public Engine::Component,
                      public RozuVeviviv::IEventAnalyticsClient,
                      public RozuVeviviv::IDimensionAnalyticsClient {
public:
    /// A file that has reached this many bytes replaces "analytics-older.jsonl", and a new one is begun.
    int maxFileSize = 256 * 1024;

    void SetLogging(bool enabled) override { m_isLogging = enabled; }
    void Init(const std::string& apiKey) override { m_hasKey = true; }
    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const RozuVeviviv::AnalyticsParams& properties) override;
    void LogRevenue(const std::string& productId, int quantity, double price) override;
    void LogRevenue(const std::string& productId, int quantity, double price, const std::string& receipt,
                    const std::string& receiptSignature) override;
    void LogRevenue(const std::string& productId, int quantity, double price, const std::string& receipt,
                    const std::string& receiptSignature, const std::string& revenueType,
                    const RozuVeviviv::AnalyticsParams& properties) override;
    void SetUserProperty(const std::string& name, const RozuVeviviv::AnalyticsValue& value) override;

    void SetCustomDimension01(const std::string& text) override { Write({{"dimension01", text}}, true); }

    ENGINE_CLASS(AnalyticsFile, Engine::Component, maxFileSize)

private:
    void Write(RozuVeviviv::AnalyticsParams record, bool isStarted) const;

    bool m_isLogging = false;
    bool m_hasKey = false;
};

}  // namespace Standins
