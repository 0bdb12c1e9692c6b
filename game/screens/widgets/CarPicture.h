#pragma once

#include "engine/canvas/Image.h"
#include "game/progression/GameEnums.h"

namespace QOR::ZEPHON {
class AvailableCarColors;
struct CarInfo;
}  // namespace QOR::ZEPHON

namespace QOR::ZEPHON::UI::Widgets {

/// Shows a car's picture in the colour it is painted: `picture` takes the picture, which is in the stock colour, and
/// `paint`, laid over it, the picture's paint tinted with `color`. The paint stays hidden for the stock colour, and
/// for a colour or a car that has no picture of its paint. Either image may be missing.
void ShowCarPicture(const CarInfo* car, CarColorType color, const AvailableCarColors* colors,
                    const Engine::Ref<Engine::Image>& picture, const Engine::Ref<Engine::Image>& paint);

}  // namespace QOR::ZEPHON::UI::Widgets
