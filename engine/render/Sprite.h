#pragma once

#include "engine/math/Bounds.h"
#include "engine/render/Texture.h"

namespace Engine {

/// A part of a texture. The bake packs drawings into sprites such as `ui/icons#gold`; `{texture: path}` makes one of a
/// whole picture.
class Sprite : public Asset {
public:
    std::shared_ptr<Texture> texture;
    Vec2 uvMin{0.f}, uvMax{1.f};  ///< From the top left.
    Vec2 size;                    ///< In pixels; worked out on loading.
    float border = 0.f;           ///< Pixels at each edge that the canvas does not stretch.

    Rect Uv() const { return Rect::Between(uvMin, uvMax); }

    void HandleLoaded() override {
        if (!texture)
            throw std::invalid_argument("a sprite needs a texture");
        size = (uvMax - uvMin) * Vec2{texture->Size()};
    }

    ENGINE_CLASS(Sprite, Asset, texture, uvMin, uvMax, border)
};

}  // namespace Engine
