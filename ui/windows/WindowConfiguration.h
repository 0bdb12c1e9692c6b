#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/runtime/Event.h"
#include "ui/windows/WindowAction.h"

namespace RozuVeviviv {

class TranslationManager;
class WindowConfiguration;
class WindowViewConfiguration;

using WindowCfgPtr = std::shared_ptr<WindowConfiguration>;
using ViewCfgPtr = std::shared_ptr<WindowViewConfiguration>;

enum class WindowType { Navigation, Popup, Loading, Notification };
enum class WindowContext { None, Dialog_QuitApp };
enum class GUIAnimationContext { Entry, Loop, Exit, EntryReturning, ExitReturning, Alert, None };

/// What a busy window manager does with a request: drop it, or queue it.
enum class NavigationActionPriority { ExecuteIfReady, ExecuteWhenReady };

/// How a window animates in one context. The view's animator needs a state of the name `GetGUIAnimationName` gives,
/// whose clip calls `WindowAnimator.TweenEnded` when it is over.
struct GUIAnimation {
    GUIAnimationContext AnimationContext = GUIAnimationContext::Entry;
    std::shared_ptr<Engine::AnimationClip> Animation;  ///< Without it the context counts as not animated.
    float Duration = 0.f;  ///< Negative ends the entry as soon as its clip starts. Also scales the fade out of a loop.
    float Delay = 0.f;     ///< Game seconds.
    WindowCfgPtr WindowCfg;  ///< The window that is left or opened, for an entry that is only meant for that one.

    /// "Exit_M100_Home", or "Exit" for an entry that is meant for any window.
    std::string GetGUIAnimationName() const;

    ENGINE_RECORD(GUIAnimation, AnimationContext, Animation, Duration, Delay, WindowCfg)
};

/// One window of the application. The asset is the window's identity, and its name the window's.
class WindowConfiguration : public Engine::Asset {
public:
    RozuVeviviv::WindowType WindowType = WindowType::Navigation;
    std::string TemplatePath;  ///< By path, so that the template is only read when the window is loaded.
    int Level = 0;             ///< Going back leads to a connected window of this level or a lower one.
    bool CantGoBack = false;
    bool ClearHistory = false;
    bool WillHideAllWindows = false;
    bool WillHideAllPopups = false;
    bool ResetAtHide = false;     ///< Rebuilt from its template after each hide, where windows are pre-loaded.
    bool CanBeDismissed = false;  ///< Going back closes this popup.
    bool AllowMultiTouch = false;
    bool AllowNotifications = false;
    std::string EffectPath;  ///< The template of the camera that captures this popup's background; empty for none.

    std::vector<GUIAnimation> Animations;
    std::vector<WindowCfgPtr> Connections;  ///< The only navigation windows that this one leads to.
    std::vector<WindowCfgPtr> SpecificPreload;
    std::vector<WindowCfgPtr> SpecificUnload;
    std::vector<WindowCfgPtr> AllowedWindows;    ///< A popup opens only over these,
    std::vector<WindowCfgPtr> ForbiddenWindows;  ///< or never over these. With both lists it never opens.
    std::vector<std::shared_ptr<WindowAction>> OnForegroundActions;
    std::vector<std::shared_ptr<WindowAction>> OnBackgroundActions;

    ENGINE_CLASS(WindowConfiguration, Engine::Asset, WindowType, TemplatePath, Level, CantGoBack, ClearHistory,
                 WillHideAllWindows, WillHideAllPopups, ResetAtHide, CanBeDismissed, AllowMultiTouch,
                 AllowNotifications, EffectPath, Animations, Connections, SpecificPreload, SpecificUnload,
                 AllowedWindows, ForbiddenWindows, OnForegroundActions, OnBackgroundActions)
};

/// The parameters of one showing of a window: an asset, or an object that the caller makes and fills.
class WindowViewConfiguration : public Engine::Asset {
public:
    WindowContext Context = WindowContext::None;

    void DoTranslate(Engine::Ref<TranslationManager> translationMgr);

    ENGINE_CLASS(WindowViewConfiguration, Engine::Asset, Context)

protected:
    virtual void DoTranslateImpl() {}

    Engine::Ref<TranslationManager> m_translationMgr;
};

class PopupWindowViewConfiguration : public WindowViewConfiguration {
public:
    using ClosePoupEvent = Engine::Event<>;

    ClosePoupEvent OnClosePoupEvent;

    /// Asks whoever opened the popup with these parameters to close it.
    void ClosePopup() { OnClosePoupEvent.Raise(); }

    ENGINE_CLASS(PopupWindowViewConfiguration, WindowViewConfiguration, OnClosePoupEvent, ClosePopup)
};

}  // namespace RozuVeviviv
