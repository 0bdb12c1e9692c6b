/*
 * Adds a `resources` entry to the state with memory in megabytes and counts of live engine things,
 * measured afresh whenever the state is asked for.
 */
#include "tools/script/Player.h"
#include "tools/script/RegisterCommands.h"

#include "engine/runtime/Component.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/TaskScheduler.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <malloc.h>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZEPHON_ADDRESS_SANITIZER 1
#include <sanitizer/allocator_interface.h>
#endif
#endif

namespace Script {
namespace {

using Json = nlohmann::json;

/// What the program has allocated and not freed. A sanitizer holds freed blocks back for a while, which it leaves out.
double HeapMegabytes() {
#if ZEPHON_ADDRESS_SANITIZER
    const double bytes = double(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks are mapped outside the arenas and counted apart, so both fields are needed for
    // the total.
    const double bytes = double(heap.uordblks + heap.hblkhd);
#endif
    return bytes / (1024. * 1024.);
}

// The second field of statm is the resident size in pages: 25600 pages of 4096 bytes give 100. If
// the file cannot be read, the result is 0.
double ResidentMegabytes() {
    std::ifstream statm{"/proc/self/statm"};
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024. * 1024.);
}

}  // namespace

void AddResourceCommands(Player& player) {
    player.AddObserver([](Json& state) {
        state["resources"] = {
            {"memory", ResidentMegabytes()},
            {"heap", HeapMegabytes()},
            {"objects", Engine::Object::LiveCount()},
            {"components", Engine::FindAll<Engine::Component>(Engine::Inactive::Include).size()},
            {"tasks", Engine::Runtime::Current().Tasks().Count()},
            {"listeners", Engine::EventBase::HeldListenerCount()},
        };
    });
}

}  // namespace Script
