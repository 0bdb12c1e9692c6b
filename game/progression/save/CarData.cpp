#include "game/progression/save/CarData.h"

#include "game/progression/cars/CarColor.h"
#include "game/progression/cars/CarInfo.h"
#include "game/progression/save/BalanceLink.h"

namespace QOR::ZEPHON {

using namespace RozuVeviviv;

void CarData::DeclareData(DataClass<CarData>& saved) {
    saved.Extends<DataContainer>("Brixtor Car Data", 1, 0);
    saved.Value("Car Id", &CarData::CarType, CarType::INVALID);
    saved.Value("Owned", &CarData::Owned, false);
    saved.Value("Current Rank", &CarData::CurrentRank, 0);
    // Every save of this class holds these two, so they are read as members of its first version.
    saved.Value("Kms", &CarData::KMs, 0.0);
    saved.Value("FTUE can Claim by distance", &CarData::HaveShownClaimNotification, false);
    saved.Value("Speed Upgrade Level", &CarData::SpeedUpdadeLevel, 0);
    saved.Value("Brake Upgrade Level", &CarData::BrakeUpgradeLevel, 0);
    saved.Value("Handling Upgrade Level", &CarData::HandlingUpgradeLevel, 0);
    saved.Child("Owned Colors", &CarData::OwnedColors);
    saved.Value("Selected Color", &CarData::SelectedCarColor, CarColorType::INVALID);
}

bool CarData::CanPurchaseColor(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < OwnedColors.size() && !OwnedColors[index];
}

bool CarData::PurchaseColor(CarColorType color) {
    if (!CanPurchaseColor(color))
        return false;
    OwnedColors[CarColor::GetIndex4CarColor(color)] = true;
    return true;
}

float CarData::GetSpeedFactor() const {
    return BalanceLink::StatFactor(CarType, UpgradeType::POWER, SpeedUpdadeLevel);
}

float CarData::GetHandlingFactor() const {
    return BalanceLink::StatFactor(CarType, UpgradeType::HANDLING, HandlingUpgradeLevel);
}

float CarData::GetBrakeFactor() const {
    return BalanceLink::StatFactor(CarType, UpgradeType::BRAKE, BrakeUpgradeLevel);
}

bool CarData::CheckGameValues(const ZEPHONTweaksData*, const CarInfo* carInfo, const AvailableCarColors* carColors) {
    bool changed = false;
    const std::size_t colorCount = carColors ? carColors->Colors.size() : 0;
    if (OwnedColors.size() < colorCount) {
        OwnedColors.resize(colorCount, false);
        changed = true;
    }
    if (!carInfo)
        return changed;
    const int stock = CarColor::GetIndex4CarColor(carInfo->StockColor);
    if (stock >= 0 && static_cast<std::size_t>(stock) < OwnedColors.size() && !OwnedColors[stock]) {
        OwnedColors[stock] = true;
        changed = true;
    }
    // A colour that the catalogue does not have (from a damaged save, or a paint since withdrawn) cannot be painted.
    const bool known = carColors && carColors->GetCarColor4CarColor(SelectedCarColor);
    if (SelectedCarColor == CarColorType::INVALID || (carColors && !known)) {
        SelectedCarColor = carInfo->StockColor;
        changed = true;
    }
    return changed;
}

}  // namespace QOR::ZEPHON
