#include "engine/runtime/Log.h"

#include <fmt/format.h>

#include <atomic>
#include <cstdio>

namespace Engine::Log {
namespace {

std::atomic<std::size_t> warnings{0};
std::atomic<std::size_t> errors{0};

// One call per line keeps the lines of different threads apart, and unlike fmt::print it never throws.
void Write(std::string_view level, std::string_view text) {
    std::fputs(fmt::format("{}{}\n", level, text).c_str(), stderr);
}

}  // namespace

void Info(std::string_view text) {
    Write("", text);
}
void Warning(std::string_view text) {
    warnings.fetch_add(1, std::memory_order_relaxed);
    Write("warning: ", text);
}
void Error(std::string_view text) {
    errors.fetch_add(1, std::memory_order_relaxed);
    Write("error: ", text);
}

std::size_t WarningCount() {
    return warnings.load(std::memory_order_relaxed);
}
std::size_t ErrorCount() {
    return errors.load(std::memory_order_relaxed);
}

}  // namespace Engine::Log
