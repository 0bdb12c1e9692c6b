/*
 * Layers a tinted paint image over a car's base picture, or hides that layer when the base picture
 * alone will do.
 */
#include "game/screens/widgets/CarPicture.h"

#include "game/progression/cars/CarColor.h"
#include "game/progression/cars/CarInfo.h"

namespace QOR::ZEPHON::UI::Widgets {

void ShowCarPicture(const CarInfo* car, CarColorType color, const AvailableCarColors* colors,
                    const Engine::Ref<Engine::Image>& picture, const Engine::Ref<Engine::Image>& paint) {
    if (picture)
        picture->sprite = car ? car->CarSprite : nullptr;
    if (!paint)
        return;
    const CarColor* entry = colors ? colors->GetCarColor4CarColor(color) : nullptr;
    // For a car whose StockColor is the requested colour this is false even if the palette has an
    // entry for it.
    const bool repainted = car && car->PaintSprite && entry && color != car->StockColor;
    if (repainted) {
        paint->sprite = car->PaintSprite;
        paint->color = entry->Color;
    }
    // Set in both cases, so an image reused for another car does not keep the former car's paint
    // on show.
    paint->GetSceneObject().SetActive(repainted);
}

}  // namespace QOR::ZEPHON::UI::Widgets
