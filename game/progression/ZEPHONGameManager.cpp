#include "game/progression/ZEPHONGameManager.h"

namespace QOR::ZEPHON {

using namespace RozuVeviviv;

void ZEPHONGameManager::Initialize(GameApp&) {
    OnTweaksLoadedEventHandler();
}

void ZEPHONGameManager::Terminate(GameApp&) {}

void ZEPHONGameManager::OnTweaksLoadedEventHandler() {
    if (const auto app = GameApp::ValidInstance()) {
        if (app->CanLoadGame())
            app->RequestLoadGame();
        else
            app->RequestNewGame();
    }
}

}  // namespace QOR::ZEPHON
