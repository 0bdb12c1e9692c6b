#include "tools/script/Player.h"
#include "tools/script/RegisterCommands.h"

#include "engine/platform/DataFolders.h"
#include "engine/runtime/Service.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace Script {
namespace {

using Json = nlohmann::json;

/// What the stand-in analytics client has written so far: `events`, the names in order, `event`, the parameters of
/// the latest of each name, and `sales`, the products of the revenue reports. A script reads them as
/// `expect /events has "bundle"`, `expect /event/bundle/open_method == "forced"` and `expect /sales has
/// "zephon.starter"`.
void ObserveAnalytics(Json& state) {
    Json names = Json::array();
    Json latest = Json::object();
    Json sales = Json::array();
    std::ifstream file(Engine::Service<Engine::DataFolders>().Persistent / "analytics.jsonl");
    for (std::string line; std::getline(file, line);) {
        const Json record = Json::parse(line, nullptr, false);
        if (record.is_object() && record.contains("revenue"))
            sales.push_back(record["revenue"]);
        if (!record.is_object() || !record.contains("event"))
            continue;
        const std::string name = record["event"].get<std::string>();
        names.push_back(name);
        latest[name] = record.value("properties", Json::object());
    }
    state["events"] = std::move(names);
    state["event"] = std::move(latest);
    state["sales"] = std::move(sales);
}

}  // namespace

void AddAnalyticsCommands(Player& player) {
    player.AddObserver(ObserveAnalytics);
}

}  // namespace Script
