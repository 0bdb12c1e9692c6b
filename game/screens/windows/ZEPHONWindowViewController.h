#pragma once

#include "ui/windows/WindowViewController.h"

namespace Engine {
class Template;
}

namespace RozuVeviviv {
class TimeManagerBackendAddon;
class TimeManagerBackendAddonConfig;
}  // namespace RozuVeviviv

namespace QOR::ZEPHON::UI::Windows::Components {
class NavigationBar;
}

namespace QOR::ZEPHON::UI::Windows {

/// The parameters that any of the game's screens understands.
class ZEPHONWindowViewConfiguration : public RozuVeviviv::WindowViewConfiguration {
public:
    bool HideLoading = false;  ///< The screen takes the loading window away once it shows.

    ENGINE_CLASS(ZEPHONWindowViewConfiguration, WindowViewConfiguration, HideLoading)
};

/// What the game's two window bases add to the framework's: a navigation bar laid out for the window, and objects
/// that follow whether the internet can be reached.
class ZEPHONWindowParts {
public:
    Engine::Ref<Components::NavigationBar> NavigationBar;
    std::shared_ptr<Engine::Template> NavigationBarTemplate;
    RozuVeviviv::WindowCfgPtr WindowCfg;
    std::vector<Engine::Ref<Engine::SceneObject>> ActiveIfInternetGOs;
    std::vector<Engine::Ref<Engine::SceneObject>> ActiveIfNoInternetGOs;

    void ChangeInternetStatus(bool reachable);
    void OnReachableOnlineTimeEventHandler() { ChangeInternetStatus(true); }
    void OnNoReachableOnlineTimeEventHandler() { ChangeInternetStatus(false); }

protected:
    /// `required` says whether the window must have a bar. The bar's back input becomes the window's when it has none.
    void InitializeParts(Engine::Component& window, Engine::Ref<RozuVeviviv::GUIInputBack>& inputBack, bool required);
    void TerminateParts();

    Engine::Ref<RozuVeviviv::TimeManagerBackendAddon> m_theTimeAddon;
    RozuVeviviv::TimeManagerBackendAddonConfig* m_theTimeAddonCFG = nullptr;
    Engine::Component* m_listener = nullptr;
};

class ZEPHONNavigationWindowViewController : public RozuVeviviv::NavigationWindowViewController,
                                             public ZEPHONWindowParts {
public:
    void OnInitialize() override;
    void OnTerminate() override;

    ENGINE_CLASS(ZEPHONNavigationWindowViewController, NavigationWindowViewController, NavigationBarTemplate,
                 WindowCfg, ActiveIfInternetGOs, ActiveIfNoInternetGOs)
};

class ZEPHONPopupWindowViewController : public RozuVeviviv::PopupWindowViewController, public ZEPHONWindowParts {
public:
    void OnInitialize() override;
    void OnTerminate() override;

    ENGINE_CLASS(ZEPHONPopupWindowViewController, PopupWindowViewController, NavigationBarTemplate, WindowCfg,
                 ActiveIfInternetGOs, ActiveIfNoInternetGOs)
};

}  // namespace QOR::ZEPHON::UI::Windows
