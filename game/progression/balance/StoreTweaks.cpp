/*
 * Ties the store's currency items and recommended packs to their stored names; it holds no logic
 * of its own.
 */
#include "game/progression/balance/StoreTweaks.h"

namespace QOR::ZEPHON::Gameplay::Tweaks::Data::Store {

using RozuVeviviv::DataClass;

void StoreCurrencyItem::DeclareData(DataClass<StoreCurrencyItem>& saved) {
    saved.Extends<DataContainer>("ZEPHON - Runtime - Store Currency Item");
    saved.Value("Amount", &StoreCurrencyItem::Amount);
    saved.Value("Order", &StoreCurrencyItem::Order);
}

// Extends the common item rather than the plain container, so `Amount` and `Order` are declared
// once, in the base, and only the price is added.
void StoreSoftCurrencyItem::DeclareData(DataClass<StoreSoftCurrencyItem>& saved) {
    saved.Extends<StoreCurrencyItem>("ZEPHON - Runtime - Store Soft Currency Item");
    saved.Value("Hard Currency Price", &StoreSoftCurrencyItem::HardCurrencyPrice);
}

// Two packs are recommended for a range of amounts, given by its lower and upper ends.
void RecommendedHardCurrencyPack::DeclareData(DataClass<RecommendedHardCurrencyPack>& saved) {
    saved.Extends<DataContainer>("ZEPHON - Runtime - Recommended Hard Currency Pack");
    saved.Value("Min Amount", &RecommendedHardCurrencyPack::MinAmount);
    saved.Value("Max Amount", &RecommendedHardCurrencyPack::MaxAmount);
    // The default is the enum's value 0, matching no named `INVALID` as other records do.
    saved.Value("Pack 1", &RecommendedHardCurrencyPack::Pack1, PackHardCurrencyType{0});
    saved.Value("Pack 2", &RecommendedHardCurrencyPack::Pack2, PackHardCurrencyType{0});
}

// Has the same stored field names as the hard currency record, but its packs come from another
// enum, so the two records are not interchangeable.
void RecommendedSoftCurrencyPack::DeclareData(DataClass<RecommendedSoftCurrencyPack>& saved) {
    saved.Extends<DataContainer>("ZEPHON - Runtime - Recommended Soft Currency Pack");
    saved.Value("Min Amount", &RecommendedSoftCurrencyPack::MinAmount);
    saved.Value("Max Amount", &RecommendedSoftCurrencyPack::MaxAmount);
    saved.Value("Pack 1", &RecommendedSoftCurrencyPack::Pack1, PackSoftCurrencyType{0});
    saved.Value("Pack 2", &RecommendedSoftCurrencyPack::Pack2, PackSoftCurrencyType{0});
}

}  // namespace QOR::ZEPHON::Gameplay::Tweaks::Data::Store
