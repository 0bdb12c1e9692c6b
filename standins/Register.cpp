#include "standins/Register.h"

#include "engine/content/TypeRegistry.h"
#include "standins/ads/TestAdNetwork.h"
#include "standins/analytics/AnalyticsFile.h"
#include "standins/permissions/DesktopPermissionHelper.h"
#include "standins/recording/DesktopScreenRecorder.h"
#include "standins/store/TestStore.h"

namespace Standins {

void RegisterStandinClasses(Engine::TypeRegistry& types) {
    types.Add<AnalyticsFile, DesktopPermissionHelper, TestAdNetwork, TestStore>();
    types.Add<DesktopScreenRecorder>();
}

}  // namespace Standins
