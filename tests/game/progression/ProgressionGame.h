#pragma once

#include "game/progression/save/ZEPHONUser.h"
#include "tests/fixtures/TestGame.h"

#include <nlohmann/json.hpp>

namespace Testing {

/// Runs a game to where its add-ons are up, then until the balance data is read, then to play. Throws when the data
/// never arrives.
void PlayOnceTheBalanceIsIn(TestGame& game);

/// The game's player and wallet with its real balance data, store catalogue, rewards and challenge add-on, and the
/// stand-ins for analytics, ads and the store. The challenges are those that `challenges` names.
class ProgressionGame : public TestGame {
public:
    explicit ProgressionGame(std::string challenges = "addons/challenges");

    /// Quits and starts again; the game is loaded, or begun, once the balance data is in.
    ProgressionGame& Restart();

    QOR::ZEPHON::ZEPHONSlot& Slot() const { return *User<QOR::ZEPHON::ZEPHONUser>().CurrentSlot(); }
    std::uint32_t Amount(const std::string& currency) const { return Wallet().GetQuantityOfCurrency(currency); }

    /// The analytics events sent so far with that name, as their parameters.
    std::vector<nlohmann::json> Events(const std::string& name) const;
    /// The last of them; null when there is none.
    nlohmann::json LastEvent(const std::string& name) const;
};

}  // namespace Testing
