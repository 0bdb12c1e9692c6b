#pragma once

namespace Engine {

/// Hands the pages of freed memory back to the system. Big blocks that were freed stay with the process otherwise, for
/// the allocator to hand out again, and count as resident.
void GiveBackFreedMemory();

/// Has the threads share at most `arenas` pools of memory from then on. Each thread that allocates gets a pool of its
/// own otherwise (up to eight for each core), and each keeps what was freed in it, so that the driver's threads, the
/// sound's and the loaders' hold memory that the others cannot use. Call it before the threads start.
void ShareMemoryPools(int arenas);

}  // namespace Engine
