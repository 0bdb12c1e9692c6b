#include "standins/time/LocalTimeService.h"

#include <fmt/chrono.h>

namespace Standins {

LocalTimeService::LocalTimeService(std::shared_ptr<const Engine::Clock> clock)
    : LoopbackHttpServer([clock = std::move(clock)](const std::string&) {
          // A date that the user moved on the device does not reach a server elsewhere, and does not reach this one.
          const std::tm now = fmt::gmtime(std::chrono::system_clock::to_time_t(clock->TrueUtcNow()));
          return fmt::format("HTTP/1.1 204 No Content\r\nDate: {:%a, %d %b %Y %H:%M:%S} GMT\r\n"
                             "Connection: close\r\n\r\n",
                             now);
      }) {}

}  // namespace Standins
