#pragma once

#include "engine/runtime/Component.h"

namespace QOR::ZEPHON {

/// On the first screen: once a game has been started or loaded, tells the screen that the player's data is ready.
class UserLoader : public Engine::Component {
public:
    Engine::Event<> OnUserDataReadyEvent;

    void HandleEnabled() override;
    void HandleDisabled() override;
    void OnGameNewEventHandler();
    void OnGameLoadedEventHandler(bool success);

    ENGINE_CLASS(UserLoader, Engine::Component, OnUserDataReadyEvent)
};

}  // namespace QOR::ZEPHON
