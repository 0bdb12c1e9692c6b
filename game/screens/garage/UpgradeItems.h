/*
 * Gives the garage three building blocks for showing an upgrade: a stat with its level, another
 * stat's level that is needed first, and an amount that has to be spent. UpgradeableStat has no
 * public setter for its car or wallet and keeps them in private members, with private callbacks
 * for currency changes and purchases. The two items work the other way round: they start empty,
 * and their owner hands them one CarUpgrade requirement and the wallet through SetRequirement. Two
 * of the three are localizable components and fill their texts in DoTranslateImpl, while the
 * spending item is a plain component.
 */
#pragma once

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "engine/content/Template.h"
#include "game/driving/effects/Qor_Tween.h"
#include "game/progression/balance/CarTweaks.h"
#include "ui/localization/LocalizableComponent.h"
#include "ui/windows/WindowConfiguration.h"

namespace QOR::ZEPHON {
// Forward declarations are enough because this header holds these types through shared_ptr, which
// accepts an incomplete type. Code that reaches into them has to include their own headers.
class CarData;
class ZEPHONSlot;
class ZEPHONTweaksData;
class ZEPHONWallet;
}  // namespace QOR::ZEPHON

namespace QOR::ZEPHON::UI::Windows {
class M210_GarageWindowViewConfiguration;
}

namespace QOR::ZEPHON::UI::Widgets {

class CardItem;
using UpgradeRequirement = Gameplay::Tweaks::Data::CarUpgrade::Requirement;
using UpgradeLevel = Gameplay::Tweaks::Data::CarUpgrade::UpgradeLevel;

/// One stat of the current car on the upgrade screen: its level, and below the maximum the way to the next one, in
/// green when the wallet and the car meet all that it asks.
class UpgradeableStat : public RozuVeviviv::LocalizableComponent {
public:
    // The field has the same name as its type, so the type needs the ZEPHON:: qualifier inside
    // this class. It starts as INVALID and has to be set to a real stat.
    ZEPHON::UpgradeType UpgradeType = ZEPHON::UpgradeType::INVALID;
    RozuVeviviv::WindowCfgPtr ShowUpgradeWindowCfg;
    std::shared_ptr<Windows::M210_GarageWindowViewConfiguration> ShowUpgradeWindowConfiguration;
    Engine::Ref<Engine::Text> HeaderTitleLabel;
    Engine::Ref<Engine::SceneObject> GroupLevelGo;
    Engine::Ref<Engine::Text> HeaderLevelLabel, HeaderCurrentLevelLabel;
    Engine::Ref<Engine::SceneObject> GroupMaxGo;
    Engine::Ref<Engine::Text> HeaderMaxLevelLabel;
    Engine::Ref<Engine::Image> UpgradeTypeImage;
    std::vector<std::shared_ptr<Engine::Sprite>> UpgradeSprites;  ///< By stat, power first.
    // This and CanUpgradeButton are separate scene objects, each with its own label, so a change
    // to the button's text has to reach both labels.
    Engine::Ref<Engine::SceneObject> UpgradeButton;
    Engine::Ref<Engine::Text> UpgradeButtonLabel;
    Engine::Ref<Engine::SceneObject> CanUpgradeButton;
    Engine::Ref<Engine::Text> CanUpgradeButtonLabel;

    void OnShowUpgradeClickHandler();
    /// The car's stored level of this stat; -1 without a car.
    int CurrentLevel() const;

    void HandleEnabled() override;
    void HandleDisabled() override;
    void HandleDestroyed() override;

    ENGINE_CLASS(UpgradeableStat, LocalizableComponent, UpgradeType, ShowUpgradeWindowCfg,
                 ShowUpgradeWindowConfiguration, HeaderTitleLabel, GroupLevelGo, HeaderLevelLabel,
                 HeaderCurrentLevelLabel, GroupMaxGo, HeaderMaxLevelLabel, UpgradeTypeImage, UpgradeSprites,
                 UpgradeButton, UpgradeButtonLabel, CanUpgradeButton, CanUpgradeButtonLabel, OnShowUpgradeClickHandler)

protected:
    bool AutoTranslateOnEnable() const override { return true; }
    void DoTranslateImpl() override;

private:
    void GrabUpgradeData();
    void OnCurrencyChange(const std::string& currency);
    void OnUpgradePurchased();
    void StopListeningForPurchase();

