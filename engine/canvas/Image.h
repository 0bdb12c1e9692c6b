#pragma once

#include "engine/canvas/Widget.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace Engine {

/// How a picture goes into a rectangle of other proportions.
enum class Fit { Contain, Cover, Stretch };

/// Draws a sprite in its `color`, or, without one, a rounded rectangle that is sharp at any size.
class Image : public Graphic {
public:
    enum class Side { Bottom, Top, Left, Right };
    /// From the left, from the bottom, or clockwise from the top.
    enum class FillMethod { Horizontal, Vertical, Radial };

    std::shared_ptr<Sprite> sprite;
    Fit fit = Fit::Contain;  ///< A sprite with a border is cut into nine and stretched instead.
    float radius = 0.f;      ///< Of the corners; at most half the shorter side.
    Color shade;             ///< Multiplies `color` more and more towards `shadeSide`.
    Side shadeSide = Side::Bottom;
    float border = 0.f;  ///< The width of a line inside the edge. Not for sprites.
    Color borderColor;
    float shadow = 0.f;  ///< How far a soft shadow reaches beyond the edge.
    Color shadowColor{0.f, 0.f, 0.f, 0.45f};
    float fillAmount = 1.f;  ///< How much is shown, in 0..1.
    FillMethod fillMethod = FillMethod::Horizontal;

    void Paint(Brush& brush) override;

    ENGINE_CLASS(Image, Graphic, sprite, fit, radius, shade, shadeSide, border, borderColor, shadow, shadowColor,
                 fillAmount, fillMethod)
};

/// Draws a texture that is made while the game runs, such as a camera's. Without one it draws nothing.
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    Fit fit = Fit::Stretch;
    float radius = 0.f;

    void Paint(Brush& brush) override;

    ENGINE_CLASS(RawImage, Graphic, texture, fit, radius)
};

}  // namespace Engine
