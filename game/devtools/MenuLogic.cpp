/*
 * Runs the save-test menu in step with the application. Both buttons start disabled, and the ready
 * event enables them as far as the application allows. A click merely sends a request; the panels
 * change when the new-game or game-loaded event arrives.
 */
#include "game/devtools/MenuLogic.h"

#include "core/app/GameApp.h"
#include "engine/runtime/SceneObject.h"

namespace Brixtor::Testing::SaveGame::UI {

using RozuVeviviv::GameApp;

void MenuLogic::HandleEnabled() {
    for (const auto& button : {CreateButton, LoadButton})
        if (button)
            button->SetInteractable(false);
}

void MenuLogic::OnAppReadyEventHandler() {
    const auto app = GameApp::ValidInstance();
    if (!app)
        return;
    if (CreateButton)
        CreateButton->SetInteractable(true);
    // Creating needs just a ready application, but loading also depends on `CanLoadGame`.
    if (LoadButton)
        LoadButton->SetInteractable(app->CanLoadGame());
}

void MenuLogic::CreateClick() {
    if (const auto app = GameApp::ValidInstance())
        app->RequestNewGame();
}

void MenuLogic::LoadClick() {
    if (const auto app = GameApp::ValidInstance())
        app->RequestLoadGame();
}

void MenuLogic::OnLoadOrNewEvent() {
    GetSceneObject().SetActive(false);
    // Without a next panel the menu is still hidden.
    if (NextWindow)
        NextWindow->GetSceneObject().SetActive(true);
}

}  // namespace Brixtor::Testing::SaveGame::UI
