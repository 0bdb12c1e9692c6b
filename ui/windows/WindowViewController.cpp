/*
 * Ties a window's view to its manager, its parameters and the current language. The manager is
 * stored by Initialize and given up in Terminate; between the two, showing the view translates it
 * and subscribes it to language changes, and hiding it ends that. Foreground and background
 * changes run the actions from the window's configuration. Navigation views also switch their back
 * input there, while popup views switch the gameplay camera off behind a captured picture.
 */
#include "ui/windows/WindowViewController.h"

#include "core/app/GameApp.h"
#include "ui/windows/ScreenUtils.h"

namespace RozuVeviviv {
namespace {

// The first window comes up in the middle of start-up, when the add-ons that actions use may not be there.
void RunOnceAppIsReady(const std::vector<std::shared_ptr<WindowAction>>& actions) {
    const auto app = GameApp::ValidInstance();
    // The actions are skipped, not postponed: nothing runs them later for this change.
    if (!app || !app->IsReady())
        return;
    for (const auto& action : actions)
        if (action)
            action->DoAction();
}

}  // namespace

void WindowViewController::Initialize(WindowManager& owner, Engine::Ref<TranslationManager> translationMgr,
                                      RozuVeviviv::Window& window) {
    WindowMgr = owner;
    TranslationMgr = std::move(translationMgr);
    Window = window;
    // Comes last so that an override can already use the manager, the translations and the window.
    OnInitialize();
}

void WindowViewController::Terminate(bool stopAllTasks, bool cancelAllInvokes) {
    if (stopAllTasks)
        StopAllTasks();
    if (cancelAllInvokes)
        CancelDelayedCalls();
    // Runs while the fields are still set, so that an override can use them to clean up.
    OnTerminate();
    Configuration = nullptr;
    TranslationMgr = nullptr;
    WindowMgr = nullptr;
}

void WindowViewController::SetConfiguration(ViewCfgPtr configuration) {
    Configuration = std::move(configuration);
    DynamicConfigure();
}

void WindowViewController::OnTranslate() {
    if (Configuration)
        Configuration->DoTranslate(TranslationMgr);
}

void WindowViewController::OnForeground() {
    RunOnceAppIsReady(Window->Cfg()->OnForegroundActions);
}
void WindowViewController::OnBackground() {
    RunOnceAppIsReady(Window->Cfg()->OnBackgroundActions);
}

void WindowViewController::OnPreShow(bool) {
    if (TranslationMgr)
        DoTranslate(*TranslationMgr);
}

bool WindowViewController::IsInFront() const {
    // A view that has not been given a window counts as being in front.
    return !Window || Window->IsForeground();
}

void WindowViewController::OnHide() {
    StopFollowingLanguage();
}

void WindowViewController::DoTranslate(TranslationManager& translationMgr) {
    // Must come before the next line, as it detaches from the manager stored so far. It also keeps
    // the listener single: a hide that is cut short never reaches OnHide, so the next show finds
    // the old listener still there.
    StopFollowingLanguage();
    TranslationMgr = translationMgr;
    translationMgr.OnChangeTranlationEvent.AddListener(this, &WindowViewController::DoTranslate);
    OnTranslate();
}

void WindowViewController::StopFollowingLanguage() {
    if (TranslationMgr)
        TranslationMgr->OnChangeTranlationEvent.RemoveListener(this, &WindowViewController::DoTranslate);
}

void NavigationWindowViewController::OnForeground() {
    WindowViewController::OnForeground();
    if (InputBack)
        InputBack->SetEnabled(true);
}

void NavigationWindowViewController::OnBackground() {
    WindowViewController::OnBackground();
    if (InputBack)
        InputBack->SetEnabled(false);
}

void PopupWindowViewController::ClosePopup() {
    // There is no manager before Initialize or after Terminate, and the call is then ignored.
    if (WindowMgr)
        WindowMgr->ClosePopup(Window->Cfg());
}

void PopupWindowViewController::UpdateEffect(std::shared_ptr<Engine::Texture> effect) {
    ScreenUtils::SetBackground(backgroundEffectImage, std::move(effect));
}

void PopupWindowViewController::OnShow() {
    // Without a captured image there would be nothing at all behind the popup.
    if (backgroundEffectImage && Window.As<PopupWindow>()->RenderedEffect())
        WindowMgr->ActivateCurrentGameplayCamera(false);
}

void PopupWindowViewController::OnPreHide(bool) {
    // Done before the exit animation, so that the scene is back when the picture goes. There is no
    // check for a captured image, since switching on a camera that is already on changes nothing.
    if (backgroundEffectImage)
        WindowMgr->ActivateCurrentGameplayCamera(true);
}

}  // namespace RozuVeviviv
