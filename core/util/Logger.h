#pragma once

#include "engine/platform/Format.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <source_location>
#include <vector>

namespace RozuVeviviv {

enum class LogLevel { L0_VERBOSE, L1_DEBUG, L2_INFO, L3_WARNING, L4_ERROR, L5_ALWAYS, L6_DISABLED };
enum class LogColor { black, blue, brown, green, orange, magenta, marron, red, white, yellow };

using DelegateLog = std::function<void(const std::string& line)>;

/// The receivers of one kind of log line. Any thread may add, remove and call.
class LogCallbacks {
public:
    using Token = std::shared_ptr<const DelegateLog>;

    Token Add(DelegateLog callback);
    void Remove(const Token& token);
    /// False when there is nobody to call.
    bool Call(const std::string& line) const;

private:
    mutable std::mutex m_mutex;
    std::vector<Token> m_callbacks;
};

/// The text of a log line. Converting to it is what notes the function that is logging.
struct LogText {
    template <std::convertible_to<std::string_view> Text>
    LogText(const Text& text, std::source_location caller = std::source_location::current())
        : text(text), caller(caller) {}

    std::string_view text;
    std::source_location caller;
};

/// Writes lines of the form "[Class] - Operation: text", from any thread: `Logger::LogError("No car {0}", id)`.
/// A line goes to the callbacks of its kind or, without any, to the console of a debug build.
/// The settings are those of `Logger::Current()`.
class Logger {
public:
    static constexpr std::string_view NO_COLOR_TOKEN = "[{0}] - {1}: {2}";

    std::atomic<LogLevel> CurrentLogLevel = LogLevel::L2_INFO;  ///< Lines below it are dropped.
    std::atomic<bool> IsDebugBuild;
    LogCallbacks OnLogInfo;
    LogCallbacks OnLogWarning;
    LogCallbacks OnLogError;

    Logger();
    static Logger& Current();

    template <class... Values>
    static void LogInfo(LogLevel level, LogText text, const Values&... values) {
        Log(level, Kind::Info, text.caller, Fill(text, values...));
    }
    /// The console has no colours, so this writes the same line as the plain form.
    template <class... Values>
    static void LogInfo(LogLevel level, LogColor, LogText text, const Values&... values) {
        LogInfo(level, text, values...);
    }
    template <class... Values>
    static void LogWarning(LogText text, const Values&... values) {
        Log(LogLevel::L3_WARNING, Kind::Warning, text.caller, Fill(text, values...));
    }
    template <class... Values>
    static void LogError(LogText text, const Values&... values) {
        Log(LogLevel::L4_ERROR, Kind::Error, text.caller, Fill(text, values...));
    }

    static std::string_view GetColor(LogColor color);

private:
    enum class Kind { Info, Warning, Error };

    /// Without values the text is no format, and may hold braces.
    template <class... Values>
    static std::string Fill(LogText text, const Values&... values) {
        if constexpr (sizeof...(Values) == 0)
            return std::string(text.text);
        else
            return Engine::Format(Engine::Culture::Invariant(), text.text, values...);
    }

    static void Log(LogLevel level, Kind kind, std::source_location caller, const std::string& message);
};

}  // namespace RozuVeviviv
