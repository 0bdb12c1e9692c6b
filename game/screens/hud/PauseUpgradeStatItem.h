#pragma once

#include "game/progression/GameEnums.h"
#include "ui/localization/LocalizableComponent.h"

namespace Engine {
class Image;
class Sprite;
class Text;
}  // namespace Engine

namespace QOR::ZEPHON {
class CarData;
class ZEPHONTweaksData;
}  // namespace QOR::ZEPHON

namespace QOR::ZEPHON::UI::Widgets {

/// One of the current car's stats in the pause: its level as the player counts it, or that it is at its maximum.
class PauseUpgradeStatItem : public RozuVeviviv::LocalizableComponent {
public:
    ZEPHON::UpgradeType UpgradeType = ZEPHON::UpgradeType::INVALID;
    std::vector<std::shared_ptr<Engine::Sprite>> UpgradeSprites;  ///< By type, power first.
    Engine::Ref<Engine::Image> StatIcon;
    Engine::Ref<Engine::SceneObject> GroupLevelObject;
    Engine::Ref<Engine::Text> StatLevelLabel;
    Engine::Ref<Engine::SceneObject> GroupMaxLevelObject;
    Engine::Ref<Engine::Text> StatNameLabel, LevelLabel, MaxLevelLabel;

    /// Reads the current car and its maximum for this stat.
    void Initialize();

    ENGINE_CLASS(PauseUpgradeStatItem, LocalizableComponent, UpgradeType, UpgradeSprites, StatIcon, GroupLevelObject,
                 StatLevelLabel, GroupMaxLevelObject, StatNameLabel, LevelLabel, MaxLevelLabel)

protected:
    bool AutoTranslateOnEnable() const override { return true; }
    void DoTranslateImpl() override;

private:
    std::shared_ptr<CarData> m_carData;
    std::shared_ptr<ZEPHONTweaksData> m_tweaks;
    int m_maxLevel = 0;
};

}  // namespace QOR::ZEPHON::UI::Widgets
