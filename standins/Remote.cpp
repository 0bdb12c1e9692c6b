#include "standins/Remote.h"

#include "engine/platform/Device.h"
#include "engine/runtime/Service.h"

namespace Standins {
namespace {

constexpr double LATENCY_SECONDS = 0.1;

// The function is taken by value so that it lives in the coroutine during the wait; a reference
// could outlast the caller's object.
Engine::Task Answer(std::function<void()> answer) {
    co_await Engine::WaitRealSeconds{LATENCY_SECONDS};
    answer();
}

}  // namespace

bool IsOnline() {
    return Engine::Service<Engine::Device>().IsInternetReachable;
}

Engine::TaskHandle Later(Engine::Component& standin, std::function<void()> answer) {
    return standin.StartTask(Answer(std::move(answer)));
}

}  // namespace Standins
