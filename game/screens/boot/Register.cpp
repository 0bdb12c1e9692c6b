/*
 * Adds the window and component classes of the splash, home, loading and zone screens to the type
 * registry that the caller passes in. One function does it in three Add calls, and it keeps no
 * state of its own.
 */
#include "game/screens/boot/Register.h"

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
#include "game/driving/graphics/SubstanceLoader.h"
#include "game/driving/zones/LoadingWindowViewConfiguration.h"
#include "game/progression/UserLoader.h"
#include "game/screens/boot/BootWindows.h"
#include "game/screens/boot/LoadingWindowViewController.h"
#include "game/screens/boot/ZoneWindows.h"

namespace QOR::ZEPHON {

void RegisterBootScreenClasses(Engine::TypeRegistry& types) {
    using namespace UI;
    types.Add<Windows::SplashWindowViewController, Windows::M001_WelcomeWindowViewController,
              Windows::M100_HomeWindowViewController, Windows::LoadingWindowViewController>();
    // These live in UI::Components, beside the windows' namespace.
    types.Add<Components::AutoLoadWindow, Components::ButtonEnableOnAppReady, Components::TitledEntryPointOffer,
              Components::FreeGiftEntryPointOffer, Components::FreeRoamEntryPointOffer, Components::QORProgress>();
    // The two components here come from the nested UI::Windows::Components, a different namespace
    // from the UI::Components used above, so the longer qualification is needed.
    types.Add<Windows::M400_GamePlayWindowViewController, Windows::M401_GamePlayWindowViewController,
              Windows::Components::ZoneLoaderButton, Windows::Components::LoadingLevelLink>();
}

}  // namespace QOR::ZEPHON
