/*
 * Answers the screens' questions about the current slot, a car's upgrade levels and the next car
 * to unlock by distance. Reading and raising a level share one mapping from stat to field.
 */
#include "game/screens/GameData.h"

namespace QOR::ZEPHON::UI {

std::shared_ptr<ZEPHONSlot> CurrentSlot() {
    const auto user = CurrentGameUser();
    return user ? user->CurrentSlot() : nullptr;
}

namespace {

int* LevelOf(CarData& car, UpgradeType stat) {
    switch (stat) {
    case UpgradeType::POWER:
        return &car.SpeedUpdadeLevel;
    case UpgradeType::HANDLING:
        return &car.HandlingUpgradeLevel;
    case UpgradeType::BRAKE:
        return &car.BrakeUpgradeLevel;
    default:
        return nullptr;
    }
}

}  // namespace

int StatLevel(const CarData& car, UpgradeType stat) {
    // The cast lets the reader reuse the mapping; the level is only read through it, so the const
    // car stays unchanged.
    const int* level = LevelOf(const_cast<CarData&>(car), stat);
    return level ? *level : -1;
}

void RaiseStatLevel(CarData& car, UpgradeType stat) {
    if (int* level = LevelOf(car, stat))
        ++*level;
}

DistanceCandidate NextCarByDistance(ZEPHONSlot& slot, const ZEPHONTweaksData& tweaks) {
    DistanceCandidate best;
    for (const CarType car : AllCarTypes) {
        const auto carData = slot.GetCarData(car);
        const auto unlock = tweaks.GetCarUnlockRequirement(car);
        if (!carData || carData->Owned || !unlock)
            continue;
        // The strict comparison keeps the first car of a tie: with distances 500, 300 and 300, the
        // second car wins. Prices of other kinds are ignored.
        for (const auto& price : unlock->Requirements)
            if (price->PriceId == PriceType::DISTANCE && price->Amount < best.distance)
                best = {car, price->Amount, unlock};
    }
    return best;
}

}  // namespace QOR::ZEPHON::UI
