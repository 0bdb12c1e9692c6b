/*
 * Both game events lead to one handler, which checks the user against the tweaks and the two
 * catalogues, requests a save if that check returns true, then raises the ready event. Listeners
 * are held only while the component is enabled.
 */
#include "game/progression/UserLoader.h"

#include "core/app/GameApp.h"
#include "game/progression/balance/ZEPHONTweaksData.h"
#include "game/progression/save/ZEPHONUser.h"

namespace QOR::ZEPHON {

using namespace RozuVeviviv;

void UserLoader::HandleEnabled() {
    const auto app = GameApp::ValidInstance();
    if (!app)
        return;
    app->OnGameNewEvent.AddUniqueListener(this, &UserLoader::OnGameNewEventHandler);
    app->OnGameLoadedEvent.AddUniqueListener(this, &UserLoader::OnGameLoadedEventHandler);
    // A screen shown again after the game began would otherwise wait for good.
    if (CurrentUser())
        OnGameNewEventHandler();
}

void UserLoader::HandleDisabled() {
    if (const auto app = GameApp::ValidInstance()) {
        app->OnGameNewEvent.RemoveListeners(this);
        app->OnGameLoadedEvent.RemoveListeners(this);
    }
}

// Ready is raised even when there is no user or nothing to save, and again on each later run.
void UserLoader::OnGameNewEventHandler() {
    const auto tweaks = ZEPHONTweaksData::Current();
    if (const auto user = CurrentUser<ZEPHONUser>();
        user && user->CheckGameValues(tweaks.get(), Cars.get(), CarColors.get()))
        RozuVeviviv::RequestSaveGame();
    OnUserDataReadyEvent.Raise();
}

void UserLoader::OnGameLoadedEventHandler(bool loaded) {
    // A failed load raises nothing.
    if (loaded)
        OnGameNewEventHandler();
}

}  // namespace QOR::ZEPHON
