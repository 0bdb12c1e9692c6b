#pragma once

#include "game/progression/GameEnums.h"

#include <functional>
#include <vector>

namespace QOR::ZEPHON {

/// What the saved game asks of the balance data, in one place. Without the balance add-on every query answers as
/// for a missing record: rank 0, no class, factor 0, no zone unlocks.
class BalanceLink {
public:
    /// One zone that unlocks once its requirements are met.
    struct ZoneUnlock {
        ZoneType Zone = ZoneType::INVALID;
        std::function<bool()> IsFulfilled;
    };

    /// The balance-data add-on is part of the application.
    static bool Exists();
    static int InitialCarRank(CarType car);
    /// `INVALID` when the car has no class.
    static CarClassType CarClassOf(CarType car);
    /// The factor of `level` steps of that upgrade.
    static float StatFactor(CarType car, UpgradeType type, int level);
    /// The garage lists follow the balance data's car order; the player's first car leads it.
    static void MoveCarToFront(CarType car);
    /// The balance add-on keeps the player's group with the installation's data.
    static void StoreSegmentationGroup(int group);
    /// In the order in which the balance data holds them.
    static std::vector<ZoneUnlock> ZoneUnlocks();
};

}  // namespace QOR::ZEPHON
