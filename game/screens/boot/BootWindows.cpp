/*
 * Carries the player from application start to the home screen. The splash waits for two events in
 * turn: application readiness switches the user loader on, and the loader's own event opens the
 * next window behind a loading cover. The title and home windows point the garage camera at the
 * car and lift that cover once shown. The components below serve scenes and tiles: they open a
 * window, hold a button back until the application is ready, or fill in translated labels.
 */
#include "game/screens/boot/BootWindows.h"

#include "core/app/GameApp.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/content/Template.h"
#include "engine/runtime/Log.h"
#include "game/driving/garage/GarageCameraManager.h"
#include "game/driving/zones/LoadingWindowViewConfiguration.h"
#include "game/progression/UserLoader.h"
#include "ui/UIBackendAddon.h"

namespace QOR::ZEPHON::UI::Windows {

using namespace RozuVeviviv;

void AddFirstChild(const std::shared_ptr<Engine::Template>& banner, const Engine::Ref<Engine::RectTransform>& parent) {
    if (!banner || !parent)
        return;
    banner->Instantiate(&parent->GetTransform()).GetTransform().SetAsFirstSibling();
}

bool ShowCarOnStand() {
    const auto rig = Engine::FindFirst<GarageCameraManager>();
    if (rig)
        rig->ChangeToSelectionCamera();
    // The result tells the caller whether a rig was found, which lets `SwapCamera` poll until the
    // garage scene has loaded.
    return rig != nullptr;
}

void SplashWindowViewController::OnInitialize() {
    NavigationWindowViewController::OnInitialize();
    const auto app = GameApp::ValidInstance();
    if (!app)
        return;
    app->OnAppReadyEvent.AddListener(this, &SplashWindowViewController::OnAppReadyEventHandler);
    // Listening starts before the loader is switched on in `OnAppReadyEventHandler`, so its ready
    // event cannot be missed.
    if (userLoader)
        userLoader->OnUserDataReadyEvent.AddListener(this, &SplashWindowViewController::OnUserLoaderReadyEventHandler);
}

void SplashWindowViewController::OnTerminate() {
    // The application may already be gone at shutdown, in which case there is nothing left to
    // unsubscribe from.
    if (const auto app = GameApp::ValidInstance()) {
        app->OnAppReadyEvent.RemoveListeners(this);
        if (userLoader)
            userLoader->OnUserDataReadyEvent.RemoveListeners(this);
    }
    NavigationWindowViewController::OnTerminate();
}

void SplashWindowViewController::OnPreShow(bool forward) {
    NavigationWindowViewController::OnPreShow(forward);
    WindowMgr->ShowLoading();
}

void SplashWindowViewController::OnAppReadyEventHandler() {
    if (userLoader)
        userLoader->SetEnabled(true);
}

void SplashWindowViewController::OnUserLoaderReadyEventHandler() {
    if (!NextWindowCfg)
        return;
    // The level loader has to be in the configuration before `ShowLoading` receives it on the next
    // step.
    if (LoadGarageConfiguration)
        LoadGarageConfiguration->NextLevelLoader = GarageLevelLoader;
    WindowMgr->ShowLoading(LoadGarageConfiguration);
    // The game became ready while a window may still be on its way in: wait for it rather than leave the player on
    // the splash for good.
    WindowMgr->NavigateTo(NextWindowCfg, nullptr, false, NavigationActionPriority::ExecuteWhenReady);
}

void M001_WelcomeWindowViewController::OnTranslate() {
    NavigationWindowViewController::OnTranslate();
    if (TapToStartLabel)
        TapToStartLabel->text = TranslationMgr->GetString("STR_TAP_TO_CONTINUE");
}

void M001_WelcomeWindowViewController::OnPreShow(bool forward) {
    NavigationWindowViewController::OnPreShow(forward);
    // Runs as a task because the garage scene may still be loading when the title is about to
    // show.
    StartTask(SwapCamera());
}

Engine::Task M001_WelcomeWindowViewController::SwapCamera() {
    // Tries at once, then every half second of real time, until a camera rig turns up.
    while (!ShowCarOnStand())
        co_await Engine::WaitRealSeconds(0.5);
}

void M001_WelcomeWindowViewController::OnShow() {
    NavigationWindowViewController::OnShow();
    WindowMgr->HideLoading();
}

void M100_HomeWindowViewController::OnInitialize() {
    ZEPHONNavigationWindowViewController::OnInitialize();
    AddFirstChild(DistanceBannerTemplate, DistanceBannerParentGO);
}

void M100_HomeWindowViewController::DynamicConfigure() {
    ZEPHONNavigationWindowViewController::DynamicConfigure();
    // One attempt without polling; a missing rig is ignored here.
    ShowCarOnStand();
}

void M100_HomeWindowViewController::OnShow() {
    ZEPHONNavigationWindowViewController::OnShow();
    // Opening without a configuration is allowed and leaves the loading cover as it is. One of the
    // wrong type throws below.
    if (!Configuration)
        return;
    const auto configuration = ConfigurationAs<ZEPHONWindowViewConfiguration>();
    if (!configuration)
        throw std::invalid_argument("The home screen takes a ZEPHONWindowViewConfiguration");
    if (configuration->HideLoading)
        WindowMgr->HideLoading();
}

}  // namespace QOR::ZEPHON::UI::Windows

