/*
 * Drives the stat upgrades of the current car through three widgets. UpgradeableStat reads the
 * stat's level, fetches the requirements for it and chooses which upgrade button to show; a click
 * fills the window's configuration and navigates there, and the purchase event of that
 * configuration brings a refresh. UpgradePreRequisiteItem shows whether a needed stat level is
 * met, and UpgradeRequisiteItem how much of a cost is held. Those two are handed their data
 * through SetRequirement, while UpgradeableStat looks up its own when enabled and lets go of it
 * when disabled.
 */
#include "game/screens/garage/UpgradeItems.h"

#include "engine/runtime/EnumNames.h"
#include "game/driving/effects/Qor_Tween.h"
#include "game/progression/rewards/ZEPHONRewardItems.h"
#include "game/screens/GameData.h"
#include "game/screens/garage/M210_GarageWindowViewController.h"
#include "game/screens/widgets/CardItem.h"
#include "game/screens/widgets/Icons.h"
#include "ui/UIBackendAddon.h"

namespace QOR::ZEPHON::UI::Widgets {

using namespace RozuVeviviv;

namespace {

/// The upgrade points that each stat spends: the currency that a reward of them pays into.
std::string PointsOf(UpgradeType stat) {
    return RewardItemUpgradePoint::CurrencyName(stat);
}

}  // namespace

// The result -1 means that there is no car, and GrabUpgradeData then shows "?" for the level.
int UpgradeableStat::CurrentLevel() const {
    return m_currentCarData ? StatLevel(*m_currentCarData, UpgradeType) : -1;
}

void UpgradeableStat::HandleEnabled() {
    LocalizableComponent::HandleEnabled();
    m_tweaksData = FindTweaksData();
    m_theWallet = CurrentGameWallet();
    m_theSlot = CurrentSlot();
    m_currentCarData = m_theSlot ? m_theSlot->CurrentCarData() : nullptr;
    if (m_theWallet)
        m_theWallet->OnCurrencyChangeEvent.AddUniqueListener(this, &UpgradeableStat::OnCurrencyChange);
    // Comes last because it reads the tweaks, wallet and car gathered above.
    GrabUpgradeData();
}

void UpgradeableStat::HandleDisabled() {
    if (m_theWallet)
        m_theWallet->OnCurrencyChangeEvent.RemoveListener(this, &UpgradeableStat::OnCurrencyChange);
    m_tweaksData = nullptr;
    m_theWallet = nullptr;
    m_theSlot = nullptr;
    m_currentCarData = nullptr;
    m_upgradeData = nullptr;
    LocalizableComponent::HandleDisabled();
}

// HandleDisabled leaves the purchase listener in place, so a purchase is still heard while this
// component is disabled. Destruction therefore has to remove it.
void UpgradeableStat::HandleDestroyed() {
    StopListeningForPurchase();
}

void UpgradeableStat::OnCurrencyChange(const std::string& currency) {
    // These are the same kinds of currency that UpgradeRequisiteItem can show as a cost: hard,
    // soft, the stat's own points and the car's blueprints. A new kind of cost has to be added in
    // both places, or the buttons would not follow its changes.
    const bool concerns =
        currency == UserWallet::HARD_CURRENCY_TOKEN || currency == UserWallet::SOFT_CURRENCY_TOKEN ||
        currency == PointsOf(UpgradeType) ||
        (m_currentCarData && currency == ZEPHONWallet::GetBlueprintCurrencyName(m_currentCarData->CarType));
    if (concerns)
        GrabUpgradeData();
}

void UpgradeableStat::GrabUpgradeData() {
    const bool known =
        UpgradeType == UpgradeType::POWER || UpgradeType == UpgradeType::HANDLING || UpgradeType == UpgradeType::BRAKE;
    const int level = CurrentLevel();
    // Levels count from zero in the data and from one on screen, so level 0 reads "1".
    SetText(HeaderCurrentLevelLabel, known && level >= 0 ? std::to_string(level + 1) : "?");
    // The sprites are picked by the enum value less one: value 1 takes the first, and with three
    // sprites value 3 still passes the bound and takes the last.
    if (UpgradeTypeImage && known && std::size_t(UpgradeType) <= UpgradeSprites.size())
        UpgradeTypeImage->sprite = UpgradeSprites[std::size_t(UpgradeType) - 1];
    if (!m_tweaksData || !m_currentCarData || !known)
        return;
    const CarType car = m_currentCarData->CarType;
    // With a maximum of 5, level 4 still shows the level group, and level 5 switches to the
    // maximum group.
    const bool belowMaximum = level < m_tweaksData->GetMaxCarStat(car, UpgradeType);
    SetActive(GroupLevelGo, belowMaximum);
    SetActive(GroupMaxGo, !belowMaximum);
    // At the maximum the requirements become null, which also makes the click handler return
    // early.
    m_upgradeData = belowMaximum ? m_tweaksData->GetUpgradeRequisitesForStatAndLevel(car, UpgradeType, level) : nullptr;
    const bool ready =
        m_upgradeData && m_theWallet && m_upgradeData->IsFullFilled(*m_theWallet, *m_currentCarData, false, false);
    // At most one of the two buttons is on: this one when the requirements are met, the other when
    // they are known but not met. Without requirement data or below no maximum, both stay off.
    SetActive(CanUpgradeButton, belowMaximum && ready);
    SetActive(UpgradeButton, belowMaximum && !ready && m_upgradeData);
}

void UpgradeableStat::OnShowUpgradeClickHandler() {
    const auto windows = FindWindowManager();
    if (!windows || !ShowUpgradeWindowConfiguration || !ShowUpgradeWindowCfg || !m_upgradeData)
        return;
    ShowUpgradeWindowConfiguration->TweaksData = m_tweaksData;
    ShowUpgradeWindowConfiguration->TheSlot = m_theSlot;
    ShowUpgradeWindowConfiguration->TheWallet = m_theWallet;
    ShowUpgradeWindowConfiguration->CurrentCarData = m_currentCarData;
    ShowUpgradeWindowConfiguration->UpgradeType = UpgradeType;
    ShowUpgradeWindowConfiguration->UpgradeData = m_upgradeData;
    // Kept apart from the public field so that the listener is later removed from the very object
    // it was added to, even if the field has been given another configuration by then.
    m_listenedConfiguration = ShowUpgradeWindowConfiguration;
    m_listenedConfiguration->OnUpgradePurchasedEvent.AddUniqueListener(this, &UpgradeableStat::OnUpgradePurchased);
    // The window receives the configuration filled above, so the data and the listener must be in
    // place before this call.
    windows->NavigateTo(ShowUpgradeWindowCfg, ShowUpgradeWindowConfiguration, false,
                        NavigationActionPriority::ExecuteIfReady);
}

void UpgradeableStat::StopListeningForPurchase() {
    if (m_listenedConfiguration)
        m_listenedConfiguration->OnUpgradePurchasedEvent.RemoveListener(this, &UpgradeableStat::OnUpgradePurchased);
    m_listenedConfiguration = nullptr;
}

void UpgradeableStat::OnUpgradePurchased() {
    // One purchase ends the subscription, and the next click on the button sets it up again. The
    // refresh that follows reads the new level and the requirements that go with it.
    StopListeningForPurchase();
    GrabUpgradeData();
}

void UpgradeableStat::DoTranslateImpl() {
    SetText(HeaderTitleLabel, TranslationMgr->GetString(CarUpgradeRequirement::GetStatName(UpgradeType)));
    SetText(HeaderLevelLabel, TranslationMgr->GetString("STR_LEVEL"));
    SetText(HeaderMaxLevelLabel, TranslationMgr->GetString("STR_MAX_LEVEL"));
    SetText(UpgradeButtonLabel, TranslationMgr->GetString("STR_UPGRADE_BUTTON"));
    SetText(CanUpgradeButtonLabel, TranslationMgr->GetString("STR_UPGRADE_BUTTON"));
}

void UpgradePreRequisiteItem::SetRequirement(std::shared_ptr<UpgradeRequirement> requirement,
                                             std::shared_ptr<ZEPHONWallet> wallet, std::shared_ptr<CarData> carData) {
    m_requirement = std::move(requirement);
    m_theWallet = std::move(wallet);
    m_carData = std::move(carData);
    if (!m_requirement)
        return;
    // The sprites follow the order of the enum from NEEDED_BRAKE_LEVEL_AT, which gives index 0. An
    // earlier type gives a negative index and a later one may run past the array; both leave the
    // icon as it is. The signed size keeps the comparison with a negative index correct.
    const int index = static_cast<int>(m_requirement->RequirementType) -
                      static_cast<int>(CarUpgradeParameterType::NEEDED_BRAKE_LEVEL_AT);
    if (StatIcon && index >= 0 && index < std::ssize(StatSprites))
        StatIcon->sprite = StatSprites[index];
    // Shown from one like the level in the stat's header: a needed level of 2 reads "3".
    SetText(CurrentLevelLabel, std::to_string(m_requirement->Quantity + 1));
    const bool met = m_theWallet && m_carData && m_requirement->IsFullFilled(*m_theWallet, *m_carData, false);
    SetActive(IsFullFilledGO, met);
    SetActive(IsNotFullFilledGO, !met);
    // The stat's name depends on the requirement, so the texts are written anew once it has been
    // replaced.
    Translate();
}

void UpgradePreRequisiteItem::DoTranslateImpl() {
    SetText(LevelLabel, TranslationMgr->GetString("STR_LEVEL"));
    // Translation can come before SetRequirement has given a requirement; only the level caption
    // can be filled then.
    if (!m_requirement)
        return;
    switch (m_requirement->RequirementType) {
    case CarUpgradeParameterType::NEEDED_BRAKE_LEVEL_AT:
        SetText(StatNameLabel, TranslationMgr->GetString("STR_BRAKES"));
        break;
    case CarUpgradeParameterType::NEEDED_POWER_LEVEL_AT:
        SetText(StatNameLabel, TranslationMgr->GetString("STR_POWER"));
        break;
    case CarUpgradeParameterType::NEEDED_CONTROL_LEVEL_AT:
        SetText(StatNameLabel, TranslationMgr->GetString("STR_CONTROL"));
        break;
    default:
        // A type without a string of its own shows the name of its enum value, untranslated.
        SetText(StatNameLabel, std::string(Engine::EnumName(m_requirement->RequirementType)));
        break;
    }
}

void UpgradeRequisiteItem::SetRequirement(std::shared_ptr<UpgradeRequirement> requirement, CarType carId,
                                          std::shared_ptr<ZEPHONWallet> wallet) {
    m_requirement = std::move(requirement);
    m_carId = carId;
    m_theWallet = std::move(wallet);
    // The card is made on the first call and configured again on later ones, so repeated calls do
    // not pile up cards under the parent.
    if (!m_card && CardTemplate)
        m_card = CardTemplate->Instantiate(CardParentGo.Get()).GetComponent<CardItem>();
    if (!m_requirement)
        return;
    ItemType item = ItemType::INVALID;
    std::string currency;
    switch (m_requirement->RequirementType) {
    case CarUpgradeParameterType::HARD_CURRENCY:
        item = ItemType::HARD_CURRENCY, currency = UserWallet::HARD_CURRENCY_TOKEN;
        break;
    case CarUpgradeParameterType::SOFT_CURRENCY:
        item = ItemType::SOFT_CURRENCY, currency = UserWallet::SOFT_CURRENCY_TOKEN;
        break;
    case CarUpgradeParameterType::BLUEPRINT:
        // Only a blueprint's item depends on the car, so the tweaks are looked up here on first
        // need and kept. Without them the card gets INVALID, while the currency is still counted
        // by its name.
        if (!m_tweaksData)
            m_tweaksData = FindTweaksData();
        item = m_tweaksData ? m_tweaksData->GetBlueprintFromCarId(carId) : ItemType::INVALID;
        currency = ZEPHONWallet::GetBlueprintCurrencyName(carId);
        break;
    case CarUpgradeParameterType::NEED_BRAKE_UPGRADE_POINT:
        item = ItemType::UPGRADE_BRAKE, currency = PointsOf(UpgradeType::BRAKE);
        break;
    case CarUpgradeParameterType::NEED_POWER_UPGRADE_POINT:
        item = ItemType::UPGRADE_POWER, currency = PointsOf(UpgradeType::POWER);
        break;
    case CarUpgradeParameterType::NEED_CONTROL_UPGRADE_POINT:
        item = ItemType::UPGRADE_CONTROL, currency = PointsOf(UpgradeType::HANDLING);
        break;
    // Any other type leaves the currency empty, which below counts as nothing held and as not
    // fulfilled.
    default:
        break;
    }
    // The clamp comes before the cast because a negative quantity would turn into a huge unsigned
    // one: -1 would become 4294967295.
    const auto quantity = static_cast<std::uint32_t>(std::max(m_requirement->Quantity, 0));
    if (m_card)
        m_card->ConfigureCard(item, quantity, false, false);
    const std::uint32_t held = m_theWallet && !currency.empty() ? m_theWallet->GetQuantityOfCurrency(currency) : 0;
    // Holding 12 of 10 reads "10/10", and holding 4 reads "4/10".
    const std::uint32_t shown = std::min(held, quantity);
    if (CounterSlider) {
        CounterSlider->maxValue = static_cast<float>(quantity);
        CounterSlider->SetValue(static_cast<float>(shown));
    }
    SetText(CounterLabel, std::to_string(shown) + '/' + std::to_string(quantity));
    // The wallet itself is asked, not the capped number above. Without a wallet the cost counts as
    // not fulfilled, even when the quantity is 0.
    m_isFullFilled = m_theWallet && !currency.empty() && m_theWallet->HasOfCurrencyAtLeast(currency, quantity, false);
    SetActive(FullFilledImage, m_isFullFilled);
    SetActive(NotFullFilledImage, !m_isFullFilled);
    if (SliderColor)
        SliderColor->color = m_isFullFilled ? FullFilledColor : NoFullFilledColor;
}

void UpgradeRequisiteItem::RequirementReminder() {
    if (ScaleTween)
        ScaleTween->PlayAnimation();
}

}  // namespace QOR::ZEPHON::UI::Widgets
