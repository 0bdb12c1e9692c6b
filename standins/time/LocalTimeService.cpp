#include "standins/time/LocalTimeService.h"

#include <fmt/chrono.h>

namespace Standins {

LocalTimeService::LocalTimeService(std::shared_ptr<const Engine::Clock> clock,
                                   std::shared_ptr<std::atomic<std::int64_t>> lag)
    : LoopbackHttpServer([clock = std::move(clock), lag](const std::string&) {
          const auto answer = clock->UtcNow() - std::chrono::seconds{lag->load()};
          const std::tm now = fmt::gmtime(std::chrono::system_clock::to_time_t(answer));
          return fmt::format("HTTP/1.1 204 No Content\r\nDate: {:%a, %d %b %Y %H:%M:%S} GMT\r\n"
                             "Connection: close\r\n\r\n",
                             now);
      }),
      m_lag(std::move(lag)) {}

}  // namespace Standins
