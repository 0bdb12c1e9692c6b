/*
 * Shows one reward as a card, with a layout for currency, upgrade points or a car blueprint,
 * either face up or face down. ConfigureCard stores the item type, picks the layout and fills in
 * the pictures, and DoTranslateImpl writes the words from the stored m_itemType and m_upgradeType.
 * The texts can therefore be written again without configuring the card anew. Flip turns the card
 * over through the animator.
 */
#include "game/screens/widgets/CardItem.h"

#include "game/screens/GameData.h"
#include "game/screens/widgets/Icons.h"

namespace QOR::ZEPHON::UI::Widgets {

using Engine::Ref;

void CardItem::HandleCreated() {
    // The animator stays off until ConfigureCard hides the card or Flip reveals it.
    if (CardItemAnimator)
        CardItemAnimator->SetEnabled(false);
    SetActive(FXBackGO, false);
    SetActive(FXFrontGO, false);
}

void CardItem::ConfigureCard(ItemType itemType, std::uint32_t quantity, bool isDoubleReward, bool hide) {
    // Stored before the switch because ShowBlueprint finds its car through m_itemType.
    m_itemType = itemType;
    m_isHidden = hide;
    switch (itemType) {
    // Keeps whatever layout the card had; the double mark and the faces are still set below.
    case ItemType::INVALID:
        break;
    case ItemType::SOFT_CURRENCY:
        ShowCurrency(false, quantity);
        break;
    case ItemType::HARD_CURRENCY:
        ShowCurrency(true, quantity);
        break;
    // The quantity goes unused for upgrades and blueprints, whose value label names the stat or
    // the car instead.
    case ItemType::UPGRADE_POWER:
        ShowUpgradePoints(UpgradeType::POWER);
        break;
    case ItemType::UPGRADE_CONTROL:
        ShowUpgradePoints(UpgradeType::HANDLING);
        break;
    case ItemType::UPGRADE_BRAKE:
        ShowUpgradePoints(UpgradeType::BRAKE);
        break;
    // Every type not listed above counts as a blueprint, so a new kind of item needs its own case
    // here and in DoTranslateImpl.
    default:
        ShowBlueprint();
        break;
    }
    SetActive(DoubleReward, isDoubleReward);
    // DoTranslateImpl uses TranslationMgr unchecked, so this direct call has to test it.
    if (TranslationMgr)
        DoTranslateImpl();
    // The two faces get opposite states, so only one of them is active.
    SetActive(FrontFaceGO, !hide);
    SetActive(BackFaceGO, hide);
    if (CardItemAnimator)
        CardItemAnimator->SetEnabled(hide);
}

void CardItem::Flip() {
    // Stores the new state and returns the old one. For a hidden card wasHidden is true and
    // m_isHidden becomes false, so the animator is enabled and RevealCard is set to true.
    const bool wasHidden = std::exchange(m_isHidden, !m_isHidden);
    if (CardItemAnimator) {
        CardItemAnimator->SetEnabled(wasHidden);
        CardItemAnimator->SetBool("RevealCard", !m_isHidden);
    }
}

CarType CardItem::GetCarType4ItemType() {
    // Looked up on first need and then kept; a failed lookup is tried again on the next call and
    // gives INVALID meanwhile.
    if (!m_tweaksData)
        m_tweaksData = FindTweaksData();
    return m_tweaksData ? m_tweaksData->GetCarIdFromBlueprint(m_itemType) : CarType::INVALID;
}

void CardItem::ShowLayout(bool blueprint, bool upgrade, bool currency) {
    SetActive(BlueprintGO, blueprint);
    SetActive(UpgradeGO, upgrade);
    SetActive(CurrencyGO, currency);
}

void CardItem::ShowCurrency(bool hard, std::uint32_t quantity) {
    ShowLayout(false, false, true);
    if (ValueLabel)
        ValueLabel->text = CurrencyText(hard ? Icon::Hard : Icon::Soft, quantity);
    if (CurrencyIconImage)
        CurrencyIconImage->sprite = hard ? HardCurrencyIconSprite : SoftCurrencyIconSprite;
    if (CurrencyImage)
        CurrencyImage->sprite = hard ? HardCurrencySprite : SoftCurrencySprite;
}

void CardItem::ShowUpgradePoints(UpgradeType upgradeType) {
    // Kept for DoTranslateImpl, which names the stat from it.
    m_upgradeType = upgradeType;
    ShowLayout(false, true, false);
    // Any type other than POWER and HANDLING gets the brake sprite.
    if (UpgradeImage)
        UpgradeImage->sprite = upgradeType == UpgradeType::POWER      ? PowerSprite
                               : upgradeType == UpgradeType::HANDLING ? HandlingSprite
                                                                      : BrakeSprite;
}

void CardItem::ShowBlueprint() {
    ShowLayout(true, false, false);
    // Must come before the test of m_tweaksData below, because this call is what fills it.
    const CarType car = GetCarType4ItemType();
    if (CarClassIcon && AvailableCarClasses && m_tweaksData)
        CarClassIcon->sprite = AvailableCarClasses->GetSprite4CarClassType(
            static_cast<CarClassType>(m_tweaksData->GetCarClassFromCarId(car)));
    if (CarImage && AvailableCars)
        CarImage->sprite = AvailableCars->GetSprite4CarType(car);
}

void CardItem::DoTranslateImpl() {
    const auto set = [](const Ref<Engine::Text>& label, std::string text) {
        if (label)
            label->text = std::move(text);
    };
    switch (m_itemType) {
    case ItemType::INVALID:
        break;
    // Only the title is set for a currency, as ValueLabel already holds the amount from
    // ShowCurrency.
    case ItemType::SOFT_CURRENCY:
        set(TitleLabel, TranslationMgr->GetString("STR_COINS"));
        break;
    case ItemType::HARD_CURRENCY:
        set(TitleLabel, TranslationMgr->GetString("STR_GOLD"));
        break;
    case ItemType::UPGRADE_POWER:
    case ItemType::UPGRADE_CONTROL:
    case ItemType::UPGRADE_BRAKE:
        set(TitleLabel, TranslationMgr->GetString("STR_UPGRADE_POINTS"));
        set(ValueLabel, TranslationMgr->GetString(CarUpgradeRequirement::GetStatName(m_upgradeType)));
        break;
    default:
        set(TitleLabel, TranslationMgr->GetString("STR_CAR_BLUEPRINTS"));
        set(ValueLabel, CarInfo::GetDisplayName(GetCarType4ItemType()));
        break;
    }
}

}  // namespace QOR::ZEPHON::UI::Widgets
