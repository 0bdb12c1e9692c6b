/*
 * Turns each analytics call into one JSON object and appends it to a file, online or not. The
 * public methods only build a record of named values; Write stamps it with the time and with
 * whether it would have been sent, then stores it. Until Init has been called, events, sales and
 * user properties are marked as not sent.
 */
#include "standins/analytics/AnalyticsFile.h"

#include "engine/platform/DataFolders.h"
#include "engine/platform/FileSystem.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Service.h"
#include "standins/Remote.h"

#include <nlohmann/json.hpp>

namespace Standins {

using namespace RozuVeviviv;

namespace {

using Json = nlohmann::ordered_json;

// A visitor for the variant inside an AnalyticsValue. Lists and dictionaries apply it again to
// their items, so nested values are converted at any depth; all else takes the scalar overload.
struct ToJson {
    Json operator()(const auto& scalar) const { return scalar; }

    Json operator()(const AnalyticsList& list) const {
        Json array = Json::array();
        for (const AnalyticsValue& item : list)
            array.push_back(std::visit(*this, item.Get()));
        return array;
    }

    Json operator()(const AnalyticsParams& dictionary) const {
        Json object = Json::object();
        for (const auto& [key, value] : dictionary)
            object[key] = std::visit(*this, value.Get());
        return object;
    }
};

// The extra details join the three common fields at the same level of the record.
AnalyticsParams Sale(const std::string& productId, int quantity, double price, const AnalyticsParams& more = {}) {
    AnalyticsParams record{{"revenue", productId}, {"quantity", quantity}, {"price", price}};
    for (const auto& [key, value] : more)
        record.Add(key, value);
    return record;
}

}  // namespace

void AnalyticsFile::LogEvent(const std::string& name) {
    Write({{"event", name}}, m_hasKey);
}

void AnalyticsFile::LogEvent(const std::string& name, const AnalyticsParams& properties) {
    Write({{"event", name}, {"properties", properties}}, m_hasKey);
}

void AnalyticsFile::LogRevenue(const std::string& productId, int quantity, double price) {
    Write(Sale(productId, quantity, price), m_hasKey);
}

void AnalyticsFile::LogRevenue(const std::string& productId, int quantity, double price, const std::string& receipt,
                               const std::string& receiptSignature) {
    Write(Sale(productId, quantity, price, {{"receipt", receipt}, {"signature", receiptSignature}}), m_hasKey);
}

void AnalyticsFile::LogRevenue(const std::string& productId, int quantity, double price, const std::string& receipt,
                               const std::string& receiptSignature, const std::string& revenueType,
                               const AnalyticsParams& properties) {
    const AnalyticsParams details{
        {"receipt", receipt}, {"signature", receiptSignature}, {"type", revenueType}, {"properties", properties}};
    Write(Sale(productId, quantity, price, details), m_hasKey);
}

void AnalyticsFile::SetUserProperty(const std::string& name, const AnalyticsValue& value) {
    Write({{"userProperty", name}, {"value", value}}, m_hasKey);
}

void AnalyticsFile::Write(AnalyticsParams record, bool isStarted) const {
    record["time"] = Engine::DateTime::UtcNow().ToString();
    record["sent"] = isStarted && IsOnline();
    // The indent of -1 keeps the record on one line. The replace handler puts a substitute for
    // bytes that are not valid UTF-8, where the default one would throw out of the game's call.
    const std::string line = ToJson{}(record).dump(-1, ' ', false, Json::error_handler_t::replace);
    if (m_isLogging)
        Engine::Log::Info(line);

    const Engine::Path folder = Engine::Service<Engine::DataFolders>().Persistent;
    const Engine::Path file = folder / "analytics.jsonl";
    try {
        // The error code takes the failure when there is no file yet, and the move is skipped. The
        // size is checked before the append, so with the default limit a file of 262143 bytes
        // takes one more line and is moved at the next call.
        std::error_code missing;
        if (const auto size = std::filesystem::file_size(file, missing);
            !missing && std::cmp_greater_equal(size, maxFileSize))
            Engine::Files().Move(file, folder / "analytics-older.jsonl");
        Engine::Files().Append(file, Engine::AsBytes(line + '\n'));
    } catch (const Engine::FileError& error) {
        // A real client keeps its troubles from the game too.
        Engine::Log::Error(error.what());
    }
}

}  // namespace Standins
