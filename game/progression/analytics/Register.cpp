/*
 * Adds the analytics action classes listed here to the registry that the caller passes in; a class
 * missing from the list is not registered by this function.
 */
#include "game/progression/analytics/Register.h"

#include "engine/content/TypeRegistry.h"
#include "game/progression/analytics/AnalyticsHooks.h"

namespace QOR::ZEPHON {

void RegisterAnalyticsClasses(Engine::TypeRegistry& types) {
    using namespace Analytics;
    types.Add<ConvertHard2SoftFireAnalytics, ExitFreeRoamFireAnalytics, GameStartFireAnalytics,
              ItemClaimedFireAnalytics, PurchaseGachaFireAnalytics, RevenueStartedFireAnalytics,
              WatchVideoFireAnalytics, ItemActivatedFireAnalytics, ItemTimeSkippedFireAnalytics, SetZoneOnSlot>();
}

}  // namespace QOR::ZEPHON
