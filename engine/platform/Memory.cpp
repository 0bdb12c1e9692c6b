#include "engine/platform/Memory.h"

#include <malloc.h>

namespace Engine {

void GiveBackFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace Engine
