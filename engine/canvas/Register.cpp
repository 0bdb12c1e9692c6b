/*
 * Adds the canvas's layout components, its widgets and controls, and its font, text settings and
 * input map types to a registry that the caller owns, in three calls grouped by kind.
 */
#include "engine/canvas/Register.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Toggle.h"
#include "engine/canvas/input/KeyFingers.h"
#include "engine/canvas/layout/Layouts.h"
#include "engine/canvas/text/Font.h"
#include "engine/content/TypeRegistry.h"
#include "engine/render/Camera.h"

namespace Engine {

void RegisterCanvasClasses(TypeRegistry& types) {
    types.Add<Canvas, RectTransform, CanvasGroup, Mask, Row, Column, Grid>();
    types.Add<Image, RawImage, Text, Button, Toggle, ToggleGroup, Slider, Scrollbar, ScrollView, InputField>();
    types.Add<Font, TextSettings, InputMap>();
}

}  // namespace Engine
