#pragma once

#include "core/save/DataClass.h"
#include "game/progression/GameEnums.h"

// The currency packs of the store, and which of them to offer for a shortfall.

namespace QOR::ZEPHON::Gameplay::Tweaks::Data::Store {

class StoreCurrencyItem : public RozuVeviviv::DataContainer {
public:
    std::uint32_t Amount = 0;
    std::int32_t Order = 0;

    static void DeclareData(RozuVeviviv::DataClass<StoreCurrencyItem>& saved);
};

/// Bought with real money, through the pack's store item.
class StoreHardCurrencyItem : public StoreCurrencyItem {
public:
    static void DeclareData(RozuVeviviv::DataClass<StoreHardCurrencyItem>& saved) {
        saved.Extends<StoreCurrencyItem>("ZEPHON - Runtime - Store Hard Currency Item");
    }
};

/// Bought with hard currency.
class StoreSoftCurrencyItem : public StoreCurrencyItem {
public:
    std::uint32_t HardCurrencyPrice = 0;

    static void DeclareData(RozuVeviviv::DataClass<StoreSoftCurrencyItem>& saved);
};

/// The two packs offered when the player lacks from `MinAmount` up to, not including, `MaxAmount` of hard currency.
class RecommendedHardCurrencyPack : public RozuVeviviv::DataContainer {
public:
    std::uint32_t MinAmount = 0;
    std::uint32_t MaxAmount = 0;
    PackHardCurrencyType Pack1 = PackHardCurrencyType{0};
    PackHardCurrencyType Pack2 = PackHardCurrencyType{0};

    bool IsRecommended(std::uint32_t requiredAmount) const {
        return MinAmount <= requiredAmount && requiredAmount < MaxAmount;
    }

    static void DeclareData(RozuVeviviv::DataClass<RecommendedHardCurrencyPack>& saved);
};

/// The two packs offered when the player lacks from `MinAmount` up to, not including, `MaxAmount` of soft currency.
class RecommendedSoftCurrencyPack : public RozuVeviviv::DataContainer {
public:
    std::uint32_t MinAmount = 0;
    std::uint32_t MaxAmount = 0;
    PackSoftCurrencyType Pack1 = PackSoftCurrencyType{0};
    PackSoftCurrencyType Pack2 = PackSoftCurrencyType{0};

    bool IsRecommended(std::uint32_t requiredAmount) const {
        return MinAmount <= requiredAmount && requiredAmount < MaxAmount;
    }

    static void DeclareData(RozuVeviviv::DataClass<RecommendedSoftCurrencyPack>& saved);
};

}  // namespace QOR::ZEPHON::Gameplay::Tweaks::Data::Store
