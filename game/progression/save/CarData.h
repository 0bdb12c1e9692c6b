#pragma once

#include "core/save/DataClass.h"
#include "game/progression/GameEnums.h"

namespace QOR::ZEPHON {

class AvailableCarColors;
class AvailableCars;
struct CarInfo;
class ZEPHONTweaksData;

/// One car of the save slot, owned or not: its rank, upgrade levels, paint and the distance driven with it.
class CarData : public RozuVeviviv::DataContainer {
public:
    ZEPHON::CarType CarType = CarType::INVALID;
    bool Owned = false;
    int CurrentRank = 0;
    double KMs = 0;  ///< Metres driven with this car.
    bool HaveShownClaimNotification = false;
    int SpeedUpdadeLevel = 0;  ///< The power level. Levels count the steps bought: 0 is none.
    int BrakeUpgradeLevel = 0;
    int HandlingUpgradeLevel = 0;
    std::vector<bool> OwnedColors;  ///< One per catalogue colour, indexed by the colour's value.
    CarColorType SelectedCarColor = CarColorType::INVALID;

    /// A colour outside the list counts as not purchasable: it is none of the catalogue's.
    bool CanPurchaseColor(CarColorType color) const { return CanPurchaseColor(static_cast<int>(color)); }
    bool CanPurchaseColor(int index) const;
    /// Marks the colour owned. Spends nothing: the paint shop pays.
    bool PurchaseColor(CarColorType color);

    /// The factors of the current levels, 0 without balance data.
    float GetSpeedFactor() const;
    float GetHandlingFactor() const;
    float GetBrakeFactor() const;

    /// The loaded balance data; null before it is loaded or without the application.
    static std::shared_ptr<ZEPHONTweaksData> GetTweaksData();

    /// Brings the record in line with the catalogues; true when it changed.
    bool CheckGameValues(const ZEPHONTweaksData* tweaks, const CarInfo* carInfo, const AvailableCarColors* carColors);

    static void DeclareData(RozuVeviviv::DataClass<CarData>& saved);
};

}  // namespace QOR::ZEPHON
