/*
 * Gives navigation windows and popups their shared parts. Both controllers run the framework's
 * initialisation first, then InitializeParts, which makes the navigation bar and subscribes to the
 * time add-on's reachability events. Those events switch the two lists of objects until
 * TerminateParts removes the listeners and destroys the bar.
 */
#include "game/screens/windows/ZEPHONWindowViewController.h"

#include "core/app/GameApp.h"
#include "core/time/TimeManagerBackendAddon.h"
#include "engine/content/Template.h"
#include "game/screens/windows/NavigationBar.h"

#include <stdexcept>

namespace QOR::ZEPHON::UI::Windows {

using namespace RozuVeviviv;

void ZEPHONWindowParts::ChangeInternetStatus(bool reachable) {
    for (const Engine::Ref<Engine::SceneObject>& object : ActiveIfInternetGOs)
        if (object)
            object->SetActive(reachable);
    // An object that is in both lists ends up following this one, because it is written last.
    for (const Engine::Ref<Engine::SceneObject>& object : ActiveIfNoInternetGOs)
        if (object)
            object->SetActive(!reachable);
}

void ZEPHONWindowParts::InitializeParts(Engine::Component& window, Engine::Ref<GUIInputBack>& inputBack,
                                        bool required) {
    if (NavigationBarTemplate) {
        Engine::SceneObject& bar = NavigationBarTemplate->Instantiate(&window.GetTransform());
        NavigationBar = bar.GetComponent<Components::NavigationBar>();
        if (!NavigationBar)
            throw std::runtime_error(window.GetSceneObject().Name() + ": its navigation bar has no NavigationBar");
        // The bar is a fresh instance of a shared template, so it must be told which window it
        // serves before InputBack can give an answer.
        NavigationBar->Initialize(WindowCfg);
        // A back input that the window already has wins over the bar's.
        if (!inputBack)
            inputBack = NavigationBar->InputBack();
    } else if (required) {
        // Navigation windows pass required as true and fail here without a template; popups pass
        // false and simply go without a bar.
        throw std::runtime_error(window.GetSceneObject().Name() + ": a screen needs a NavigationBarTemplate");
    }

    // With nothing to switch, the window never subscribes, and m_listener stays null.
    if (ActiveIfInternetGOs.empty() && ActiveIfNoInternetGOs.empty())
        return;
    const auto app = GameApp::ValidInstance();
    m_theTimeAddon = app ? app->TryGetAddon<IBackendAddon>(TimeManagerBackendAddon::ADDON_TOKEN)
                               .As<TimeManagerBackendAddon>()
                         : nullptr;
    // Without the time add-on nobody can tell, so the window shows what it shows offline.
    if (!m_theTimeAddon) {
        ChangeInternetStatus(false);
        return;
    }
    m_theTimeAddonCFG = &m_theTimeAddon->GetAddonConfig<TimeManagerBackendAddonConfig>();
    // The parts are not a component themselves, so the window stands as the listener. The same
    // pointer is kept because TerminateParts removes the listeners by it.
    m_listener = &window;
    m_theTimeAddonCFG->OnReachableOnlineTimeEvent.AddListener(m_listener,
                                                              [this] { OnReachableOnlineTimeEventHandler(); });
    m_theTimeAddonCFG->OnNoReachableOnlineTimeEvent.AddListener(m_listener,
                                                                [this] { OnNoReachableOnlineTimeEventHandler(); });
    // The listeners only hear of later changes, so the present state is applied once by hand.
    ChangeInternetStatus(m_theTimeAddon->IsInternetReachable());
}

void ZEPHONWindowParts::TerminateParts() {
    // The callbacks capture this and must not outlive the window. The configuration is a plain
    // pointer obtained from the add-on, so it is used only while the add-on reference is set too.
    if (m_theTimeAddonCFG && m_theTimeAddon) {
        m_theTimeAddonCFG->OnReachableOnlineTimeEvent.RemoveListeners(m_listener);
        m_theTimeAddonCFG->OnNoReachableOnlineTimeEvent.RemoveListeners(m_listener);
    }
    // Clearing the fields makes a second call do nothing, and lets the window be initialised
    // again.
    m_theTimeAddon = nullptr;
    m_theTimeAddonCFG = nullptr;
    m_listener = nullptr;
    if (NavigationBar)
        Engine::Destroy(NavigationBar->GetSceneObject());
    NavigationBar = nullptr;
}

void ZEPHONNavigationWindowViewController::OnInitialize() {
    NavigationWindowViewController::OnInitialize();
    InitializeParts(*this, InputBack, true);
}

void ZEPHONNavigationWindowViewController::OnTerminate() {
    // The reverse of OnInitialize: the added parts go first, while the framework's side of the
    // window is still up.
    TerminateParts();
    NavigationWindowViewController::OnTerminate();
}

void ZEPHONPopupWindowViewController::OnInitialize() {
    PopupWindowViewController::OnInitialize();
    InitializeParts(*this, InputBack, false);
}

void ZEPHONPopupWindowViewController::OnTerminate() {
    TerminateParts();
    PopupWindowViewController::OnTerminate();
}

}  // namespace QOR::ZEPHON::UI::Windows
