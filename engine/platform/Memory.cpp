/*
 * Adjusts glibc's allocator for the whole process; with another C library each of these functions
 * does nothing.
 */
#include "engine/platform/Memory.h"

#include <malloc.h>

namespace Engine {

void GiveBackFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void ShareMemoryPools(int arenas) {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, arenas);
#else
    (void)arenas;
#endif
}

void MapLargeBlocksAlone(int bytes) {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, bytes);
#else
    (void)bytes;
#endif
}

}  // namespace Engine
