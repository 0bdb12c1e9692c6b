#pragma once

#include "engine/render/Bitmap.h"

/// The screen as the game knows it, which on a desktop is its window. Positions are pixels from the bottom left.
namespace Engine::Screen {

PixelSize Size();
inline int Width() {
    return Size().x;
}
inline int Height() {
    return Size().y;
}
float DotsPerInch();

/// The size at which the scene is drawn before it is stretched over the screen. The interface always has the screen's
/// own. When the window is resized, the ratio of the two is kept.
PixelSize Resolution();
void SetResolution(PixelSize resolution);

/// From the position in a mouse event.
Vec2 FromWindow(float x, float y);

}  // namespace Engine::Screen
