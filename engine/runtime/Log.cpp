#include "engine/runtime/Log.h"

#include <fmt/format.h>

#include <cstdio>

namespace Engine::Log {
namespace {

// One call per line keeps the lines of different threads apart, and unlike fmt::print it never throws.
void Write(std::string_view level, std::string_view text) {
    std::fputs(fmt::format("{}{}\n", level, text).c_str(), stderr);
}

}  // namespace

void Info(std::string_view text) {
    Write("", text);
}
void Warning(std::string_view text) {
    Write("warning: ", text);
}
void Error(std::string_view text) {
    Write("error: ", text);
}

}  // namespace Engine::Log
