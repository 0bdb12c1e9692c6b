#pragma once

#include "core/app/GameApp.h"
#include "game/driving/garage/GarageCameraManager.h"
#include "game/progression/balance/ZEPHONTweaksData.h"
#include "game/progression/cars/CarClass.h"
#include "game/progression/cars/CarColor.h"
#include "game/progression/cars/CarInfo.h"
#include "game/progression/save/CarData.h"
#include "game/progression/save/ZEPHONSlot.h"
#include "game/progression/save/ZEPHONUser.h"
#include "game/progression/save/ZEPHONWallet.h"

#include <limits>

/// What the screens read of the running game. Each answer is null when the game does not have it (yet).
namespace QOR::ZEPHON::UI {

using CarUnlockRequirement = ZEPHONTweaksData::CarUnlockRequirement;
using CarUpgradeRequirement = ZEPHONTweaksData::CarUpgradeRequirement;
using UpgradeLevel = ZEPHONTweaksData::UpgradeLevel;

/// The balance tables, once they are loaded.
inline std::shared_ptr<ZEPHONTweaksData> FindTweaksData() {
    return ZEPHONTweaksData::Current();
}
inline std::shared_ptr<ZEPHONUser> CurrentGameUser() {
    return RozuVeviviv::CurrentUser<ZEPHONUser>();
}
std::shared_ptr<ZEPHONSlot> CurrentSlot();
inline std::shared_ptr<ZEPHONWallet> CurrentGameWallet() {
    return RozuVeviviv::CurrentWallet<ZEPHONWallet>();
}
/// The garage scene's camera rig.
inline Engine::Ref<GarageCameraManager> FindGarageCamera() {
    return Engine::FindFirst<GarageCameraManager>();
}

/// The car not owned yet whose unlock asks for the least distance driven; the first of a tie. None: `car` is INVALID.
struct DistanceCandidate {
    CarType car = CarType::INVALID;
    std::uint32_t distance = std::numeric_limits<std::uint32_t>::max();
    std::shared_ptr<CarUnlockRequirement> unlock;
};
DistanceCandidate NextCarByDistance(ZEPHONSlot& slot, const ZEPHONTweaksData& tweaks);

/// A car's stored level of a stat: the steps bought, 0 for none. -1 for a value that is no stat.
int StatLevel(const CarData& car, UpgradeType stat);
/// One step more of the stat.
void RaiseStatLevel(CarData& car, UpgradeType stat);

}  // namespace QOR::ZEPHON::UI
