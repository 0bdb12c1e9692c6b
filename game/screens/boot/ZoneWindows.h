#pragma once

#include "game/progression/cars/SpawnLocation.h"
#include "game/screens/windows/ZEPHONWindowViewController.h"
#include "ui/localization/LocalizableComponent.h"

namespace Engine {
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace QOR::ZEPHON {
class ZEPHONSlot;
}

namespace QOR::ZEPHON::UI::Windows {

class LoadingWindowViewConfiguration;

/// The choice of game mode. Its buttons lead on by themselves.
class M400_GamePlayWindowViewController : public ZEPHONNavigationWindowViewController {
public:
    ENGINE_CLASS(M400_GamePlayWindowViewController, ZEPHONNavigationWindowViewController)
};

/// The choice of zone: one tile per spawn location of the catalogue.
class M401_GamePlayWindowViewController : public ZEPHONNavigationWindowViewController {
public:
    Engine::Ref<Engine::RectTransform> DistanceBannerParentGO;
    std::shared_ptr<Engine::Template> DistanceBannerTemplate;
    std::shared_ptr<QOR::ZEPHON::AvailableSpawnLocations> AvailableSpawnLocations;
    Engine::Ref<Engine::RectTransform> ZoneLoaderParentGO;
    std::shared_ptr<Engine::Template> ZoneLoaderTemplate;  ///< Carries a `ZoneLoaderButton`.

    void OnInitialize() override;
    void DynamicConfigure() override;

    ENGINE_CLASS(M401_GamePlayWindowViewController, ZEPHONNavigationWindowViewController, DistanceBannerParentGO,
                 DistanceBannerTemplate, AvailableSpawnLocations, ZoneLoaderParentGO, ZoneLoaderTemplate)

private:
    std::shared_ptr<ZEPHONSlot> m_theSlot;
};

}  // namespace QOR::ZEPHON::UI::Windows

namespace QOR::ZEPHON::UI::Windows::Components {

/// One zone to drive in. Choosing it records where the next drive begins.
class ZoneLoaderButton : public RozuVeviviv::LocalizableComponent {
public:
    std::optional<SpawnLocation> Zone2Load;
    std::shared_ptr<ZEPHONSlot> TheSlot;
    Engine::Ref<Engine::Image> ZoneBackgroundImage, ZoneImage, ZoneIcon;
    Engine::Ref<Engine::Text> ZoneName, ZoneDescription;

    void OnClickEventHandler();

    ENGINE_CLASS(ZoneLoaderButton, LocalizableComponent, ZoneBackgroundImage, ZoneImage, ZoneIcon, ZoneName,
                 ZoneDescription, OnClickEventHandler)

protected:
    bool AutoTranslateOnEnable() const override { return true; }
    void DoTranslateImpl() override;
};

/// Hands a level loader to the loading window's parameters just before a navigation shows that window.
class LoadingLevelLink : public Engine::Component {
public:
    std::shared_ptr<LoadingWindowViewConfiguration> LoadingConfiguration;
    Engine::Ref<RozuVeviviv::WaitForNextLevel> LevelLoader;

    void Link();

    ENGINE_CLASS(LoadingLevelLink, Engine::Component, LoadingConfiguration, LevelLoader, Link)
};

}  // namespace QOR::ZEPHON::UI::Windows::Components
