/*
 * Turns a message and its call site into one line and delivers it to the callbacks of its kind, or
 * else to the console. The level test comes first, then the class and operation are cut out of the
 * compiler's function signature. Callback lists are guarded by a mutex that is held only while a
 * list is read or changed, not while callbacks run.
 */
#include "core/util/Logger.h"

#include "engine/runtime/EnumNames.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Service.h"

namespace RozuVeviviv {
namespace {

#ifdef NDEBUG
constexpr bool IS_DEBUG_BUILD = false;
#else
constexpr bool IS_DEBUG_BUILD = true;
#endif

/// "void A::B<int>::C(int) const" gives "void A::B::C". A lambda gives the function that it is written in.
std::string QualifiedName(std::string signature) {
    // Removed first, because its opening parenthesis would otherwise be taken for the start of the
    // parameter list.
    constexpr std::string_view anonymous = "(anonymous namespace)::";
    for (std::size_t at = 0; (at = signature.find(anonymous)) != std::string::npos;)
        signature.erase(at, anonymous.size());

    std::string name;
    int depth = 0;
    for (const char letter : signature) {
        if (letter == '(' && depth == 0)
            break;
        // Counting '<' before the append and '>' after it drops both brackets along with what they
        // enclose.
        depth += letter == '<';
        if (depth == 0)
            name += letter;
        depth -= letter == '>';
    }
    return name;
}

// Cuts the last name off `qualified` and leaves its scope: "void A::B" returns "B" and leaves
// "void A". Without a "::" before the name nothing is left, so for "void Run" a second call
// returns an empty class name.
std::string TakeLastName(std::string& qualified) {
    const std::size_t start = qualified.find_last_of(": *&") + 1;
    std::string last = qualified.substr(start);
    qualified.resize(start >= 2 && qualified[start - 1] == ':' ? start - 2 : 0);
    return last;
}

std::string FormatLine(std::source_location caller, const std::string& message) {
    std::string name = QualifiedName(caller.function_name());
    // Must be taken before the class name, since each call shortens `name`.
    const std::string operation = TakeLastName(name);
    return Engine::Format(Engine::Culture::Invariant(), Logger::NO_COLOR_TOKEN, TakeLastName(name), operation, message);
}

}  // namespace

LogCallbacks::Token LogCallbacks::Add(DelegateLog callback) {
    const std::lock_guard lock{m_mutex};
    return m_callbacks.emplace_back(std::make_shared<const DelegateLog>(std::move(callback)));
}

void LogCallbacks::Remove(const Token& token) {
    const std::lock_guard lock{m_mutex};
    std::erase(m_callbacks, token);
}

bool LogCallbacks::Call(const std::string& line) const {
    std::unique_lock lock{m_mutex};
    // Calling from a copy lets a callback add or remove callbacks without locking the mutex twice.
    // The shared pointers keep each function alive meanwhile, so one removed during the loop may
    // still be called.
    const std::vector<Token> callbacks = m_callbacks;
    lock.unlock();
    for (const Token& callback : callbacks)
        (*callback)(line);
    return !callbacks.empty();
}

Logger::Logger() : IsDebugBuild(IS_DEBUG_BUILD) {}

Logger& Logger::Current() {
    return Engine::Service<Logger>();
}

std::string_view Logger::GetColor(LogColor color) {
    return Engine::EnumName(color);
}

void Logger::Log(LogLevel level, Kind kind, std::source_location caller, const std::string& message) {
    // A line never creates the service: it may come from another thread, or from a tool that runs no game.
    const Logger defaults;
    const Logger* running = Engine::FindService<Logger>();
    const Logger& logger = running ? *running : defaults;
    // A level equal to the threshold passes: at L2_INFO, L1_DEBUG is dropped and L2_INFO is
    // written.
    if (level < logger.CurrentLogLevel)
        return;

    const std::string line = FormatLine(caller, message);
    const auto write = [&](const LogCallbacks& callbacks, void (*console)(std::string_view)) {
        if (!callbacks.Call(line) && logger.IsDebugBuild)
            console(line);
    };
    switch (kind) {
    case Kind::Info:
        return write(logger.OnLogInfo, Engine::Log::Info);
    case Kind::Warning:
        return write(logger.OnLogWarning, Engine::Log::Warning);
    case Kind::Error:
        return write(logger.OnLogError, Engine::Log::Error);
    }
}

}  // namespace RozuVeviviv
