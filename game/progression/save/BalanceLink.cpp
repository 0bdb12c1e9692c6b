#include "game/progression/save/BalanceLink.h"

#include "core/app/GameApp.h"

namespace QOR::ZEPHON {

using namespace RozuVeviviv;

namespace {
constexpr char TWEAKS_ADDON[] = "Tweaks";
}

bool BalanceLink::Exists() {
    const auto app = GameApp::ValidInstance();
    return app && app->TryGetAddon<IBackendAddon>(TWEAKS_ADDON);
}

// The tables are not part of the game yet: every query answers as for a missing record.

int BalanceLink::InitialCarRank(CarType) {
    return 0;
}

CarClassType BalanceLink::CarClassOf(CarType) {
    return CarClassType::INVALID;
}

float BalanceLink::StatFactor(CarType, UpgradeType, int) {
    return 0.f;
}

void BalanceLink::MoveCarToFront(CarType) {}

void BalanceLink::StoreSegmentationGroup(int) {}

std::vector<BalanceLink::ZoneUnlock> BalanceLink::ZoneUnlocks() {
    return {};
}

}  // namespace QOR::ZEPHON
