#pragma once

#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/progression/GameEnums.h"
#include "game/progression/cars/CarClass.h"
#include "game/progression/cars/CarInfo.h"
#include "ui/localization/LocalizableComponent.h"

namespace QOR::ZEPHON {
class AvailableCarClasses;
class AvailableCars;
class ZEPHONTweaksData;
}  // namespace QOR::ZEPHON

namespace QOR::ZEPHON::UI::Widgets {

/// The card of one reward or requirement: an amount of a currency, the upgrade points of a stat, or the blueprints of
/// a car. It only shows; it never changes the game. A card dealt face down is turned by its animation, whose
/// controller has the switch "RevealCard"; a card dealt face up never animates.
class CardItem : public RozuVeviviv::LocalizableComponent {
public:
    std::shared_ptr<ZEPHON::AvailableCarClasses> AvailableCarClasses;
    std::shared_ptr<ZEPHON::AvailableCars> AvailableCars;
    Engine::Ref<Engine::SceneObject> DoubleReward;
    Engine::Ref<Engine::SceneObject> FrontFaceGO, BackFaceGO;
    Engine::Ref<Engine::Text> TitleLabel, ValueLabel;
    Engine::Ref<Engine::Animator> CardItemAnimator;
    Engine::Ref<Engine::SceneObject> FXBackGO, FXFrontGO;  ///< Off until the animation brings them on.
    Engine::Ref<Engine::SceneObject> BlueprintGO;
    Engine::Ref<Engine::Image> CarClassIcon, CarImage;
    Engine::Ref<Engine::SceneObject> UpgradeGO;
    Engine::Ref<Engine::Image> UpgradeImage;
    std::shared_ptr<Engine::Sprite> BrakeSprite, PowerSprite, HandlingSprite;
    Engine::Ref<Engine::SceneObject> CurrencyGO;
    Engine::Ref<Engine::Image> CurrencyIconImage, CurrencyImage;
    std::shared_ptr<Engine::Sprite> SoftCurrencyIconSprite, SoftCurrencySprite, HardCurrencyIconSprite,
        HardCurrencySprite;

    /// An item type of 0 keeps the previous layout.
    void ConfigureCard(ItemType itemType, std::uint32_t quantity, bool isDoubleReward, bool hide);
    /// Only starts the turn: the animation swaps the faces.
    void Flip();
    bool IsHidden() const { return m_isHidden; }
    /// The car whose blueprints the card stands for; 0 for any other item, or without balance tables.
    CarType GetCarType4ItemType();
    ItemType GetItemType() const { return m_itemType; }

    void HandleCreated() override;

    ENGINE_CLASS(CardItem, LocalizableComponent, AvailableCarClasses, AvailableCars, DoubleReward, FrontFaceGO,
                 BackFaceGO, TitleLabel, ValueLabel, CardItemAnimator, FXBackGO, FXFrontGO, BlueprintGO, CarClassIcon,
                 CarImage, UpgradeGO, UpgradeImage, BrakeSprite, PowerSprite, HandlingSprite, CurrencyGO,
                 CurrencyIconImage, CurrencyImage, SoftCurrencyIconSprite, SoftCurrencySprite, HardCurrencyIconSprite,
                 HardCurrencySprite, Flip)

protected:
    bool AutoTranslateOnEnable() const override { return true; }
    void DoTranslateImpl() override;

private:
    void ShowCurrency(bool hard, std::uint32_t quantity);
    void ShowUpgradePoints(UpgradeType upgradeType);
    void ShowBlueprint();
    void ShowLayout(bool blueprint, bool upgrade, bool currency);

    std::shared_ptr<ZEPHONTweaksData> m_tweaksData;
    ItemType m_itemType = ItemType::INVALID;
    UpgradeType m_upgradeType = UpgradeType::INVALID;
    bool m_isHidden = false;
};

}  // namespace QOR::ZEPHON::UI::Widgets
