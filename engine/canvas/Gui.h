#pragma once

#include "engine/math/Bounds.h"

#include <string>

/// Immediate-mode controls for development panels. Each is on the screen, in front of everything, for the frames in
/// which an update asks for it. Rectangles are screen pixels from the top left.
namespace Engine::Gui {

void Label(const Rect& area, std::string text);
/// True in the frame in which it is clicked.
bool Button(const Rect& area, std::string text);

}  // namespace Engine::Gui
