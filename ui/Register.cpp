/*
 * Hands the interface's configuration, window, input, notification and widget classes to the type
 * registry it is given, and keeps no state of its own.
 */
#include "ui/Register.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/content/Template.h"
#include "engine/content/TypeRegistry.h"
#include "ui/UIBackendAddon.h"
#include "ui/input/TriggerPopupWindowNavigation.h"
#include "ui/input/UIButtonPress.h"
#include "ui/notifications/NotificationManager.h"
#include "ui/widgets/WindowUtilities.h"
#include "ui/windows/WindowAnimator.h"
#include "ui/windows/WindowViewController.h"

namespace RozuVeviviv {

void RegisterUiClasses(Engine::TypeRegistry& types) {
    // UIAddonUserData is also registered with PlugableUserData, by the constructor of
    // UIBackendAddon, which is a separate step.
    types.Add<UIBackendAddonConfig, UIBackendAddonProxy, UIAddonData, UIAddonUserData, NotificationData>();
    types.Add<WindowConfiguration, WindowViewConfiguration, PopupWindowViewConfiguration, WindowAnimator>();
    types.Add<NavigationWindowViewController, PopupWindowViewController, LoadingWindowViewController>();
    types.Add<PauseGameWindowAction, UnPauseGameWindowAction>();
    // GUIInput is not in the list itself; classes such as InputEventAction, which run its
    // handlers, are. A class named here must be declared by the headers above, directly or through
    // another.
    types.Add<InputEventAction, InputBackEvent, InputBackNavigation, InputWindowNavigation, AndroidPhysicalBack>();
    types.Add<MultitouchRestriction, PopUpOpenRestriction, InputLockByAnimatorEvents>();
    types.Add<TriggerPopupWindowNavigation, UIButtonPress>();
    types.Add<LocalizableText, AutoScrollList, BlurImage, HideLoadingWindow, ShowBuildVersion>();
}

}  // namespace RozuVeviviv
