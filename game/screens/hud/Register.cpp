/*
 * Adds the classes of the HUD window, its toasts, the pause popup and the pause's stat item to the
 * type registry it is handed. The classes are named as template arguments, with their headers
 * included above, and nothing is kept between calls.
 */
#include "game/screens/hud/Register.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/Toggle.h"
#include "engine/content/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/content/TypeRegistry.h"
#include "game/driving/car/VCT_Dashboard.h"
#include "game/driving/effects/Qor_Tween.h"
#include "game/screens/hud/G000_HUDWindowViewController.h"
#include "game/screens/hud/G001_PauseWindowViewController.h"
#include "game/screens/hud/PauseUpgradeStatItem.h"

namespace QOR::ZEPHON {

void RegisterHudScreenClasses(Engine::TypeRegistry& types) {
    using namespace UI::Windows;
    types.Add<G000_HUDWindowViewController, Components::CarClassWarningToast, Components::Go2GarageToast>();
    // The popup's configuration is an ENGINE_CLASS of its own, so it is listed beside its
    // controller.
    types.Add<G001_PauseWindowViewConfiguration, G001_PauseWindowViewController, UI::Components::HoldEvents>();
    types.Add<UI::Widgets::PauseUpgradeStatItem>();
}

}  // namespace QOR::ZEPHON
