/*
 * Turns clicks and zone changes into analytics actions, each built and sent on the spot. Handlers
 * that need a product, reward or valid zone send nothing without it. ConvertHard2SoftFireAnalytics
 * subscribes to its button in code; the other hooks leave OnClick to be wired from outside.
 */
#include "game/progression/analytics/AnalyticsHooks.h"

#include "core/app/GameApp.h"
#include "engine/runtime/Service.h"
#include "game/progression/analytics/ZEPHONAnalyticsEvents.h"
#include "game/progression/rewards/RewardItem.h"
#include "game/progression/save/ZEPHONSlot.h"
#include "services/purchases/PurchaseButton.h"

namespace QOR::ZEPHON::Analytics {

using namespace Data;

namespace {

// The service is looked up by type, so this type keeps the event apart from any other Event of
// ZoneType.
struct ZoneChangeEvent : Engine::Event<ZoneType> {};

}  // namespace

void ConvertHard2SoftFireAnalytics::HandleCreated() {
    m_button = GetComponent<Engine::Button>();
    if (const auto purchase = GetComponent<RozuVeviviv::BuyProductButton>()) {
        m_product = purchase->Product;
        // Without a label the amount stays empty, and the event is still sent.
        if (purchase->AmountLabel)
            m_amount = purchase->AmountLabel->text;
    }
}

void ConvertHard2SoftFireAnalytics::HandleEnabled() {
    if (m_button)
        m_button->onClick.AddListener(this, &ConvertHard2SoftFireAnalytics::OnClick);
}

void ConvertHard2SoftFireAnalytics::HandleDisabled() {
    if (m_button)
        m_button->onClick.RemoveListener(this, &ConvertHard2SoftFireAnalytics::OnClick);
}

void ConvertHard2SoftFireAnalytics::OnClick() {
    if (m_product)
        ConvertHard2SoftAnalyticsAction(m_product->ProductName, m_amount).Send();
}

void ExitFreeRoamFireAnalytics::OnClick() {
    ExitFreeRoamAnalyticsAction().Send();
}

void GameStartFireAnalytics::OnClick() {
    if (ZoneId != ZoneType::INVALID)
        GameStartAnalyticsAction(ZoneId).Send();
}

void ItemClaimedFireAnalytics::OnClick() {
    if (Reward)
        ItemClaimedAnalyticsAction(Reward, IsX2).Send();
}

void PurchaseGachaFireAnalytics::OnClick() {
    if (Reward)
        GachaBoughtAnalyticsAction(Reward, Currency, CurrencyAmount ? CurrencyAmount->text : "").Send();
}

// Keeps the button rather than its product, so a product assigned later is the one reported on
// click.
void RevenueStartedFireAnalytics::HandleCreated() {
    m_button = GetComponent<RozuVeviviv::BuyProductButton>();
}

void RevenueStartedFireAnalytics::OnClick() {
    if (m_button && m_button->Product)
        RevenueStartedAnalyticsAction(m_button->Product->ProductName, Attribution).Send();
}

void WatchVideoFireAnalytics::OnClick() {
    IncentivizedVideoAnalyticsAction(Location).Send();
}

Engine::Event<ZEPHON::ZoneType>& SetZoneOnSlot::OnZoneChangeEvent() {
    return Engine::Service<ZoneChangeEvent>();
}

void SetZoneOnSlot::SetCurrentZone() {
    if (!RozuVeviviv::GameApp::IsInstanceValid())
        return;
    const auto slot = ZEPHONAnalyticsAction::GetCurrentSlot();
    // Entering the zone already on the slot neither raises the event nor sends anything.
    if (!slot || slot->CurrenZone == ZoneType)
        return;
    OnZoneChangeEvent().Raise(ZoneType);
    // The old zone must be kept before the next line overwrites it, because the action is given
    // only that one.
    const ZEPHON::ZoneType previous = slot->CurrenZone;
    slot->CurrenZone = ZoneType;
    ZoneChangedAnalyticsAction(previous).Send();
}

}  // namespace QOR::ZEPHON::Analytics
