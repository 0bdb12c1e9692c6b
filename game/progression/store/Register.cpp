/*
 * Makes the seven concrete store item classes known to the type registry. The abstract currency
 * bases behind them are left out, since no object can be made of those.
 */
#include "game/progression/store/Register.h"

#include "engine/content/TypeRegistry.h"
#include "game/progression/store/ZEPHONStoreItems.h"

namespace QOR::ZEPHON {

void RegisterStoreClasses(Engine::TypeRegistry& types) {
    using namespace Gameplay::Revenue;
    types.Add<StarterPackInAppPurchaseItem, TweakableCarPaintInAppPurchaseItem, TweakableHardCurrencyInAppPurchaseItem,
              TweakableSoftCurrencyInAppPurchaseItem, TweakableSoftCurrencyWithHardCurrencyInAppPurchaseItem,
              TweakableVideo2HardCurrencyInAppPurchaseItem, TweakableVideo2SoftCurrencyInAppPurchaseItem>();
}

}  // namespace QOR::ZEPHON
