#pragma once

#include "app/Application.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <iosfwd>
#include <map>
#include <optional>

namespace Script {

/// A line of a script that did not hold.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One line of JSON. Texts of the game that are no UTF-8, as a damaged save could hold, show their bad bytes as U+FFFD.
std::string Dump(const nlohmann::json& value);

/// The words that follow a command, taken one by one. A missing or malformed word is a `Failure`.
class Arguments {
public:
    explicit Arguments(std::string_view text) : m_rest(text) {}

    bool AtEnd() const;
    std::string Word();
    double Number();
    /// All that is left, spaces included.
    std::string Rest();

private:
    std::string_view m_rest;
};

/// Plays the real game on a virtual clock, as fast as it can, from the lines of a script. It acts as a player does,
/// through touches, keys and tilt. An error in any of the game's callbacks or tasks is a `Failure`.
class Player {
public:
    using Command = std::function<void(Player&, Arguments&)>;
    /// Adds what it knows of the running game to the JSON object that `state` prints and `expect` looks into.
    using Observer = std::function<void(nlohmann::json& state)>;

    /// Without a data folder in `options`, it uses an empty one that goes with it.
    explicit Player(App::Options options = {}, int framesPerSecond = 60);
    ~Player();

    void AddCommand(std::string name, Command command) { m_commands[std::move(name)] = std::move(command); }
    void AddObserver(Observer observer) { m_observers.push_back(std::move(observer)); }
    /// Called in every frame, for as long as the player lives, before the frame's end, where a save takes its copy of
    /// the values: whatever a save can hold has been seen first.
    void AddEachFrame(std::function<void()> each) { m_eachFrame.push_back(std::move(each)); }

    /// Runs each line. A failure names the line, as "NAME:NUMBER: TEXT: CAUSE".
    void Play(std::string_view script, std::string_view name = "script");

    void Step();
    void Wait(double seconds);
    /// Runs frames until `condition` holds; a `Failure` that says `what` after `timeout` seconds.
    void Until(const std::function<bool()>& condition, double timeout, std::string_view what);

    /// Quits in the normal way. `Start` begins again, on the same data folder and the same clock.
    void Quit();
    void Start();
    bool IsRunning() const { return m_application.has_value(); }

    nlohmann::json State() const;

    /// Changes take effect at the next start.
    App::Options& GetOptions() { return m_options; }
    Engine::Clock& GetClock() { return *m_clock; }
    double FrameSeconds() const { return m_frameSeconds; }
    /// The most wall-clock seconds that one frame has taken since the last call, less what it waited for other threads
    /// and for peers on this machine, which only the virtual clock does (`Engine::VirtualWait`).
    double TakeLongestFrame() { return std::exchange(m_longestFrame, 0.); }
    /// The most wall-clock seconds that one frame has waited so since the last call.
    double TakeLongestWait() { return std::exchange(m_longestWait, 0.); }

private:
    void RunLine(std::string_view line);
    void FailOnErrors();

    App::Options m_options;
    double m_frameSeconds;
    bool m_ownsDataDir;
    double m_longestFrame = 0.;
    double m_longestWait = 0.;
    std::shared_ptr<Engine::Clock> m_clock = Engine::Clock::Virtual();
    std::optional<App::Application> m_application;
    std::map<std::string, Command, std::less<>> m_commands;
    std::vector<Observer> m_observers;
    std::vector<std::function<void()>> m_eachFrame;
    struct FrameListener : Engine::Tracked {};
    FrameListener m_frameListener;
};

}  // namespace Script
