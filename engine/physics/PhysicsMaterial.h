#pragma once

#include "engine/content/Asset.h"

namespace Engine {

/// What a collider's surface is made of. The game also tells surfaces apart by comparing these assets.
class PhysicsMaterial : public Asset {
public:
    float friction = 0.6f;   ///< Two surfaces rub with the geometric mean of theirs. Tyres have their own curves.
    float bounciness = 0.f;  ///< 0..1. The higher of the two counts.

    ENGINE_CLASS(PhysicsMaterial, Asset, friction, bounciness)
};

}  // namespace Engine
