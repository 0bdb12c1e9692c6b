#pragma once

#include "app/Options.h"
#include "engine/runtime/Runtime.h"

namespace Engine {
class TypeRegistry;
}

namespace App {

/// Every class of every layer.
std::shared_ptr<Engine::TypeRegistry> AllClasses();

/// Gives the running game's time add-on its servers: each an HTTP address or an SNTP host. Without any, it starts the
/// local time service and names that.
void ChooseTimeServers(const std::vector<std::string>& servers);

/// One run of the game, with everything plugged together. Whoever makes it runs its frames: the game on the device's
/// clock, the script player and the tests on a virtual one. Destroying it quits the game in the normal way.
class Application {
public:
    /// The boot scene is loaded at the end of the first frame. Throws, with a line fit to show, when the game cannot
    /// start.
    Application(const Options& options, std::shared_ptr<Engine::Clock> clock);

    Engine::Runtime& GetRuntime() { return m_runtime; }

private:
    Engine::Runtime m_runtime;
};

}  // namespace App
