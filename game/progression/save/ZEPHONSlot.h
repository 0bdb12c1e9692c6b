#pragma once

#include "engine/platform/OrderedMap.h"
#include "engine/runtime/Event.h"
#include "game/progression/cars/SpawnLocation.h"
#include "game/progression/save/CarData.h"
#include "game/progression/save/ZEPHONFTUE.h"
#include "game/progression/save/ZoneData.h"

#include <optional>

namespace QOR::ZEPHON {

/// One save slot: a record for every car and zone, the selection, the first-time hints and the distance driven.
/// It also holds the rules of owning things: the starting cars and zones, buying a car and unlocking zones.
class ZEPHONSlot : public RozuVeviviv::DataContainer {
public:
    // Obsolete and read-only: neither written nor read, so they always hold their defaults.
    bool FTUE_C03_Upgrade = true;  ///< Moved to FTUEData.Need2Show_C03_Upgrade.
    bool FTUE_B01_Rewards = true;  ///< Moved to FTUEData.Need2Show_B01_Rewards.
    int FTUE_Box_Counter = 0;      ///< Moved to FTUEData.Collected_Box_Counter.

    std::shared_ptr<ZEPHONFTUE> FTUEData;

    /// The place chosen for the next drive; not saved.
    std::optional<SpawnLocation> SelectedSpawnLocation;
    /// The zone being driven in; not saved.
    ZoneType CurrenZone = ZoneType::CITY;

    Engine::Event<CarType> OnCarPurchaseEvent;
    Engine::Event<CarType> OnCarPurchaseFailEvent;
    Engine::Event<CarType> OnSelectionChangeEvent;
    Engine::Event<const std::shared_ptr<ZoneData>&> OnZoneUnlockedEvent;

    CarType SelectedCarType() const { return static_cast<CarType>(m_selectedCarIndex); }
    /// Null when the selected car has no record.
    std::shared_ptr<CarData> CurrentCarData() const { return m_availableCars.ValueOr(m_selectedCarIndex); }
    std::shared_ptr<ZoneData> SelectedZone() const { return GetZoneData(static_cast<ZoneType>(m_selectedZoneIndex)); }

    bool HasCarData(CarType type) const { return m_availableCars.ContainsKey(static_cast<int>(type)); }
    bool HasZoneData(ZoneType type) const { return m_availableZones.ContainsKey(static_cast<int>(type)); }
    /// An absent record of a car is made, with the initial rank and its colours set (and saved). Null for `INVALID`.
    std::shared_ptr<CarData> GetCarData(CarType type);
    std::shared_ptr<ZoneData> GetZoneData(ZoneType type) const {
        return m_availableZones.ValueOr(static_cast<int>(type));
    }
    /// Every record, also of cars that this version does not know.
    const Engine::OrderedMap<int, std::shared_ptr<CarData>>& AllCarData() const { return m_availableCars; }
    const Engine::OrderedMap<int, std::shared_ptr<ZoneData>>& AllZoneData() const { return m_availableZones; }

    int OwnedCarCount() const;
    int CountOwnedCarsByClass(CarClassType carClass) const;
    int OwnedLightWeightCarCount() const { return CountOwnedCarsByClass(CarClassType::LIGHTWEIGHT); }
    int OwnedClassicCarCount() const { return CountOwnedCarsByClass(CarClassType::CLASSIC); }
    int OwnedSportCarCount() const { return CountOwnedCarsByClass(CarClassType::SPORT); }
    int OwnedElectricCarCount() const { return CountOwnedCarsByClass(CarClassType::ELECTRIC); }
    int OwnedHyperCarCount() const { return CountOwnedCarsByClass(CarClassType::HYPERCAR); }
    int OwnedOffRoadCarCount() const { return CountOwnedCarsByClass(CarClassType::OFFROAD); }
    /// False without the application.
    static bool IsCarClass(const ZEPHONTweaksData* tweaks, CarType carId, CarClassType carClass);

    /// Metres, rounded to 2 decimals.
    double TotalDistance() const;
    /// Adds the metres to the total and to the current car's.
    void TotalDistance(double metres);
    std::string TotalDistanceString() const;

    /// False without a record; ownership is not checked.
    bool SelectCarByType(CarType type);
    bool SelectZoneByType(ZoneType type);
    /// The price has been paid by the caller. The texts are for analytics.
    bool PurchaseCar(CarType type, const std::string& currencyType, const std::string& price,
                     const std::string& priceDiscount);
    /// Owns every zone whose requirements are met; saving is the caller's.
    void CheckIfZoneUnlocksIsAvailable();
    /// Brings every car record in line with the catalogues; true when one changed.
    bool CheckGameValues(const ZEPHONTweaksData* tweaks, const AvailableCars* cars,
                         const AvailableCarColors* carColors);

    void SetDefaultOwnedCars(const std::vector<CarType>& carIDs);
    void SetDefaultOwnedZones(const std::vector<ZoneType>& zoneIDs);
    void SetDefaultOwnedCar(CarType carId);
    void SetDefaultOwnedZone(ZoneType zoneId);

    /// Run by the user after every load and for a new game.
    void PostLoad();

    static void DeclareData(RozuVeviviv::DataClass<ZEPHONSlot>& saved);

protected:
    void DefaultPostInitWithPropertiesCustom() override;
    bool DeserializeCustom(RozuVeviviv::DataSerializerReader& reader, std::uint32_t dataVersion,
                           const std::string& context) override;
    bool UpgradeCustom(RozuVeviviv::DataSerializerReader& reader, std::uint32_t dataVersion) override;

private:
    std::shared_ptr<CarData> AddCarData(CarType type);
    void AddMissingZones();
    /// Keeps the selection on a car that this version can show.
    void CheckSelectedCar();

    Engine::OrderedMap<int, std::shared_ptr<CarData>> m_availableCars;  ///< By `CarType` value.
    int m_selectedCarIndex = 0;                                         ///< A `CarType` value.
    Engine::OrderedMap<int, std::shared_ptr<ZoneData>> m_availableZones;
    int m_selectedZoneIndex = 0;
    double m_totalDistance = 0;  ///< Metres.
};

}  // namespace QOR::ZEPHON
