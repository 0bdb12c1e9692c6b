/*
 * Plays scripts against the game one fixed-length frame at a time and turns what goes wrong into a
 * `Failure`. Play splits a script into lines, RunLine finds the command by the first word, and
 * Wait and Until advance the game through Step. The application sits in an optional that Quit
 * empties and Start refills, while the options, clock, commands and hooks stay with the player
 * across restarts.
 */
#include "tools/script/Player.h"

#include "engine/runtime/Clock.h"
#include "tools/script/RegisterCommands.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <chrono>
#include <cstdlib>

namespace Script {

std::string Dump(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
namespace {

constexpr std::string_view Spaces = " \t\r";

std::string_view Trimmed(std::string_view text) {
    // For blank text the first search gives npos, which the minimum cuts to the size; the second
    // search then gives npos too, and adding 1 wraps it to 0, so the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(Spaces), text.size()));
    return text.substr(0, text.find_last_not_of(Spaces) + 1);
}

std::filesystem::path MakeTemporaryFolder() {
    // mkdtemp writes the name it chose over the X's, so this has to be a string of its own that
    // can change.
    std::string pattern = std::filesystem::temp_directory_path() / "zephon-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw Failure("cannot make a temporary data folder");
    return pattern;
}

}  // namespace

bool Arguments::AtEnd() const {
    return Trimmed(m_rest).empty();
}

std::string Arguments::Word() {
    m_rest = Trimmed(m_rest);
    const std::string word{m_rest.substr(0, m_rest.find_first_of(Spaces))};
    if (word.empty())
        throw Failure("a word is missing");
    m_rest.remove_prefix(word.size());
    return word;
}

double Arguments::Number() {
    const std::string word = Word();
    double number = 0.;
    const char* end = word.data() + word.size();
    // The number must use up the whole word, so "12px" is refused, and so is "inf", which does
    // parse.
    if (std::from_chars(word.data(), end, number).ptr != end || !std::isfinite(number))
        throw Failure(fmt::format("'{}' is not a number", word));
    return number;
}

std::string Arguments::Rest() {
    // Emptying the remainder makes AtEnd true, so RunLine finds nothing left over.
    return std::string{Trimmed(std::exchange(m_rest, {}))};
}

Player::Player(App::Options options, int framesPerSecond)
    : m_options(std::move(options)), m_frameSeconds(1. / framesPerSecond), m_ownsDataDir(m_options.dataDir.empty()) {
    if (m_ownsDataDir)
        m_options.dataDir = MakeTemporaryFolder();
    m_options.seed = m_options.seed.value_or(1);
    // Must come before Start, which already runs a first frame that the per-frame hooks should
    // see.
    RegisterCommands(*this);
    Start();
}

Player::~Player() {
    // The application has to go before the folder it works in; the error code keeps the removal
    // from throwing out of a destructor.
    m_application.reset();
    std::error_code ignored;
    if (m_ownsDataDir)
        std::filesystem::remove_all(m_options.dataDir, ignored);
}

void Player::Start() {
    m_application.emplace(m_options, m_clock);
    // Each start makes a new runtime, so the listener is added again. It reads the list at every
    // draw, which lets in hooks added later.
    m_application->GetRuntime().On(Engine::FramePhase::Draw).AddListener(&m_frameListener, [this] {
        for (const auto& each : m_eachFrame)
            each();
    });
    Step();
}

void Player::Quit() {
    if (!m_application)
        return;
    m_application->GetRuntime().Quit();
    // Errors are read from the runtime, so this has to precede the reset.
    FailOnErrors();
    m_application.reset();
}

void Player::Step() {
    if (!m_application)
        throw Failure("the game has quit");
    const auto start = std::chrono::steady_clock::now();
    const double waitedBefore = Engine::VirtualWait::Seconds();
    m_application->GetRuntime().Step(m_frameSeconds);
    const double waited = Engine::VirtualWait::Seconds() - waitedBefore;
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // A frame that took 50 ms and waited 30 of them counts as 20. Both peaks are noted before
    // errors can throw.
    m_longestFrame = std::max(m_longestFrame, took - waited);
    m_longestWait = std::max(m_longestWait, waited);
    FailOnErrors();
}

void Player::FailOnErrors() {
    if (const auto errors = m_application->GetRuntime().TakeErrors(); !errors.empty())
        throw Failure(fmt::to_string(fmt::join(errors, "; ")));
}

void Player::Wait(double seconds) {
    // Rounds to whole frames: at 60 per second, 0.5 s is 30 frames and 0.005 s is none.
    for (long frames = std::lround(seconds / m_frameSeconds); frames > 0; --frames)
        Step();
}

void Player::Until(const std::function<bool()>& condition, double timeout, std::string_view what) {
    // The condition is tested before the first step and before the deadline, so one that already
    // holds costs no frame. The timeout runs on the game's clock.
    for (const double deadline = m_clock->Seconds() + timeout; !condition(); Step())
        if (m_clock->Seconds() > deadline)
            throw Failure(fmt::format("waited {} s in vain for {}", timeout, what));
}

nlohmann::json Player::State() const {
    nlohmann::json state = nlohmann::json::object();
    // Observers share one object and run in the order they were added, so a later one can read
    // what an earlier one wrote.
    for (const Observer& observe : m_observers)
        observe(state);
    return state;
}

void Player::Play(std::string_view script, std::string_view name) {
    for (int number = 1; const auto part : script | std::views::split('\n')) {
        const std::string_view line = Trimmed({part.begin(), part.end()});
        try {
            if (!line.empty() && !line.starts_with('#'))
                RunLine(line);
        } catch (const std::exception& error) {
            throw Failure(fmt::format("{}:{}: {}: {}", name, number, line, error.what()));
        }
        // Blank lines and `#` comments count too, which keeps the number in step with the script's
        // text.
        ++number;
    }
}

void Player::RunLine(std::string_view line) {
    Arguments arguments{line};
    const auto command = m_commands.find(arguments.Word());
    if (command == m_commands.end())
        throw Failure("unknown command");
    command->second(*this, arguments);
    // Checked after the command has run, so its effects remain even when surplus words fail the
    // line.
    if (!arguments.AtEnd())
        throw Failure(fmt::format("'{}' is left over", arguments.Rest()));
}

}  // namespace Script
