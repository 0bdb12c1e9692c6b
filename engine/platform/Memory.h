#pragma once

namespace Engine {

/// Hands the pages of freed memory back to the system. Big blocks that were freed stay with the process otherwise, for
/// the allocator to hand out again, and count as resident.
void GiveBackFreedMemory();

}  // namespace Engine
