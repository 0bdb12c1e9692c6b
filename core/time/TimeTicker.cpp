/*
 * Calls a list of receivers at a fixed interval from one endless task, started on the host
 * component by the constructor. A reference that has become null is left out of the count and
 * dropped at the next tick.
 */
#include "core/time/TimeTicker.h"

#include "core/util/Waits.h"

namespace RozuVeviviv {

// The list is declared before the task handle, so it exists before the task can touch it.
TimeTicker::TimeTicker(Engine::Component& host, bool isRealtime, float tickDelay)
    : m_routine(host.StartTask(Run(isRealtime, tickDelay))) {}

bool TimeTicker::AddNotifier(const Engine::Ref<ITimeTickNotifier>& notifier) {
    if (std::ranges::count(m_notifiers, notifier.Get(), &Engine::Ref<ITimeTickNotifier>::Get) > 0)
        return false;
    m_notifiers.push_back(notifier);
    return true;
}

bool TimeTicker::RemoveNotifier(const ITimeTickNotifier* notifier) {
    return std::erase_if(m_notifiers, [notifier](const auto& held) { return held == notifier; }) > 0;
}

int TimeTicker::Count() const {
    return static_cast<int>(std::ranges::count_if(m_notifiers, &Engine::Ref<ITimeTickNotifier>::Get));
}

void TimeTicker::Tick(float elapsedTime) {
    std::erase_if(m_notifiers, [](const auto& notifier) { return !notifier; });
    // One receiver's error must not silence the others for the rest of the run.
    for (const auto& notifier : std::vector(m_notifiers))
        if (notifier)
            Engine::Guarded(nullptr, [&] { notifier->Tick(elapsedTime); });
}

Engine::Task TimeTicker::Run(bool isRealtime, float tickDelay) {
    while (true) {
        if (isRealtime)
            co_await Wait4SecondsRealtime{tickDelay};
        else
            co_await Engine::WaitSeconds{tickDelay};
        Tick(tickDelay);
    }
}

}  // namespace RozuVeviviv
