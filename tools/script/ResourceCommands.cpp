#include "tools/script/Player.h"
#include "tools/script/RegisterCommands.h"

#include "core/app/GameApp.h"
#include "engine/runtime/Component.h"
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
    const double bytes = double(heap.uordblks + heap.hblkhd);
#endif
    return bytes / (1024. * 1024.);
}

double ResidentMegabytes() {
    std::ifstream statm{"/proc/self/statm"};
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024. * 1024.);
}

/// Adds up the listeners of each event that `ENGINE_RECORD` lists.
struct ListenerCounter {
    const RozuVeviviv::GameAppEvents& events;
    std::size_t count = 0;

    template <class Member>
    void Bind(const char*, Member RozuVeviviv::GameAppEvents::* member) {
        if constexpr (std::is_base_of_v<Engine::EventBase, Member>)
            count += (events.*member).ListenerCount();
    }
};

/// Those who listen to what outlives every screen: the application's events and the wallet's. A screen that
/// forgets to stop listening leaves its listener here.
std::size_t LongLivedListeners() {
    std::size_t count = 0;
    if (const auto app = RozuVeviviv::GameApp::ValidInstance()) {
        ListenerCounter counter{*app};
        RozuVeviviv::GameAppEvents::Describe(counter);
        count += counter.count;
    }
    if (const auto wallet = RozuVeviviv::CurrentWallet())
        count += wallet->OnCurrencyChangeEvent.ListenerCount() + wallet->OnShortOnCurrencyEvent.ListenerCount();
    return count;
}

}  // namespace

void AddResourceCommands(Player& player) {
    player.AddObserver([](Json& state) {
        state["resources"] = {
            {"memory", ResidentMegabytes()},
            {"heap", HeapMegabytes()},
            {"components", Engine::FindAll<Engine::Component>(Engine::Inactive::Include).size()},
            {"tasks", Engine::Runtime::Current().Tasks().Count()},
            {"listeners", LongLivedListeners()},
        };
    });
}

}  // namespace Script
