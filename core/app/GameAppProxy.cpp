/*
 * On creation, relays a valid application's events through the proxy, or else loads the scene in
 * Level2LoadApp unless it is -1.
 */
#include "core/app/GameAppProxy.h"

#include "engine/runtime/Scenes.h"

namespace RozuVeviviv {

void GameAppProxy::HandleCreated() {
    const auto app = GameApp::ValidInstance();
    if (!app) {
        if (Level2LoadApp != -1)
            Engine::Service<Engine::Scenes>().Load(Level2LoadApp);
        return;
    }
    RelayAll<GameAppEvents>(*app, *this);
    Level2LoadApp = -1;
}

}  // namespace RozuVeviviv
