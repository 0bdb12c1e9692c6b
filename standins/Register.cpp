#include "standins/Register.h"

#include "engine/content/TypeRegistry.h"
#include "standins/ads/TestAdNetwork.h"
#include "standins/analytics/AnalyticsFile.h"
#include "standins/store/TestStore.h"

namespace Standins {

void RegisterStandinClasses(Engine::TypeRegistry& types) {
    types.Add<AnalyticsFile, TestAdNetwork, TestStore>();
}

}  // namespace Standins
