#pragma once

#include "engine/content/Node.h"

namespace Bake {

/// Every value remembers `file` and its line. Bad syntax and duplicate keys are `ContentError`s.
Engine::Node ParseYaml(std::string_view text, std::string file);

}  // namespace Bake
