#pragma once

#include "engine/runtime/Clock.h"
#include "standins/time/LoopbackHttpServer.h"

#include <atomic>
#include <chrono>
#include <memory>

namespace Standins {

/// Stands in for a time server, so that the game needs no other machine: answers every request with the date of the
/// given clock, or that far behind it, as a server whose clock is late.
class LocalTimeService : public LoopbackHttpServer {
public:
    explicit LocalTimeService(std::shared_ptr<const Engine::Clock> clock)
        : LocalTimeService(std::move(clock), std::make_shared<std::atomic<std::int64_t>>(0)) {}

    /// From the next answer on.
    void SetLag(std::chrono::seconds lag) { m_lag->store(lag.count()); }

private:
    LocalTimeService(std::shared_ptr<const Engine::Clock> clock, std::shared_ptr<std::atomic<std::int64_t>> lag);

    std::shared_ptr<std::atomic<std::int64_t>> m_lag;  ///< Seconds; shared with the answering thread.
};

}  // namespace Standins
