#pragma once

#include "engine/runtime/Component.h"
#include "game/progression/cars/CarColor.h"
#include "game/progression/cars/CarInfo.h"

namespace QOR::ZEPHON {

/// On the first screen: once a game has been started or loaded, brings the saved cars in line with the catalogues,
/// saves if that changed anything, and tells the screen that the player's data is ready.
class UserLoader : public Engine::Component {
public:
    std::shared_ptr<AvailableCars> Cars;
    std::shared_ptr<AvailableCarColors> CarColors;
    Engine::Event<> OnUserDataReadyEvent;

    void HandleEnabled() override;
    void HandleDisabled() override;
    void OnGameNewEventHandler();
    void OnGameLoadedEventHandler(bool loaded);

    ENGINE_CLASS(UserLoader, Engine::Component, Cars, CarColors, OnUserDataReadyEvent)
};

}  // namespace QOR::ZEPHON
