#pragma once

namespace Engine {
class Content;
}

namespace Bake {

class MemorySource;

/// What the reward and store configurations must hold for the game to work, looked at once everything is loaded: one
/// box counts down at a time, the player holds as many boxes as the inventory has slots, and the starter bundle is
/// bought once. Throws on the first fault, naming the file and, where it can, the line.
void CheckRewardsAndStore(Engine::Content& content, const MemorySource& baked);

}  // namespace Bake
