/*
 * Adds the classes behind the game's windows to the type registry, in two groups that follow their
 * namespaces. The canvas headers complete Button, Image and Text, which NavigationBar.h only
 * forward declares.
 */
#include "game/screens/windows/Register.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/Toggle.h"
#include "engine/content/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/content/TypeRegistry.h"
#include "game/screens/windows/NavigationBar.h"
#include "game/screens/windows/QORButton.h"
#include "game/screens/windows/ZEPHONMainCameraFinder.h"
#include "game/screens/windows/ZEPHONWindowViewController.h"

namespace QOR::ZEPHON {

void RegisterWindowBaseClasses(Engine::TypeRegistry& types) {
    using namespace UI;
    // The bar lives in Windows::Components, a different namespace from the UI::Components of the
    // next call, so its longer name is needed.
    types.Add<Windows::ZEPHONWindowViewConfiguration, Windows::ZEPHONNavigationWindowViewController,
              Windows::ZEPHONPopupWindowViewController, Windows::Components::NavigationBar>();
    types.Add<Components::QORButton, Components::ZEPHONMainCameraFinder, Components::GameCanvasReferences,
              Components::TopBar>();
}

}  // namespace QOR::ZEPHON
