#include "tools/script/Player.h"
#include "tools/script/RegisterCommands.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/Scenes.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>

namespace Script {
namespace {

using Json = nlohmann::json;

/// "POINTER OP VALUE", where the value is JSON, a bare word, or "@NAME" for one that was remembered.
class Comparison {
public:
    Comparison(Arguments& arguments, const Json& remembered)
        : m_pointer(arguments.Word()), m_operator(arguments.Word()) {
        const std::string text = arguments.Rest();
        m_value = text.starts_with('@') ? remembered.at(text.substr(1)) : Json::parse(text, nullptr, false);
        if (m_value.is_discarded())
            m_value = text;
    }

    Json Actual(const Player& player) const { return player.State().value(m_pointer, Json{}); }

    bool Holds(const Json& actual) const {
        if (m_operator == "==" || m_operator == "!=")
            return (actual == m_value) == (m_operator == "==");
        if (m_operator == "has" || m_operator == "lacks")
            return actual.is_array() && (std::ranges::count(actual, m_value) > 0) == (m_operator == "has");

        const bool numbers = actual.is_number() && m_value.is_number();
        if (m_operator == "<" || m_operator == ">=")
            return numbers && (actual < m_value) == (m_operator == "<");
        if (m_operator == ">" || m_operator == "<=")
            return numbers && (actual > m_value) == (m_operator == ">");
        throw Failure(fmt::format("unknown comparison '{}'", m_operator));
    }

private:
    Json::json_pointer m_pointer;
    std::string m_operator;
    Json m_value;
};

void AddChecks(Player& player) {
    const auto remembered = std::make_shared<Json>(Json::object());

    player.AddCommand("remember", [remembered](Player& self, Arguments& arguments) {
        Json& value = (*remembered)[arguments.Word()];
        value = self.State().at(Json::json_pointer{arguments.Word()});
        if (!arguments.AtEnd())
            value = value.get<double>() + arguments.Number();
    });

    player.AddCommand("expect", [remembered](Player& self, Arguments& arguments) {
        const Comparison comparison{arguments, *remembered};
        if (const Json actual = comparison.Actual(self); !comparison.Holds(actual))
            throw Failure("it is " + Dump(actual));
    });

    player.AddCommand("await", [remembered](Player& self, Arguments& arguments) {
        const Comparison comparison{arguments, *remembered};
        self.Until([&] { return comparison.Holds(comparison.Actual(self)); }, 60., "that");
    });
}

/// A span of time in seconds, from "90", "90s", "30m", "5h" or "3d".
double Seconds(const std::string& span) {
    std::size_t length = 0;
    double amount = 0.;
    try {
        amount = std::stod(span, &length);
    } catch (const std::exception&) {
        throw Failure("expected a span such as 90s, 30m, 5h or 3d, not '" + span + "'");
    }
    const std::string unit = span.substr(length);
    for (const auto& [name, seconds] : {std::pair{"", 1.}, {"s", 1.}, {"m", 60.}, {"h", 3600.}, {"d", 86400.}})
        if (unit == name && amount >= 0.)
            return amount * seconds;
    throw Failure("expected a span such as 90s, 30m, 5h or 3d, not '" + span + "'");
}

void ObserveRuntime(Json& state) {
    state["time"] = Engine::Time::RealTime();
    state["timeScale"] = Engine::Time::TimeScale();
    state["quitRequested"] = Engine::Runtime::Current().IsQuitRequested();
    state["log"] = {{"warnings", Engine::Log::WarningCount()}, {"errors", Engine::Log::ErrorCount()}};
    state["scenes"] = Json::array();
    const auto& scenes = Engine::Service<Engine::Scenes>();
    for (const int index : scenes.Loaded())
        state["scenes"].push_back(scenes.NameOf(index));
}

}  // namespace

void AddBasicCommands(Player& player) {
    player.AddCommand("wait", [](Player& self, Arguments& arguments) { self.Wait(arguments.Number()); });

    player.AddCommand("restart", [](Player& self, Arguments& arguments) {
        self.Quit();
        while (!arguments.AtEnd()) {
            const std::string word = arguments.Word();
            if (word == "after")
                self.GetClock().Advance(Seconds(arguments.Word()));
            else if (word == "offline" || word == "online")
                self.GetOptions().offline = word == "offline";
            else
                throw Failure("expected 'after SECONDS', 'offline' or 'online'");
        }
        self.Start();
    });

    // The device's clock and the time service both read this clock, so they move on together, as when the phone has
    // lain idle with the game open. The next frame sees all of it as real time; game time moves one frame at most.
    player.AddCommand("clock", [](Player& self, Arguments& arguments) {
        const std::string span = arguments.Word();
        if (!span.starts_with('+'))
            throw Failure("expected 'clock +SPAN'");
        self.GetClock().Advance(Seconds(span.substr(1)));
        self.Step();
    });

    // At once, for whoever reads it while the game goes on, or after it was killed.
    // The device's date, as a user can change it in the settings; the game's own clock runs on.
    player.AddCommand("date", [](Player& self, Arguments& arguments) {
        self.GetClock().ShiftDate(std::chrono::round<std::chrono::nanoseconds>(
            std::chrono::duration<double, std::ratio<86400>>{arguments.Number()}));
        self.Step();
    });

    player.AddCommand("state", [](Player& self, Arguments&) {
        fmt::print("{}\n", Dump(self.State()));
        std::fflush(stdout);
    });
    // Each frame that changes the value prints it, before a save of that frame can take it, so that a reader sees
    // every value the game held and could have saved, even between the lines of a script.
    player.AddCommand("trace", [](Player& self, Arguments& arguments) {
        const Json::json_pointer pointer{arguments.Word()};
        self.AddEachFrame([&self, pointer, last = std::make_shared<Json>()] {
            if (Json value = self.State().value(pointer, Json{}); value != *last) {
                fmt::print("{}\n", Dump(Json{{pointer.to_string(), value}}));
                std::fflush(stdout);
                *last = std::move(value);
            }
        });
    });
    player.AddObserver(ObserveRuntime);
    AddChecks(player);
}

}  // namespace Script
