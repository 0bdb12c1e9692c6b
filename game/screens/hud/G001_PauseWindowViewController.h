#pragma once

#include "game/progression/GameEnums.h"
#include "game/screens/garage/M200_GarageWindowViewController.h"
#include "game/screens/windows/ZEPHONWindowViewController.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace QOR::ZEPHON::UI::Windows {

/// What the pause popup is to do as it opens.
class G001_PauseWindowViewConfiguration : public RozuVeviviv::WindowViewConfiguration {
public:
    bool AutoOpenInventory = false;
    bool AutoGo2Garage = false;  ///< Wins over the inventory.
    CarType Car2BeLoadOnGarage = CarType::INVALID;

    ENGINE_CLASS(G001_PauseWindowViewConfiguration, WindowViewConfiguration, AutoOpenInventory, AutoGo2Garage,
                 Car2BeLoadOnGarage)
};

/// Stops the drive, and offers the garage, the chests and the way back to the road.
class G001_PauseWindowViewController : public ZEPHONPopupWindowViewController {
public:
    Engine::Ref<Engine::SceneObject> StatsParent;
    std::shared_ptr<Engine::Template> StatTemplate;
    RozuVeviviv::WindowCfgPtr InventoryWindowCfg;
    Engine::Ref<Engine::Button> Go2GarageButton;
    /// Handed to the garage by the garage button.
    std::shared_ptr<M200_GarageWindowViewConfiguration> Go2GarageConfiguration;
    Engine::Ref<Engine::Text> PauseTitleLabel, CarInfoTitleLabel, Go2GarageTitleLabel, Go2GarageDescriptionLabel,
        InventoryTitleLabel, InventoryDescriptionLabel, ResumeTitleLabel, ResumeDescriptionLabel;

    void OnTranslate() override;
    void OnInitialize() override;
    void OnTerminate() override;
    void DynamicConfigure() override;
    void OnShow() override;
    void OnHide() override;

    ENGINE_CLASS(G001_PauseWindowViewController, ZEPHONPopupWindowViewController, StatsParent, StatTemplate,
                 InventoryWindowCfg, Go2GarageButton, Go2GarageConfiguration, PauseTitleLabel, CarInfoTitleLabel,
                 Go2GarageTitleLabel, Go2GarageDescriptionLabel, InventoryTitleLabel, InventoryDescriptionLabel,
                 ResumeTitleLabel, ResumeDescriptionLabel)

private:
    static Engine::Task ClickAtEndOfFrame(Engine::Ref<Engine::Button> button);

    std::vector<Engine::Ref<Engine::SceneObject>> m_stats;
    bool m_pausedHere = false;  ///< Only its own pause is the popup's to end.
    bool m_openInventory = false;
};

}  // namespace QOR::ZEPHON::UI::Windows
