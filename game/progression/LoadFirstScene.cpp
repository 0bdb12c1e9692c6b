/*
 * Asks the engine's shared scene service to load scene 0.
 */
#include "game/progression/LoadFirstScene.h"

#include "engine/runtime/Scenes.h"

namespace QOR::ZEPHON {

void LoadFirstScene::LoadScene0() {
    Engine::Service<Engine::Scenes>().Load(0);
}

}  // namespace QOR::ZEPHON
