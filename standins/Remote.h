#pragma once

#include "engine/runtime/Component.h"

/// What makes a stand-in behave like something at the other end of a network.
namespace Standins {

bool IsOnline();

/// Gives an answer a moment later, in real time and unless `standin` is gone by then.
Engine::TaskHandle Later(Engine::Component& standin, std::function<void()> answer);

}  // namespace Standins
