/*
 * Drives the upgrade screen, which holds a row for each of three stats, and the popup that sells
 * one step of a stat. The popup takes the step, car and wallet from its configuration and sorts
 * the step's requirements into a price, needed stat levels and other requisites. It remembers the
 * stat's level at that moment, and a purchase goes through only while that level still holds. A
 * successful purchase raises rank and level, then requests a save; sold or refused, the attempt
 * ends with the event and a request to close the popup.
 */
#include "game/screens/garage/M210_GarageWindowViewController.h"

#include "game/progression/analytics/ZEPHONAnalyticsEvents.h"
#include "game/screens/GameData.h"
#include "game/screens/garage/UpgradeItems.h"
#include "game/screens/widgets/Icons.h"

namespace QOR::ZEPHON::UI::Windows {

using namespace RozuVeviviv;
using Widgets::SetActive;
using Widgets::SetText;

// Each row gets its stat straight after it is instantiated, and all rows exist before the base
// initialisation runs. Without a template or a parent the screen simply has no rows.
void M201_GarageWindowViewController::OnInitialize() {
    if (UpgradeableStatTemplate && UpgradesParentGo)
        for (const UpgradeType stat : {UpgradeType::POWER, UpgradeType::HANDLING, UpgradeType::BRAKE}) {
            Engine::SceneObject& row = UpgradeableStatTemplate->Instantiate(UpgradesParentGo.Get());
            if (const auto upgradeable = row.GetComponent<Widgets::UpgradeableStat>())
                upgradeable->UpgradeType = stat;
            m_runtimeObjs.emplace_back(row);
        }
    ZEPHONNavigationWindowViewController::OnInitialize();
}

void M201_GarageWindowViewController::OnTerminate() {
    ZEPHONNavigationWindowViewController::OnTerminate();
    // A reference may be empty by now, hence the test. Clearing the list afterwards leaves
    // OnPreShow nothing to activate until OnInitialize builds new rows.
    for (const auto& row : m_runtimeObjs)
        if (row)
            Engine::Destroy(*row);
    m_runtimeObjs.clear();
}

void M201_GarageWindowViewController::DynamicConfigure() {
    ZEPHONNavigationWindowViewController::DynamicConfigure();
    if (!m_cameraManager)
        m_cameraManager = FindGarageCamera();
    if (m_cameraManager)
        m_cameraManager->ChangeToUpgradeCamera();
}

void M201_GarageWindowViewController::OnPreShow(bool forward) {
    ZEPHONNavigationWindowViewController::OnPreShow(forward);
    for (const auto& row : m_runtimeObjs)
        if (row)
            row->SetActive(true);
}

void M210_GarageWindowViewController::OnInitialize() {
    m_runtimeObjs.clear();
    PopupWindowViewController::OnInitialize();
}

// Only drops the references; the rows themselves are destroyed by DestroyRows, from OnHide or a
// new configuration.
void M210_GarageWindowViewController::OnTerminate() {
    PopupWindowViewController::OnTerminate();
    m_runtimeObjs.clear();
}

void M210_GarageWindowViewController::OnHide() {
    PopupWindowViewController::OnHide();
    DestroyRows();
}

void M210_GarageWindowViewController::DestroyRows() {
    for (const auto& row : m_runtimeObjs)
        if (row)
            Engine::Destroy(*row);
    m_runtimeObjs.clear();
}

void M210_GarageWindowViewController::DynamicConfigure() {
    PopupWindowViewController::DynamicConfigure();
    const auto parameters = ConfigurationAs<M210_GarageWindowViewConfiguration>();
    if (!parameters || !parameters->UpgradeData || !parameters->CurrentCarData || !parameters->TheWallet)
        throw std::invalid_argument("[M210_GarageWindowViewController] - DynamicConfigure: the popup needs the step, "
                                    "the car and the wallet");
    // A reconfiguration must not leave the rows of the previous step behind.
    DestroyRows();
    const CarData& car = *parameters->CurrentCarData;
    // The purchase handler compares against this level, so it must be read anew for each step
    // offered.
    m_openedAtLevel = StatLevel(car, parameters->UpgradeType);
    bool preRequisitesMet = true;
    for (const auto& requirement : parameters->UpgradeData->Requirements) {
        switch (requirement->RequirementType) {
        case CarUpgradeParameterType::HARD_CURRENCY:
        case CarUpgradeParameterType::SOFT_CURRENCY: {
            const bool hard = requirement->RequirementType == CarUpgradeParameterType::HARD_CURRENCY;
            m_neededCurrencyType = hard ? UserWallet::HARD_CURRENCY_TOKEN : UserWallet::SOFT_CURRENCY_TOKEN;
            // Clamped before the cast, because a negative quantity would wrap to a huge unsigned
            // price: -1 would become 4294967295. If a step lists several currency requirements,
            // the last one sets both the label and the amount.
            m_neededCurrencyQuantity = static_cast<std::uint32_t>(std::max(requirement->Quantity, 0));
            SetText(RequisitesPurchaseButtonLabel,
                    Widgets::CurrencyText(hard ? Widgets::Icon::Hard : Widgets::Icon::Soft, m_neededCurrencyQuantity));
            break;
        }
        case CarUpgradeParameterType::NEEDED_BRAKE_LEVEL_AT:
        case CarUpgradeParameterType::NEEDED_POWER_LEVEL_AT:
        case CarUpgradeParameterType::NEEDED_CONTROL_LEVEL_AT:
            // One missing level keeps this false for the rest of the loop. Later requirements are
            // then not tested here, but each still gets its row.
            preRequisitesMet = preRequisitesMet && requirement->IsFullFilled(*parameters->TheWallet, car, false);
            if (PreRequisitesItemTemplate && PreRequisitesParentGo) {
                Engine::SceneObject& row = PreRequisitesItemTemplate->Instantiate(PreRequisitesParentGo.Get());
                if (const auto item = row.GetComponent<Widgets::UpgradePreRequisiteItem>())
                    item->SetRequirement(requirement, parameters->TheWallet, parameters->CurrentCarData);
                m_runtimeObjs.emplace_back(row);
            }
            break;
        // Any requirement that is neither a currency nor a stat level lands here, including kinds
        // added to the enum later.
        default:
            if (RequisitesItemTemplate && RequisitesParentGo) {
                Engine::SceneObject& row = RequisitesItemTemplate->Instantiate(RequisitesParentGo.Get());
                if (const auto item = row.GetComponent<Widgets::UpgradeRequisiteItem>())
                    item->SetRequirement(requirement, car.CarType, parameters->TheWallet);
                m_runtimeObjs.emplace_back(row);
            }
            break;
        }
    }
    // Shown levels are one above the stored ones, and the label names the level on sale: a stat
    // stored at 0 is shown as going to 2.
    SetText(LevelValue, std::to_string(m_openedAtLevel + 2));
    SetActive(GroupPreRequisitesGo, !preRequisitesMet);
    SetActive(GroupRequisitesGo, preRequisitesMet);
    m_allRequisitesAreFullfilled = parameters->UpgradeData->IsFullFilled(*parameters->TheWallet, car, false, true);
    // The first failing test picks the colour. With a price of 500 and 300 in the wallet, met
    // requisites give the not-enough colour; unmet ones give the unfulfilled colour whatever the
    // wallet holds. While needed levels are missing, the requisites group is hidden and the colour
    // is left alone.
    if (preRequisitesMet && RequisitesPurchaseButtonImage)
        RequisitesPurchaseButtonImage->color =
            !m_allRequisitesAreFullfilled ? PurchaseButtonRequisitesUnfullfilledColor
            : parameters->TheWallet->HasOfCurrencyAtLeast(m_neededCurrencyType, m_neededCurrencyQuantity, false)
                ? PurchaseButtonReadyColor
                : PurchaseButtonNotEnoughCurrencyColor;
}

void M210_GarageWindowViewController::RequisitesReminderAction() {
    for (const auto& row : m_runtimeObjs)
        if (row)
            if (const auto item = row->GetComponent<Widgets::UpgradeRequisiteItem>();
                item && !item->IsRequisiteFullfilled())
                item->RequirementReminder();
}

void M210_GarageWindowViewController::OnUpgradePurchasedClickEvent() {
    const auto parameters = ConfigurationAs<M210_GarageWindowViewConfiguration>();
    if (!parameters || !parameters->CurrentCarData || !parameters->UpgradeData)
        return;
    CarData& car = *parameters->CurrentCarData;
    // A tap that arrives while the popup is closing must not buy again: that step is sold, or was refused.
    if (m_openedAtLevel < 0 || StatLevel(car, parameters->UpgradeType) != m_openedAtLevel)
        return;
    if (!m_allRequisitesAreFullfilled) {
        RequisitesReminderAction();
        // The rows show what is short, and the popup stays for when it is there. The wallet also tells of the first
        // requisite short, points or blueprints, so that the game offers the way to more: the zones for points, the
        // chests for blueprints. Nothing is spent.
        parameters->UpgradeData->IsFullFilled(*parameters->TheWallet, car, true, true);
        return;
    }
    // Payment comes first: if Consume refuses, rank and level stay as they were and nothing is
    // saved or reported. Otherwise the level is raised before the save request and the analytics,
    // so both work with the new one.
    if (parameters->UpgradeData->Consume(*parameters->TheWallet, car)) {
        car.CurrentRank += parameters->UpgradeData->RankIncrement;
        RaiseStatLevel(car, parameters->UpgradeType);
        const int level = StatLevel(car, parameters->UpgradeType);
        // Adds one and not two, since the level has already been raised: opened at 0 the label
        // said 2, and at 1 it still says 2.
        SetText(LevelValue, std::to_string(level + 1));
        RozuVeviviv::RequestSaveGame();
        Analytics::Data::CarUpgradeAnalyticsAction(car, parameters->UpgradeType, level, *parameters->UpgradeData)
            .Send();
    }
    // Marks the popup as spent before listeners run, so a further tap is turned away even after a
    // refusal, when the level has not moved. The event is raised in both cases, so listeners must
    // not take it as proof of a sale.
    m_openedAtLevel = -1;
    parameters->OnUpgradePurchasedEvent.Raise();
    // By its own identity: a shortfall popup may be on top by now, and it is not ours to close.
    if (WindowMgr && Window)
        WindowMgr->ClosePopup(Window->Cfg(), NavigationActionPriority::ExecuteWhenReady);
}

// LevelValue is left out because it holds a number, written by DynamicConfigure and after a
// purchase.
void M210_GarageWindowViewController::OnTranslate() {
    PopupWindowViewController::OnTranslate();
    SetText(WindowTitleLabel, TranslationMgr->GetString("STR_UPGRADE_BUTTON"));
    SetText(PreRequisitesSubTitleLabel, TranslationMgr->GetString("STR_MISSING_REQUISITES"));
    SetText(RequisitesSubTitleLabel, TranslationMgr->GetString("STR_REQUISITES"));
    SetText(LevelLabel, TranslationMgr->GetString("STR_TO_LEVEL"));
}

}  // namespace QOR::ZEPHON::UI::Windows
