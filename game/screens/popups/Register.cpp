/*
 * Adds the popup controllers, and the two configurations that go with P404 and P406, to the
 * engine's type registry in one call.
 */
#include "game/screens/popups/Register.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/Toggle.h"
#include "engine/content/Template.h"
#include "engine/content/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "game/screens/popups/MessagePopups.h"
#include "game/screens/popups/P001_SettingsWindowViewController.h"
#include "game/screens/popups/P406_ErrorWindowViewController.h"

namespace QOR::ZEPHON {

// Fills the caller's registry in place. The classes are named by hand, so a new popup class has to
// be added to one of these lists for this call to register it.
void RegisterPopupClasses(Engine::TypeRegistry& types) {
    using namespace UI::Windows;
    types.Add<P001_SettingsWindowViewController>();
    types.Add<MessagePopupWindowViewController, P400_ErrorWindowViewController, P401_ErrorWindowViewController,
              P402_ErrorWindowViewController, P403_ErrorWindowViewController, P404_PurchaseWindowViewConfiguration,
              P404_PurchaseWindowViewController, P100_RateUsWindowViewController, AppExitWindowViewController>();
    types.Add<P406_ErrorWindowViewConfiguration, P406_ErrorWindowViewController>();
}

}  // namespace QOR::ZEPHON
