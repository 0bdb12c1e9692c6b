/*
 * Hands the window controllers and widget components of the challenge screens to the type registry
 * that the caller passes in.
 */
#include "game/screens/challenges/Register.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/content/Template.h"
#include "engine/content/TypeRegistry.h"
#include "engine/render/Material.h"
#include "game/driving/car/VCT_Dashboard.h"
#include "game/driving/effects/Qor_Tween.h"
#include "game/driving/minimap/ZEPHON_Compass.h"
#include "game/progression/cars/CarClass.h"
#include "game/screens/challenges/ChallengePopupController.h"
#include "game/screens/challenges/ChallengeRewardSlotController.h"
#include "game/screens/challenges/ChallengeToast.h"
#include "game/screens/challenges/G100_HUDWindowViewController.h"
#include "game/screens/challenges/G101_PauseWindowViewController.h"
#include "game/screens/challenges/ReadySetGoController.h"

namespace QOR::ZEPHON {

void RegisterChallengeScreenClasses(Engine::TypeRegistry& types) {
    using namespace UI::Components;
    // Both window controllers sit in `UI::Windows` and are spelled out, since the using-directive
    // above opens `UI::Components` alone. A new class of these screens has to join one of these
    // two lists to be registered here.
    types.Add<UI::Windows::G100_HUDWindowViewController, UI::Windows::G101_PauseWindowViewController>();
    types.Add<ChallengePopupController, ChallengeRewardSlotController, ChallengeToast, ReadySetGoController>();
}

}  // namespace QOR::ZEPHON
