/*
 * Starts a game on the progression add-ons, holds it back from play until the balance data has
 * been read, and lets tests look up the analytics events it sent. The constructor and `Restart`
 * both stop at `Created` and leave the rest of the start to `PlayOnceTheBalanceIsIn`. The event
 * queries read `analytics.jsonl` afresh on each call, so they also see what was written since the
 * last one.
 */
#include "tests/game/progression/ProgressionGame.h"

#include "game/progression/balance/TweaksBackendAddon.h"

#include <fstream>

namespace Testing {

using namespace RozuVeviviv;

ProgressionGame::ProgressionGame(std::string challenges)
    : TestGame({.addons = {"addons/time", "addons/analytics#EventsBackend", "addons/analytics#Events",
                           "addons/analytics#DimensionBackend", "addons/analytics#Dimension", "addons/balance",
                           "addons/rewards", "test/ads", "addons/ads#Ads", "addons/purchases", challenges},
                .fields = {{"UserDataClassName", "QOR.ZEPHON.ZEPHONUser"},
                           {"AppDataClassName", "QOR.ZEPHON.ZEPHONAppConfig"}},
                .prepare =
                    [](TestWorld& world) {
                        world.AddDocument("test/ads", "{class: IronSourceBackendAddonConfig, EventsTemplate: "
                                                      "standins/ad-network, AndroidAppKey: robot, iOSAppKey: fruit}");
                        world.Instantiate("from: standins/analytics");
                        world.Instantiate("from: standins/store");
                    },
                .stage = Stage::Created}) {
    PlayOnceTheBalanceIsIn(*this);
}

ProgressionGame& ProgressionGame::Restart() {
    TestGame::Restart(Stage::Created);
    PlayOnceTheBalanceIsIn(*this);
    return *this;
}

void PlayOnceTheBalanceIsIn(TestGame& game) {
    game.RunTo(TestGame::Stage::Ready);
    // The add-on is looked up again on each poll and may not be there yet, hence the null check
    // before `Data`.
    const bool loaded = game.World().RunUntil([] {
        const auto tweaks = FindAddon<TweaksBackendAddon>();
        return tweaks && tweaks->Data();
    });
    if (!loaded)
        throw std::runtime_error("the balance data did not load");
    game.RunTo(TestGame::Stage::Playing);
}

std::vector<nlohmann::json> ProgressionGame::Events(const std::string& name) const {
    std::vector<nlohmann::json> events;
    std::ifstream file(PathOf("analytics.jsonl"));
    for (std::string line; std::getline(file, line);) {
        // Each line has to be one whole JSON record, as `parse` throws on a blank or broken one. A
        // file that is not there gives no lines and so an empty list.
        nlohmann::json record = nlohmann::json::parse(line);
        if (record.value("event", "") == name)
            events.push_back(record.value("properties", nlohmann::json::object()));
    }
    return events;
}

nlohmann::json ProgressionGame::LastEvent(const std::string& name) const {
    const auto events = Events(name);
    return events.empty() ? nlohmann::json() : events.back();
}

}  // namespace Testing
