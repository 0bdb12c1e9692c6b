#pragma once

#include "core/scenes/WaitForNextLevel.h"
#include "game/screens/windows/ZEPHONWindowViewController.h"
#include "ui/localization/LocalizableComponent.h"

namespace Engine {
class Button;
class RectTransform;
class Text;
}  // namespace Engine

namespace QOR::ZEPHON {
class UserLoader;
}

namespace QOR::ZEPHON::UI::Windows {

class LoadingWindowViewConfiguration;

/// Covers the start of the application, and once the player's game is ready opens the title over the garage scene.
class SplashWindowViewController : public RozuVeviviv::NavigationWindowViewController {
public:
    RozuVeviviv::WindowCfgPtr NextWindowCfg;
    Engine::Ref<UserLoader> userLoader;  ///< Off in the scene until the application is ready.
    std::shared_ptr<LoadingWindowViewConfiguration> LoadGarageConfiguration;
    Engine::Ref<RozuVeviviv::WaitForNextLevel> GarageLevelLoader;

    void OnInitialize() override;
    void OnTerminate() override;
    void OnPreShow(bool forward) override;

    void OnAppReadyEventHandler();
    void OnUserLoaderReadyEventHandler();

    ENGINE_CLASS(SplashWindowViewController, NavigationWindowViewController, NextWindowCfg, userLoader,
                 LoadGarageConfiguration, GarageLevelLoader)
};

/// The title: a tap goes on.
class M001_WelcomeWindowViewController : public RozuVeviviv::NavigationWindowViewController {
public:
    Engine::Ref<Engine::Text> TapToStartLabel;

    void OnTranslate() override;
    void OnPreShow(bool forward) override;
    void OnShow() override;

    ENGINE_CLASS(M001_WelcomeWindowViewController, NavigationWindowViewController, TapToStartLabel)

private:
    /// Points the garage camera at the car as soon as the garage scene is there.
    static Engine::Task SwapCamera();
};

/// The hub, from which the bar leads to the garage, the rewards, the game modes and the store.
class M100_HomeWindowViewController : public ZEPHONNavigationWindowViewController {
public:
    Engine::Ref<Engine::RectTransform> DistanceBannerParentGO;
    std::shared_ptr<Engine::Template> DistanceBannerTemplate;

    void OnInitialize() override;
    void DynamicConfigure() override;
    void OnShow() override;

    ENGINE_CLASS(M100_HomeWindowViewController, ZEPHONNavigationWindowViewController, DistanceBannerParentGO,
                 DistanceBannerTemplate)
};

/// Puts a banner made from `banner` first under `parent`, keeping its own placement. Nothing without either.
void AddFirstChild(const std::shared_ptr<Engine::Template>& banner, const Engine::Ref<Engine::RectTransform>& parent);
/// Points the garage camera of the loaded scenes, if there is one, at the car on the stand.
bool ShowCarOnStand();

}  // namespace QOR::ZEPHON::UI::Windows

namespace QOR::ZEPHON::UI::Components {

/// Opens a window when its scene starts.
///
/// No scene of the game has one: the step that loads a scene opens its window, with the parameters that it needs
/// (the splash opens the title over the garage, a zone's tile the drive's HUD), and a second request from the scene
/// would open it again.
class AutoLoadWindow : public Engine::Component {
public:
    RozuVeviviv::WindowCfgPtr WindowCfg;
    bool AllowReuseWindow = false;

    void HandleStarted() override;

    ENGINE_CLASS(AutoLoadWindow, Engine::Component, WindowCfg, AllowReuseWindow)
};

/// Keeps its button off until the application is ready, and, if asked, while there is no saved game.
class ButtonEnableOnAppReady : public Engine::Component {
public:
    bool EnableOnlyIfHaveSave = false;

    void HandleCreated() override;
    void HandleStarted() override;
    void HandleEnabled() override;
    void HandleDestroyed() override;
    void OnAppReadyEventHandler();

    ENGINE_CLASS(ButtonEnableOnAppReady, Engine::Component, EnableOnlyIfHaveSave)

private:
    Engine::Ref<Engine::Button> m_theButton;
};

/// A tile of the home screen: a title and a line under it.
class TitledEntryPointOffer : public RozuVeviviv::LocalizableComponent {
public:
    Engine::Ref<Engine::Text> Title;
    Engine::Ref<Engine::Text> SubTitle;

    ENGINE_CLASS(TitledEntryPointOffer, LocalizableComponent, Title, SubTitle)

protected:
    bool AutoTranslateOnEnable() const override { return true; }
    void Show(const char* title, const char* subTitle);
};

/// Not on the home screen: the game gives no free chest to lead to, since chests are found on the road and crates
/// are bought, and a tile that always said that one was waiting would mostly be untrue.
class FreeGiftEntryPointOffer : public TitledEntryPointOffer {
public:
    ENGINE_CLASS(FreeGiftEntryPointOffer, TitledEntryPointOffer)

protected:
    void DoTranslateImpl() override { Show("STR_FREE_GIFT_TITLE", "STR_STR_FREE_GIFT_SUBTITLE"); }
};

class FreeRoamEntryPointOffer : public TitledEntryPointOffer {
public:
    ENGINE_CLASS(FreeRoamEntryPointOffer, TitledEntryPointOffer)

protected:
    void DoTranslateImpl() override { Show("STR_FREE_ROAM_TITLE", "STR_STR_FREE_ROAM_SUBTITLE"); }
};

}  // namespace QOR::ZEPHON::UI::Components