namespace QOR::ZEPHON::UI::Components {

using namespace RozuVeviviv;

void AutoLoadWindow::HandleStarted() {
    if (!GameApp::IsInstanceValid() || !WindowCfg)
        return;
    // Waits its turn if another window is still in transition when the scene starts.
    if (const auto windows = FindWindowManager())
        windows->NavigateTo(WindowCfg, nullptr, AllowReuseWindow, NavigationActionPriority::ExecuteWhenReady);
}

void ButtonEnableOnAppReady::HandleCreated() {
    m_theButton = GetSceneObject().GetComponent<Engine::Button>();
    // Off from creation, so the button cannot be pressed before readiness has been checked.
    if (m_theButton)
        m_theButton->SetInteractable(false);
}

void ButtonEnableOnAppReady::HandleStarted() {
    const auto app = GameApp::ValidInstance();
    if (!app) {
        Engine::Log::Error("[ButtonEnableOnAppReady] - Can´t grab the Application");
        return;
    }
    app->OnAppReadyEvent.AddUniqueListener(this, &ButtonEnableOnAppReady::OnAppReadyEventHandler);
}

void ButtonEnableOnAppReady::HandleEnabled() {
    const auto app = GameApp::ValidInstance();
    // Covers a component enabled after the application became ready, when the event has already
    // passed and would not reach it.
    if (app && app->IsReady())
        OnAppReadyEventHandler();
}

void ButtonEnableOnAppReady::HandleDestroyed() {
    if (const auto app = GameApp::ValidInstance())
        app->OnAppReadyEvent.RemoveListeners(this);
}

void ButtonEnableOnAppReady::OnAppReadyEventHandler() {
    if (!m_theButton)
        return;
    const auto app = GameApp::ValidInstance();
    // Without `EnableOnlyIfHaveSave` the button simply turns on. With it, a game that can be
    // loaded is required, so a player without one keeps a disabled button even though the
    // application is ready.
    m_theButton->SetInteractable(!EnableOnlyIfHaveSave || (app && app->CanLoadGame()));
}

// Takes translation keys, not finished text. Either label may be absent from a tile and is then
// skipped.
void TitledEntryPointOffer::Show(const char* title, const char* subTitle) {
    if (Title)
        Title->text = TranslationMgr->GetString(title);
    if (SubTitle)
        SubTitle->text = TranslationMgr->GetString(subTitle);
}

}  // namespace QOR::ZEPHON::UI::Components
