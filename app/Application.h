#pragma once

#include "app/Options.h"
#include "engine/runtime/Runtime.h"

namespace Engine {
class TypeRegistry;
}

namespace App {

/// Every class of every layer.
std::shared_ptr<Engine::TypeRegistry> AllClasses();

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
