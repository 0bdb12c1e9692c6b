#pragma once

#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "game/progression/GameEnums.h"

/// Components that send an analytics event when their button is clicked, for content to place; and the component that
/// records which zone the player is driving in.
namespace RozuVeviviv {
class BuyProductButton;
class InAppPurchaseItem;
class RewardItemMisteryBox;
}  // namespace RozuVeviviv

namespace QOR::ZEPHON::Analytics {

/// Sends "sc_bought" for the purchase button on its object, with the price that the button showed when it woke.
class ConvertHard2SoftFireAnalytics : public Engine::Component {
public:
    void HandleCreated() override;
    void HandleEnabled() override;
    void HandleDisabled() override;
    void OnClick();

    ENGINE_CLASS(ConvertHard2SoftFireAnalytics, Engine::Component, OnClick)

private:
    Engine::Ref<Engine::Button> m_button;
    std::shared_ptr<RozuVeviviv::InAppPurchaseItem> m_product;
    std::string m_amount;
};

class ExitFreeRoamFireAnalytics : public Engine::Component {
public:
    void OnClick();
    ENGINE_CLASS(ExitFreeRoamFireAnalytics, Engine::Component, OnClick)
};

class GameStartFireAnalytics : public Engine::Component {
public:
    ZoneType ZoneId = ZoneType::INVALID;  ///< Nothing is sent for `INVALID`.

    void OnClick();
    ENGINE_CLASS(GameStartFireAnalytics, Engine::Component, ZoneId, OnClick)
};

class ItemClaimedFireAnalytics : public Engine::Component {
public:
    std::shared_ptr<RozuVeviviv::RewardItemMisteryBox> Reward;  ///< Saved data, so set by the screen that shows it.
    bool IsX2 = false;

    void OnClick();
    ENGINE_CLASS(ItemClaimedFireAnalytics, Engine::Component, IsX2, OnClick)
};

class PurchaseGachaFireAnalytics : public Engine::Component {
public:
    PriceType Currency = PriceType::INVALID;
    Engine::Ref<Engine::Text> CurrencyAmount;
    std::shared_ptr<RozuVeviviv::RewardItemMisteryBox> Reward;  ///< Saved data, so set by the screen that shows it.

    void OnClick();
    ENGINE_CLASS(PurchaseGachaFireAnalytics, Engine::Component, Currency, CurrencyAmount, OnClick)
};

/// Sends "revenue_start" for the product of the purchase button on its object.
class RevenueStartedFireAnalytics : public Engine::Component {
public:
    std::string Attribution;

    void HandleCreated() override;
    void OnClick();
    ENGINE_CLASS(RevenueStartedFireAnalytics, Engine::Component, Attribution, OnClick)

private:
    Engine::Ref<RozuVeviviv::BuyProductButton> m_button;
};

class WatchVideoFireAnalytics : public Engine::Component {
public:
    std::string Location;

    void OnClick();
    ENGINE_CLASS(WatchVideoFireAnalytics, Engine::Component, Location, OnClick)
};

/// Kept for buttons that carry it; the chest screens report these events themselves.
class ItemActivatedFireAnalytics : public Engine::Component {
public:
    void OnClick() {}
    ENGINE_CLASS(ItemActivatedFireAnalytics, Engine::Component, OnClick)
};

enum class SkipType { CURRENCY = 0, VIDEO = 1 };

class ItemTimeSkippedFireAnalytics : public Engine::Component {
public:
    SkipType SkipWith = SkipType::CURRENCY;

    void OnClick() {}
    ENGINE_CLASS(ItemTimeSkippedFireAnalytics, Engine::Component, SkipWith, OnClick)
};

/// Stands for a zone: `SetCurrentZone`, wired for example to a trigger over the zone's land, makes it the slot's
/// current zone and reports the change. Nothing is saved.
class SetZoneOnSlot : public Engine::Component {
public:
    ZoneType ZoneType = ZoneType::INVALID;

    /// Raised before the slot changes, with the new zone, so that listeners can still read the old one.
    static Engine::Event<ZEPHON::ZoneType>& OnZoneChangeEvent();

    void SetCurrentZone();

    ENGINE_CLASS(SetZoneOnSlot, Engine::Component, ZoneType, SetCurrentZone)
};

}  // namespace QOR::ZEPHON::Analytics
