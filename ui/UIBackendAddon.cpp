/*
 * Builds the interface's managers when the add-on starts, takes them down again in reverse, and
 * gives the rest of the program access to them through the Find functions. The translation manager
 * comes first, the window manager uses it, and the input and notification managers use the window
 * manager. The configuration checks itself for faults both on loading and before the window
 * manager is initialised.
 */
#include "ui/UIBackendAddon.h"

#include "core/app/GameApp.h"
#include "core/util/Relay.h"
#include "ui/notifications/NotificationManager.h"

namespace RozuVeviviv {
namespace {

// The pointer to member selects which manager to return, so one lookup serves all three Find
// functions. The result is null both without the add-on and while its manager has not been
// created.
template <class Manager>
Engine::Ref<Manager> FindManager(std::unique_ptr<Manager> UIBackendAddon::* manager) {
    const auto addon = FindAddon<UIBackendAddon>();
    return addon ? (*addon.*manager).get() : nullptr;
}

}  // namespace

void UIAddonData::DeclareData(DataClass<UIAddonData>& saved) {
    saved.Extends<AddonData>("UI Addon Data", 0, 0);
    saved.Value("Locale", &UIAddonData::Locale, Engine::DeviceLanguage::English);
}

UIBackendAddon::UIBackendAddon(std::shared_ptr<BackendAddonConfig> config) : BackendAddon(std::move(config)) {
    PlugableUserData::RegisterAddonUserData<UIAddonUserData>();
}

// Defined here because the header only declares NotificationManager, and destroying its unique_ptr
// needs the full type.
UIBackendAddon::~UIBackendAddon() = default;

std::shared_ptr<AddonData> UIBackendAddon::CreateAddonData() {
    return MakeData<UIAddonData>();
}

Engine::Task UIBackendAddon::InitializeImpl(GameApp& theApp) {
    co_await Engine::NextFrame{};
    // The settings are there before any game: the news that no game can begin is told in the player's language too.
    theApp.OnAppReadyEvent.AddListener(this, &UIBackendAddon::LoadStoredLanguage);
    // Both listeners end in LoadStoredLanguage, which needs TranslationMgr. No co_await follows,
    // so the managers are created in the same run of this task.
    theApp.ListenForGameStart(this, &UIBackendAddon::LoadStoredLanguage);

    const auto cfg = Engine::SharedFrom(&GetAddonConfig<UIBackendAddonConfig>());
    TranslationMgr = std::make_unique<TranslationManager>(cfg);
    WindowManager = std::make_unique<RozuVeviviv::WindowManager>(theApp, TranslationMgr.get());
    InputManager = std::make_unique<RozuVeviviv::InputManager>(*WindowManager);
    InputManager->OnInputManagerStateEvent.AddListener(cfg.get(),
                                                       &UIBackendAddonConfig::OnInputManagerStateEventHandler);

    // Without an initial window the managers above still exist and the add-on still counts as
    // initialised, but the window manager is not initialised and there are no notifications.
    if (cfg->InitialWindow) {
        if (const std::string fault = cfg->Fault(); !fault.empty())
            throw std::invalid_argument(fmt::format("[UIBackendAddon] - InitializeImpl: {}", fault));
        WindowManager->Initialize(cfg, 1);
        NotificationManager =
            std::make_unique<RozuVeviviv::NotificationManager>(*WindowManager, cfg->AllowedNotifications);
        NotificationManager->Initialize(theApp);
    }
    SetInitialized(true);
}

void UIBackendAddon::DeinitializedImpl() {
    if (const auto app = GameApp::ValidInstance()) {
        // Has to come before the resets, while the notification manager and the window manager it
        // was given still exist.
        if (NotificationManager)
            NotificationManager->Deinitialize(*app);
        app->StopListeningForGameStart(this);
        app->OnAppReadyEvent.RemoveListeners(this);
    }
    // Reverse order of creation: whatever holds a reference or pointer to another manager goes
    // before it.
    NotificationManager.reset();
    InputManager.reset();
    WindowManager.reset();
    TranslationMgr.reset();
}

void UIBackendAddon::LoadStoredLanguage() {
    // Without stored data the locale is left as it is.
    if (const auto data = GetAddonData<UIAddonData>())
        TranslationMgr->LoadLocale(data->Locale);
}

// Returns the first fault found. The test for no initial window must stay first, since the later
// ones dereference it. A popup that is listed in WindowsCfg passes the first two checks and is
// refused by the last.
std::string UIBackendAddonConfig::Fault() const {
    if (!InitialWindow)
        return {};
    if (!CanvasTemplate)
        return fmt::format("the initial window {} has no CanvasTemplate to be shown on", InitialWindow->AssetName());
    if (std::ranges::find(WindowsCfg, InitialWindow) == WindowsCfg.end())
        return fmt::format("the initial window {} is not among the WindowsCfg", InitialWindow->AssetName());
    if (InitialWindow->WindowType != WindowType::Navigation)
        return fmt::format("the initial window {} is a {} window, not a navigation one", InitialWindow->AssetName(),
                           Engine::EnumName(InitialWindow->WindowType));
    return {};
}

void UIBackendAddonConfig::HandleLoaded() {
    if (const std::string fault = Fault(); !fault.empty())
        throw std::invalid_argument(fault);
}

void UIBackendAddonProxy::StartImpl() {
    m_theBackendAddon = FindAddon<UIBackendAddon>();
    // Without the add-on nothing is relayed, and the proxy's own event stays silent.
    if (m_theBackendAddon)
        Relay(m_theBackendAddon->GetAddonConfig<UIBackendAddonConfig>().OnInputManagerStateEvent, *this,
              OnInputManagerStateEvent);
}

Engine::Ref<WindowManager> FindWindowManager() {
    return FindManager(&UIBackendAddon::WindowManager);
}
Engine::Ref<TranslationManager> FindTranslationManager() {
    return FindManager(&UIBackendAddon::TranslationMgr);
}
Engine::Ref<InputManager> FindInputManager() {
    return FindManager(&UIBackendAddon::InputManager);
}

}  // namespace RozuVeviviv
