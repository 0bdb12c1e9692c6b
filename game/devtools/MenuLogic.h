#pragma once

#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/runtime/Component.h"

/// A menu to try saving: it begins a new game or loads the saved one, then hands over to the next panel.
namespace Brixtor::Testing::SaveGame::UI {

class MenuLogic : public Engine::Component {
public:
    Engine::Ref<Engine::Button> CreateButton;
    Engine::Ref<Engine::Button> LoadButton;
    Engine::Ref<Engine::RectTransform> NextWindow;

    void HandleEnabled() override;

    void CreateClick();
    void LoadClick();
    /// For the application's ready event.
    void OnAppReadyEventHandler();
    /// For the application's new-game and game-loaded events.
    void OnLoadOrNewEvent();

    ENGINE_CLASS(MenuLogic, Engine::Component, CreateButton, LoadButton, NextWindow, CreateClick, LoadClick,
                 OnAppReadyEventHandler, OnLoadOrNewEvent)
};

}  // namespace Brixtor::Testing::SaveGame::UI

namespace Brixtor::Testing::Common {

/// Somewhere for a level loader's events to go while a scene is tried; it does nothing with them.
class Wait4LevelListener : public Engine::Component {
public:
    void OnDownloadProgressEvent(float) {}
    void OnDownloadFinishedEvent() {}
    void OnLoadProgressEvent(float) {}
    void OnLoadFinishedEvent() {}

    ENGINE_CLASS(Wait4LevelListener, Engine::Component, OnDownloadProgressEvent, OnDownloadFinishedEvent,
                 OnLoadProgressEvent, OnLoadFinishedEvent)
};

}  // namespace Brixtor::Testing::Common
