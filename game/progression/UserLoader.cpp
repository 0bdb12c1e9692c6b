#include "game/progression/UserLoader.h"

#include "core/app/GameApp.h"
#include "core/users/UserManager.h"

namespace QOR::ZEPHON {

void UserLoader::HandleEnabled() {
    const auto app = RozuVeviviv::GameApp::ValidInstance();
    if (!app)
        return;
    app->OnGameNewEvent.AddUniqueListener(this, &UserLoader::OnGameNewEventHandler);
    app->OnGameLoadedEvent.AddUniqueListener(this, &UserLoader::OnGameLoadedEventHandler);
    // A game that is there already counts as loaded.
    if (RozuVeviviv::CurrentUser())
        OnGameNewEventHandler();
}

void UserLoader::HandleDisabled() {
    if (const auto app = RozuVeviviv::GameApp::ValidInstance()) {
        app->OnGameNewEvent.RemoveListeners(this);
        app->OnGameLoadedEvent.RemoveListeners(this);
    }
}

void UserLoader::OnGameNewEventHandler() {
    OnUserDataReadyEvent.Raise();
}

void UserLoader::OnGameLoadedEventHandler(bool success) {
    if (success)
        OnGameNewEventHandler();
}

}  // namespace QOR::ZEPHON