    std::shared_ptr<ZEPHONTweaksData> m_tweaksData;
    std::shared_ptr<ZEPHONSlot> m_theSlot;
    std::shared_ptr<ZEPHONWallet> m_theWallet;
    std::shared_ptr<CarData> m_currentCarData;
    std::shared_ptr<UpgradeLevel> m_upgradeData;
    // A second pointer beside the public ShowUpgradeWindowConfiguration: assigning a new
    // configuration to that field leaves this one pointing at the earlier object.
    std::shared_ptr<Windows::M210_GarageWindowViewConfiguration> m_listenedConfiguration;
};

/// A level of another stat that the next step needs first.
class UpgradePreRequisiteItem : public RozuVeviviv::LocalizableComponent {
public:
    Engine::Ref<Engine::Image> StatIcon;  ///< Optional.
    Engine::Ref<Engine::Text> StatNameLabel, LevelLabel, CurrentLevelLabel;
    Engine::Ref<Engine::SceneObject> IsFullFilledGO;
    Engine::Ref<Engine::SceneObject> IsNotFullFilledGO;        ///< Optional.
    // The order differs from UpgradeableStat::UpgradeSprites, so an index worked out for one list
    // does not fit the other: index 0 is the brake here and power there.
    std::vector<std::shared_ptr<Engine::Sprite>> StatSprites;  ///< Brake, power, handling.

    void SetRequirement(std::shared_ptr<UpgradeRequirement> requirement, std::shared_ptr<ZEPHONWallet> wallet,
                        std::shared_ptr<CarData> carData);

    ENGINE_CLASS(UpgradePreRequisiteItem, LocalizableComponent, StatIcon, StatNameLabel, LevelLabel, CurrentLevelLabel,
                 IsFullFilledGO, IsNotFullFilledGO, StatSprites)

protected:
    bool AutoTranslateOnEnable() const override { return true; }
    void DoTranslateImpl() override;

private:
    // DoTranslateImpl takes no arguments, so what it needs to know about the requirement has to
    // come from members such as these three. They are null until they are first assigned.
    std::shared_ptr<UpgradeRequirement> m_requirement;
    std::shared_ptr<ZEPHONWallet> m_theWallet;
    std::shared_ptr<CarData> m_carData;
};

/// Points, blueprints or a currency that the next step spends: a card, and a bar of what the wallet holds of it.
class UpgradeRequisiteItem : public Engine::Component {
public:
    std::shared_ptr<Engine::Template> CardTemplate;
    Engine::Ref<Engine::Transform> CardParentGo;
    Engine::Ref<Engine::Slider> CounterSlider;
    Engine::Ref<Engine::Text> CounterLabel;
    Engine::Ref<Engine::SceneObject> NotFullFilledImage, FullFilledImage;
    Engine::Color NoFullFilledColor, FullFilledColor;
    // An Image in spite of its name; the two colours themselves are the fields above.
    Engine::Ref<Engine::Image> SliderColor;
    Engine::Ref<Qor_Tween> ScaleTween;

    // Takes the car as an id, where UpgradePreRequisiteItem::SetRequirement takes the whole
    // CarData.
    void SetRequirement(std::shared_ptr<UpgradeRequirement> requirement, CarType carId,
                        std::shared_ptr<ZEPHONWallet> wallet);
    // Returns the stored flag without looking at the wallet again, so the answer is as old as the
    // last write to it. A new item answers false.
    bool IsRequisiteFullfilled() const { return m_isFullFilled; }
    void RequirementReminder();

    ENGINE_CLASS(UpgradeRequisiteItem, Engine::Component, CardTemplate, CardParentGo, CounterSlider, CounterLabel,
                 NotFullFilledImage, FullFilledImage, NoFullFilledColor, FullFilledColor, SliderColor, ScaleTween,
                 RequirementReminder)

private:
    std::shared_ptr<UpgradeRequirement> m_requirement;
    Engine::Ref<CardItem> m_card;
    CarType m_carId = CarType::INVALID;
    std::shared_ptr<ZEPHONWallet> m_theWallet;
    std::shared_ptr<ZEPHONTweaksData> m_tweaksData;
    bool m_isFullFilled = false;
};

}  // namespace QOR::ZEPHON::UI::Widgets
