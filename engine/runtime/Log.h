#pragma once

#include <cstddef>
#include <string_view>

/// The engine's console: one line on standard error per call, from any thread.
namespace Engine::Log {

void Info(std::string_view text);
void Warning(std::string_view text);
/// Something outside the program went wrong, and was handled. For a fault in the game itself see `ReportError`.
void Error(std::string_view text);

/// How many warnings and errors have been written since the program started.
std::size_t WarningCount();
std::size_t ErrorCount();

}  // namespace Engine::Log
