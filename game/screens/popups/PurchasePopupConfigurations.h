#pragma once

#include "game/progression/GameEnums.h"
#include "services/purchases/InAppPurchaseItem.h"
#include "ui/windows/WindowConfiguration.h"

namespace QOR::ZEPHON::UI::Windows {

/// What the purchase-success popup shows: the item bought.
class P200_PurchaseWindowViewConfiguration : public RozuVeviviv::WindowViewConfiguration {
public:
    std::shared_ptr<RozuVeviviv::InAppPurchaseItem> Item;

    ENGINE_CLASS(P200_PurchaseWindowViewConfiguration, WindowViewConfiguration, Item)
};

/// What the shortfall popup offers packs for: the currency (soft or hard) and the amount missing.
class P302_PurchaseWindowViewConfiguration : public RozuVeviviv::WindowViewConfiguration {
public:
    PriceType CurrencyType = PriceType::INVALID;
    std::uint32_t RequiredAmount = 0;

    ENGINE_CLASS(P302_PurchaseWindowViewConfiguration, WindowViewConfiguration, CurrencyType, RequiredAmount)
};

}  // namespace QOR::ZEPHON::UI::Windows
