#pragma once

#include "ui/input/GUIInput.h"
#include "ui/localization/LocalizableComponent.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace QOR::ZEPHON::UI::Windows::Components {

/// The top and left bars of a screen. The window that owns it decides which entries show: the entry of the screen
/// that is showing cannot be pressed, and only the screens that need one get a back button.
class NavigationBar : public RozuVeviviv::LocalizableComponent {
public:
    Engine::Ref<Engine::Text> TitleLabel;
    Engine::Ref<Engine::Image> TopBackground;
    Engine::Ref<Engine::SceneObject> SettingButton;
    Engine::Ref<Engine::SceneObject> BackButton;
    Engine::Ref<Engine::SceneObject> DistanceBanner;
    Engine::Ref<Engine::SceneObject> GarageTopButton;
    Engine::Ref<Engine::SceneObject> InventoryButton;
    Engine::Ref<Engine::SceneObject> LeftBarParent;
    Engine::Ref<Engine::SceneObject> LeftBarButtonsParent;
    Engine::Ref<Engine::Button> HomeButton;
    Engine::Ref<Engine::Button> GarageButton;
    Engine::Ref<Engine::Button> RewardButton;
    Engine::Ref<Engine::Button> GamePlayButton;

    // The windows against which the owner is recognised.
    RozuVeviviv::WindowCfgPtr G001_Pause, G101_Pause, M100_Home, M200_Garage, M201_Garage, M202_Garage, M300_Rewards,
        M400_GamePlay, M401_GamePlay, P900_Store;

    void Initialize(RozuVeviviv::WindowCfgPtr windowCfg);
    void ConfigureTopBar(bool showBackground, bool showSettings, bool showBack, bool showDistance, bool showGarage,
                         bool showInventory);
    void ConfigureLeftBar(bool showLeftBar, bool showButtons, bool canGoHome, bool canGoGarage, bool canGoReward,
                          bool canGoPlay);
    /// The back button's input on the screens that take it as theirs; none on the others.
    Engine::Ref<RozuVeviviv::GUIInputBack> InputBack() const;

    ENGINE_CLASS(NavigationBar, LocalizableComponent, TitleLabel, TopBackground, SettingButton, BackButton,
                 DistanceBanner, GarageTopButton, InventoryButton, LeftBarParent, LeftBarButtonsParent, HomeButton,
                 GarageButton, RewardButton, GamePlayButton, G001_Pause, G101_Pause, M100_Home, M200_Garage,
                 M201_Garage, M202_Garage, M300_Rewards, M400_GamePlay, M401_GamePlay, P900_Store)

protected:
    bool AutoTranslateOnEnable() const override { return true; }
    void DoTranslateImpl() override;

private:
    bool Is(const RozuVeviviv::WindowCfgPtr& cfg) const { return cfg && m_windowCfg == cfg; }

    RozuVeviviv::WindowCfgPtr m_windowCfg;
    bool m_isInitialized = false;
};

}  // namespace QOR::ZEPHON::UI::Windows::Components
