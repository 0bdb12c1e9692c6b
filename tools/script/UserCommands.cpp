/*
 * Adds the current wallet's amounts to the observed state by currency name, leaving an empty
 * object when there is no wallet, so that the entry always exists.
 */
#include "tools/script/Player.h"
#include "tools/script/RegisterCommands.h"

#include "core/app/GameApp.h"

#include <nlohmann/json.hpp>

namespace Script {

void AddUserCommands(Player& player) {
    player.AddObserver([](nlohmann::json& state) {
        state["wallet"] = nlohmann::json::object();
        if (const auto wallet = RozuVeviviv::CurrentWallet())
            for (const auto& [name, currency] : wallet->Currencies)
                state["wallet"][name] = currency->Amount();
    });
}

}  // namespace Script
