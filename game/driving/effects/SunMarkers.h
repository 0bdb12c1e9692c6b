#pragma once

#include "engine/runtime/Component.h"

namespace QOR::ZEPHON {

/// Marks the scene's sun, which shines along its z axis.
class QORLightSourceFinder : public Engine::Component {
public:
    ENGINE_CLASS(QORLightSourceFinder, Engine::Component)
};

/// Marks the object that carries the sun's lens flare.
class QORLightFlareFinder : public Engine::Component {
public:
    ENGINE_CLASS(QORLightFlareFinder, Engine::Component)
};

}  // namespace QOR::ZEPHON
