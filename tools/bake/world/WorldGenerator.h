#pragma once

namespace Bake {

class Job;

/// Bakes the island that content/world/island.yaml describes into content/world/baked: models, pictures, the
/// traffic's network, and the documents that the world's scenes start from. docs/world.md has the whole picture.
void GenerateWorld(Job& job);

}  // namespace Bake
