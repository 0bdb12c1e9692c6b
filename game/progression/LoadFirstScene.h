#pragma once

#include "engine/runtime/Component.h"

namespace QOR::ZEPHON {

/// Goes back to the very start: the scene that boots the game.
class LoadFirstScene : public Engine::Component {
public:
    void LoadScene0();

    ENGINE_CLASS(LoadFirstScene, Engine::Component, LoadScene0)
};

}  // namespace QOR::ZEPHON
