#pragma once

#include "engine/runtime/Component.h"

#include <vector>

namespace RozuVeviviv {

/// Receives a call at a steady interval. See `TimeManagerBackendAddon::AddNotifier`.
class ITimeTickNotifier {
public:
    virtual ~ITimeTickNotifier() = default;

    /// `elapsedTime` is always the interval, not the time that was measured.
    virtual void Tick(float elapsedTime) = 0;
};

/// The receivers that share one interval and one clock, and the task that calls them.
class TimeTicker : public Engine::Tracked {
public:
    /// Starts ticking, as a task of `host`.
    TimeTicker(Engine::Component& host, bool isRealtime, float tickDelay);
    TimeTicker(const TimeTicker&) = delete;
    TimeTicker& operator=(const TimeTicker&) = delete;
    ~TimeTicker() { m_routine.Stop(); }

    bool AddNotifier(const Engine::Ref<ITimeTickNotifier>& notifier);
    bool RemoveNotifier(const ITimeTickNotifier* notifier);
    int Count() const;

    /// Receivers may add and remove receivers meanwhile, even the last one, which ends the ticker.
    void Tick(float elapsedTime);

private:
    Engine::Task Run(bool isRealtime, float tickDelay);

    std::vector<Engine::Ref<ITimeTickNotifier>> m_notifiers;
    Engine::TaskHandle m_routine;
};

}  // namespace RozuVeviviv
