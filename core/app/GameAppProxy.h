#pragma once

#include "core/app/GameApp.h"

namespace RozuVeviviv {

/// Repeats the application's events in another scene, so that content there can be wired to them. In a scene that
/// was opened without the application, it loads the one that has it.
class GameAppProxy : public Engine::Component, public GameAppEvents {
public:
    int Level2LoadApp = -1;  ///< The scene that holds the application; -1 for none.

    void HandleCreated() override;

    ENGINE_CLASS_WITH_EVENTS(GameAppProxy, Engine::Component, GameAppEvents, Level2LoadApp)
};

}  // namespace RozuVeviviv
