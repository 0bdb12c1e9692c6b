#pragma once

namespace Engine {

/// Hands the pages of freed memory back to the system. Big blocks that were freed stay with the process otherwise, for
/// the allocator to hand out again, and count as resident.
void GiveBackFreedMemory();

/// Has the threads share at most `arenas` pools of memory from then on. Each thread that allocates gets a pool of its
/// own otherwise (up to eight for each core), and each keeps what was freed in it, so that the driver's threads, the
/// sound's and the loaders' hold memory that the others cannot use. Call it before the threads start.
void ShareMemoryPools(int arenas);

/// Gives each block of `bytes` or more a mapping of its own, which goes back to the system as soon as it is freed.
/// Without it the allocator raises that bound to the size of each big block freed, up to 32 MiB, so that a picture's
/// pixels, once let go of, stay in the pools, which the blocks that came after them keep from shrinking.
void MapLargeBlocksAlone(int bytes);

}  // namespace Engine
