#pragma once

#include "engine/runtime/Clock.h"
#include "standins/time/LoopbackHttpServer.h"

namespace Standins {

/// Stands in for a time server, so that the game needs no other machine: answers every request with the true date of
/// the given clock, as a server elsewhere would, whatever the user did to the device's date.
class LocalTimeService : public LoopbackHttpServer {
public:
    explicit LocalTimeService(std::shared_ptr<const Engine::Clock> clock);
};

}  // namespace Standins
