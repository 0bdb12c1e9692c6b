/*
 * Declares how one car's record is saved, answers for its paint and upgrades, and repairs it
 * against the catalogues. Upgrade factors come from the balance data current at each call. The
 * paint checks go by the length of OwnedColors, which CheckGameValues brings up to that of the
 * catalogue.
 */
#include "game/progression/save/CarData.h"

#include "game/progression/balance/ZEPHONTweaksData.h"
#include "game/progression/cars/CarColor.h"
#include "game/progression/cars/CarInfo.h"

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

// With colours owned as true, false, false, index 1 can be bought, 0 is owned already and 3 is
// past the end. The bounds are tested before the list is read.
bool CarData::CanPurchaseColor(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < OwnedColors.size() && !OwnedColors[index];
}

bool CarData::PurchaseColor(CarColorType color) {
    if (!CanPurchaseColor(color))
        return false;
    // The check goes by the colour's number and this by GetIndex4CarColor, so the two have to
    // agree for the index to be in range.
    OwnedColors[CarColor::GetIndex4CarColor(color)] = true;
    return true;
}

std::shared_ptr<ZEPHONTweaksData> CarData::GetTweaksData() {
    return ZEPHONTweaksData::Current();
}

float CarData::GetSpeedFactor() const {
    const auto tweaks = GetTweaksData();
    // The balance data calls the speed upgrade power.
    return tweaks ? tweaks->GetPowerFactor(CarType, SpeedUpdadeLevel) : 0.f;
}

float CarData::GetHandlingFactor() const {
    const auto tweaks = GetTweaksData();
    return tweaks ? tweaks->GetHandlingFactor(CarType, HandlingUpgradeLevel) : 0.f;
}

float CarData::GetBrakeFactor() const {
    const auto tweaks = GetTweaksData();
    return tweaks ? tweaks->GetBrakeFactor(CarType, BrakeUpgradeLevel) : 0.f;
}

bool CarData::CheckGameValues(const ZEPHONTweaksData*, const CarInfo* carInfo, const AvailableCarColors* carColors) {
    bool changed = false;
    const std::size_t colorCount = carColors ? carColors->Colors.size() : 0;
    // Grows before the stock colour is looked up, so that its index can fit. Two entries against a
    // catalogue of five gain three unowned ones; a longer list is never cut.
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
    // Without a catalogue, known is false for every colour, so only INVALID is replaced then and
    // any other choice is kept.
    if (SelectedCarColor == CarColorType::INVALID || (carColors && !known)) {
        SelectedCarColor = carInfo->StockColor;
        changed = true;
    }
    return changed;
}

}  // namespace QOR::ZEPHON
