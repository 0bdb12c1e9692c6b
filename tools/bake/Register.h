#pragma once

namespace Bake {

class Baker;

/// Adds the generators that the game's content uses, and the checks that it has to pass.
void RegisterGenerators(Baker& baker);

}  // namespace Bake
