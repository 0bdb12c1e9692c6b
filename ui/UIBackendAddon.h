#pragma once

#include "core/addons/Addon.h"
#include "core/addons/AddonData.h"
#include "core/addons/StartWhenGameAppIsReady.h"
#include "ui/input/InputManager.h"
#include "ui/localization/TranslationManager.h"
#include "ui/windows/WindowManager.h"

namespace Engine {
class Template;
}

namespace RozuVeviviv {

class NotificationConfiguration;
class NotificationManager;

/// The language that the player has chosen. Whoever changes it also calls `TranslationManager::LoadLocale`.
class UIAddonData : public AddonData {
public:
    Engine::DeviceLanguage Locale = Engine::DeviceLanguage::English;

    static void DeclareData(DataClass<UIAddonData>& saved);
};

/// Owns the managers of the interface, from its initialisation until the application shuts down.
class UIBackendAddon : public BackendAddon {
public:
    static constexpr char ADDON_TOKEN[] = "UI";

    std::unique_ptr<RozuVeviviv::InputManager> InputManager;
    std::unique_ptr<RozuVeviviv::WindowManager> WindowManager;
    std::unique_ptr<RozuVeviviv::NotificationManager> NotificationManager;  ///< Only with an initial window.
    std::unique_ptr<TranslationManager> TranslationMgr;

    explicit UIBackendAddon(std::shared_ptr<BackendAddonConfig> config);
    ~UIBackendAddon() override;

    std::string AddonName() const override { return ADDON_TOKEN; }
    std::shared_ptr<AddonData> CreateAddonData() override;

protected:
    Engine::Task InitializeImpl(GameApp& theApp) override;
    void DeinitializedImpl() override;

private:
    void LoadStoredLanguage();
};

class UIBackendAddonConfig : public ConfigOf<UIBackendAddon, BackendAddonConfig> {
public:
    WindowCfgPtr InitialWindow;
    WindowCfgPtr LoadingWindow;
    std::vector<WindowCfgPtr> WindowsCfg;  ///< Every window of the application.
    std::shared_ptr<Engine::Template> CanvasTemplate;

    WindowCategory PreLoadStrategy = WindowCategory::None;
    float PreLoadDelay = MemoryManager::AtOnce;
    WindowCategory UnLoadStrategy = WindowCategory::None;
    float UnLoadDelay = MemoryManager::AtOnce;
    bool StopAllTasks = false;      ///< Of a view controller that is unloaded.
    bool CancelAllInvokes = false;  ///< Likewise its delayed calls.

    Engine::DeviceLanguage DefaultLanguage = Engine::DeviceLanguage::English;
    std::string LocaleDomain;  ///< The catalogues' file name, without extension.
    std::string LocalesFolder = "locales";

    std::vector<std::shared_ptr<NotificationConfiguration>> AllowedNotifications;  ///< Tried in this order.
    InputManagerStateEvent OnInputManagerStateEvent;

    void OnInputManagerStateEventHandler(InputManager::State state) { OnInputManagerStateEvent.Raise(state); }

    /// What keeps the window manager from starting on this configuration: an initial window that is none of its
    /// navigation windows, or windows without a canvas to hold them. Empty when there is nothing of the sort.
    std::string Fault() const;
    /// Refuses a configuration with a fault, so that the bake sees it rather than the player.
    void HandleLoaded() override;

    ENGINE_CLASS(UIBackendAddonConfig, BackendAddonConfig, InitialWindow, LoadingWindow, WindowsCfg, CanvasTemplate,
                 PreLoadStrategy, PreLoadDelay, UnLoadStrategy, UnLoadDelay, StopAllTasks, CancelAllInvokes,
                 DefaultLanguage, LocaleDomain, LocalesFolder, AllowedNotifications, OnInputManagerStateEvent)
};

/// Repeats the input gate's state for a scene.
///
/// None of the game's scenes has one: a locked gate only holds taps, and nothing in a scene changes with it.
class UIBackendAddonProxy : public BackendAddonProxy<UIBackendAddon> {
public:
    InputManagerStateEvent OnInputManagerStateEvent;

    ENGINE_CLASS(UIBackendAddonProxy, StartWhenGameAppIsReady, OnInputManagerStateEvent)

protected:
    void StartImpl() override;
};

/// Each is absent without a valid application, or until the UI add-on has been initialised.
Engine::Ref<WindowManager> FindWindowManager();
Engine::Ref<TranslationManager> FindTranslationManager();
Engine::Ref<InputManager> FindInputManager();

}  // namespace RozuVeviviv
