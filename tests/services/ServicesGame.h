#pragma once

#include "tests/fixtures/TestGame.h"

#include <nlohmann/json.hpp>

namespace Testing {

/// A game with analytics, ads and purchases on their real stand-ins, and a catalogue of one item of each kind:
/// "gold" (500 Hard), "gems" (a currency that a new wallet lacks), "starter" (a three-day offer, bought once),
/// "no-ads", "unlisted" (unknown to the store) and "coins" (25,000 Soft for 100 Hard).
class ServicesGame : public TestGame {
public:
    explicit ServicesGame(Stage stage = Stage::Playing);

    /// Asks for the item, and answers the store's dialog with that button; none when no dialog is expected.
    void Buy(const std::string& product, std::string_view button = "ConfirmPurchase");

    /// The lines of the analytics file that hold `key`, without their times.
    std::vector<nlohmann::json> Analytics(const std::string& key) const;
};

}  // namespace Testing
