#pragma once

#include "engine/platform/TimeSpan.h"

#include <string>

namespace RozuVeviviv::TimeUtils {

/// A countdown: "59 M 05 S", "2 H" or "2 H 05 M" in the short format, "26:03:04" in the long one.
std::string GetDisplayTime(Engine::TimeSpan time, bool shortFormat);

}  // namespace RozuVeviviv::TimeUtils
