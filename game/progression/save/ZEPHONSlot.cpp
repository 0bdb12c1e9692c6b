/*
 * Keeps the car and zone records of one save slot and applies the ownership rules to them. The
 * records sit in two maps keyed by enum value, which lookups, counts, purchases and unlocks share.
 * Setup and reading fill gaps in the records; PostLoad then grants the starting cars and zones,
 * repairs the selection and checks the zone unlocks, in that order. Balance data is fetched again
 * for each operation and may be null, in which case ranks fall back to 0 and no zone unlocks.
 */
#include "game/progression/save/ZEPHONSlot.h"

#include "core/app/GameApp.h"
#include "core/util/Logger.h"
#include "engine/platform/Format.h"
#include "game/driving/car/VornRepositionButtonBehaviour.h"
#include "game/progression/ZEPHONPersistentReferences.h"
#include "game/progression/analytics/ZEPHONAnalyticsEvents.h"
#include "game/progression/balance/ZEPHONTweaksData.h"
#include "game/progression/save/ZEPHONUser.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

namespace QOR::ZEPHON {

using namespace RozuVeviviv;

namespace {

int InitialCarRank(CarType type) {
    const auto tweaks = ZEPHONTweaksData::Current();
    return tweaks ? tweaks->GetInitialCarRank(type) : 0;
}

/// An event that cannot be told (its inputs are missing) must not undo the purchase or unlock it reports.
void Report(const AnalyticsAction& event) {
    try {
        event.Send();
    } catch (const std::exception& error) {
        Logger::LogWarning("{0} was not sent: {1}", event.EventName(), error.what());
    }
}

// Looks for the value in the list of cars instead of testing a range, so a number read from a save
// counts only if it is listed.
bool IsKnownCar(int value) {
    return std::ranges::find(AllCarTypes, static_cast<CarType>(value)) != std::end(AllCarTypes);
}

}  // namespace

void ZEPHONSlot::DeclareData(DataClass<ZEPHONSlot>& saved) {
    saved.Extends<DataContainer>("Brixtor SLOT", 0, 2);
    saved.Child("Owned Cars", &ZEPHONSlot::m_availableCars);
    saved.Value("Selected Car Index", &ZEPHONSlot::m_selectedCarIndex, 0);
    saved.Child("Owned Zones", &ZEPHONSlot::m_availableZones);
    saved.Value("Selected Zone Index", &ZEPHONSlot::m_selectedZoneIndex, 0);
    saved.Value("FTUE C03 Upgrade", &ZEPHONSlot::FTUE_C03_Upgrade, true).ReadOnly();
    saved.Value("FTUE B01 Rewards", &ZEPHONSlot::FTUE_B01_Rewards, true).ReadOnly();
    saved.Value("FTUE Recovered Box Counter", &ZEPHONSlot::FTUE_Box_Counter, 0).ReadOnly();
    saved.Child("FTUE Data", &ZEPHONSlot::FTUEData).AddedIn(1);
    saved.Value("Total Distance", &ZEPHONSlot::m_totalDistance, 0.0).AddedIn(2);
}

// Car records are made up front only when the balance add-on is present; otherwise GetCarData
// makes them when they are first asked for. Zone records need no balance data and are always
// filled in.
void ZEPHONSlot::DefaultPostInitWithPropertiesCustom() {
    DataContainer::DefaultPostInitWithPropertiesCustom();
    if (FindAddon<TweaksBackendAddon>())
        for (const CarType car : AllCarTypes)
            if (!HasCarData(car))
                AddCarData(car);
    AddMissingZones();
}

void ZEPHONSlot::AddMissingZones() {
    // The bound is inclusive and the loop walks the plain numbers from 0, so a zone with a value
    // above this last one would get no record.
    for (int zone = 0; zone <= static_cast<int>(ZoneType::AIRPORT_EXPANSION_029); ++zone)
        if (!HasZoneData(static_cast<ZoneType>(zone))) {
            auto data = MakeData<ZoneData>();
            data->ZoneType = static_cast<ZoneType>(zone);
            m_availableZones.Add(zone, std::move(data));
        }
}

bool ZEPHONSlot::DeserializeCustom(DataSerializerReader&, std::uint32_t, const std::string&) {
    // A record that was stored as missing is dropped, and then made again like one that a save lacks: the rest of
    // the player's progress is worth more than refusing the whole save for it.
    for (const int car : m_availableCars.Keys())
        if (!m_availableCars.ValueOr(car))
            m_availableCars.Remove(car);
    // Dropping the null zones first lets AddMissingZones see them as absent, and lets the loops
    // below dereference every record.
    for (const int zone : m_availableZones.Keys())
        if (!m_availableZones.ValueOr(zone))
            m_availableZones.Remove(zone);
    AddMissingZones();
    // The zone's type is its key, and is not saved with it; records made by the read have none yet. Everything
    // looks a car up by its key, so its record follows the key too.
    for (const auto& [zone, data] : m_availableZones)
        data->ZoneType = static_cast<ZoneType>(zone);
    for (const auto& [car, data] : m_availableCars)
        data->CarType = static_cast<CarType>(car);
    // A slot read without hint data gets a fresh record, with every count at 0.
    if (!FTUEData)
        FTUEData = MakeData<ZEPHONFTUE>();
    return true;
}

bool ZEPHONSlot::UpgradeCustom(DataSerializerReader&, std::uint32_t dataVersion) {
    // Version 1 kept the boxes collected in the slot; they count as showings of the two panels.
    if (dataVersion == 1 && FTUEData)
        FTUEData->UpgradeData_01(FTUE_Box_Counter);
    return true;
}

// Makes an unowned-by-purchase record with its type and starting rank, and returns the same object
// that the map holds. Callers check first that the car has none.
std::shared_ptr<CarData> ZEPHONSlot::AddCarData(CarType type) {
    auto data = MakeData<CarData>();
    data->CarType = type;
    data->CurrentRank = InitialCarRank(type);
    m_availableCars.Add(static_cast<int>(type), data);
    return data;
}

// Looking up a car can insert a record, unlike GetZoneData, which returns null for an absent zone.
// Use HasCarData to test without that effect.
std::shared_ptr<CarData> ZEPHONSlot::GetCarData(CarType type) {
    if (auto found = m_availableCars.ValueOr(static_cast<int>(type)))
        return found;
    if (type == CarType::INVALID)
        return nullptr;
    // The record must be in the map before the user's consistency pass, which finds cars by
    // walking the maps of the slots. A save is requested only if that pass reports a change.
    auto data = AddCarData(type);
    const auto user = CurrentUser<ZEPHONUser>();
    const auto references = ZEPHONPersistentReferences::ValidInstance();
    if (user && references &&
        user->CheckGameValues(ZEPHONTweaksData::Current().get(), references->carStuff.get(),
                              references->colorStuff.get()))
        RozuVeviviv::RequestSaveGame();
    return data;
}

int ZEPHONSlot::OwnedCarCount() const {
    return static_cast<int>(std::ranges::count_if(m_availableCars, [](const auto& e) { return e.second->Owned; }));
}

// Fetches the balance data once for the whole count. The class comes from the map key, and cars
// that are not owned are skipped before any class lookup.
int ZEPHONSlot::CountOwnedCarsByClass(CarClassType carClass) const {
    const auto tweaks = ZEPHONTweaksData::Current();
    return static_cast<int>(std::ranges::count_if(m_availableCars, [&](const auto& entry) {
        return entry.second->Owned && IsCarClass(tweaks.get(), static_cast<CarType>(entry.first), carClass);
    }));
}

bool ZEPHONSlot::IsCarClass(const ZEPHONTweaksData* tweaks, CarType carId, CarClassType carClass) {
    // Without balance data the class is -1, which stands for none found.
    const int found = tweaks ? tweaks->GetCarClassFromCarId(carId) : -1;
    return GameApp::IsInstanceValid() && found == static_cast<int>(carClass);
}

double ZEPHONSlot::TotalDistance() const {
    // Halves go to the even neighbour, as the default rounding mode does.
    return std::nearbyint(m_totalDistance * 100.0) / 100.0;
}

// The total grows even when the selected car has no record. The car's share goes to whichever car
// is selected now, so add the distance before changing the selection.
void ZEPHONSlot::TotalDistance(double metres) {
    m_totalDistance += metres;
    if (const auto car = CurrentCarData())
        car->KMs += metres;
}

std::string ZEPHONSlot::TotalDistanceString() const {
    // Formats the raw sum, not the rounded value that TotalDistance() returns; the invariant
    // culture keeps the text independent of the player's locale.
    return Engine::ToString(m_totalDistance, "", Engine::Culture::Invariant());
}

bool ZEPHONSlot::SelectCarByType(CarType type) {
    if (!HasCarData(type))
        return false;
    const bool changed = m_selectedCarIndex != static_cast<int>(type);
    m_selectedCarIndex = static_cast<int>(type);
    // Raised after the index is stored, so listeners that ask for the current car get the new one.
    // Selecting the same car again succeeds without an event.
    if (changed)
        OnSelectionChangeEvent.Raise(type);
    return true;
}

bool ZEPHONSlot::SelectZoneByType(ZoneType type) {
    if (!HasZoneData(type))
        return false;
    m_selectedZoneIndex = static_cast<int>(type);
    return true;
}

bool ZEPHONSlot::PurchaseCar(CarType type, const std::string& currencyType, const std::string& price,
                             const std::string& priceDiscount) {
    // Reads the map directly instead of calling GetCarData, so a car without a record fails the
    // purchase and none is made for it.
    const auto car = m_availableCars.ValueOr(static_cast<int>(type));
    if (!car) {
        OnCarPurchaseFailEvent.Raise(type);
        return false;
    }
    car->Owned = true;
    OnCarPurchaseEvent.Raise(type);
    Report(Analytics::Data::CarBoughtAnalyticsAction(type, currencyType, price, priceDiscount));
    SelectCarByType(type);
    CheckIfZoneUnlocksIsAvailable();
    // Comes last so that the request follows the ownership, the new selection and any zones just
    // unlocked, none of which ask for a save themselves.
    RozuVeviviv::RequestSaveGame();
    return true;
}

void ZEPHONSlot::CheckIfZoneUnlocksIsAvailable() {
    const auto tweaks = ZEPHONTweaksData::Current();
    if (!tweaks)
        return;
    for (const auto& unlock : tweaks->ZoneUnlockRequirements) {
        const auto zone = unlock ? GetZoneData(unlock->ZoneId) : nullptr;
        // Skipping owned zones means that each unlock is reported and announced once, however
        // often this check runs.
        if (!zone || zone->Owned || !unlock->IsFullilled())
            continue;
        zone->Owned = true;
        Report(Analytics::Data::ZoneUnlockedAnalyticsAction(zone->ZoneType));
        OnZoneUnlockedEvent.Raise(zone);
    }
}

bool ZEPHONSlot::CheckGameValues(const ZEPHONTweaksData* tweaks, const AvailableCars* cars,
                                 const AvailableCarColors* carColors) {
    bool changed = false;
    for (const auto& [type, car] : m_availableCars) {
        // A car of a later version keeps its record untouched, for the version that knows it.
        const CarInfo* info = cars ? cars->GetCarInfo4CarType(static_cast<CarType>(type)) : nullptr;
        if (!info)
            continue;
        // The compound assignment always calls the right-hand side, so every known car is checked
        // even after one has changed. Writing it with a short-circuiting "or" would skip the rest.
        changed |= car->CheckGameValues(tweaks, info, carColors);
    }
    return changed;
}

void ZEPHONSlot::SetDefaultOwnedCars(const std::vector<CarType>& carIDs) {
    for (const CarType car : carIDs)
        SetDefaultOwnedCar(car);
}

void ZEPHONSlot::SetDefaultOwnedZones(const std::vector<ZoneType>& zoneIDs) {
    for (const ZoneType zone : zoneIDs)
        SetDefaultOwnedZone(zone);
}

void ZEPHONSlot::SetDefaultOwnedCar(CarType carId) {
    const auto car = GetCarData(carId);
    if (!car)
        return;
    // The starting car is selected only when it first becomes owned; on later loads the player's
    // own choice stands.
    if (!car->Owned) {
        car->Owned = true;
        SelectCarByType(carId);
    }
    // Runs on every call, also for a car that was already owned.
    if (const auto tweaks = ZEPHONTweaksData::Current())
        tweaks->SetCarOrderWithInitialCar(carId);
}

void ZEPHONSlot::SetDefaultOwnedZone(ZoneType zoneId) {
    if (const auto zone = GetZoneData(zoneId); zone && !zone->Owned)
        zone->Owned = true;
}

// Keeps the current selection if it has a record and is a listed car; ownership matters only when
// choosing a replacement. The first match in map order wins, and without one the selection stays
// as it is.
void ZEPHONSlot::CheckSelectedCar() {
    const auto selected = CurrentCarData();
    if (selected && IsKnownCar(m_selectedCarIndex))
        return;
    // A damaged save, or one from a later version: drive an owned car this version knows.
    for (const auto& [type, car] : m_availableCars)
        if (car->Owned && IsKnownCar(type)) {
            SelectCarByType(static_cast<CarType>(type));
            return;
        }
}

void ZEPHONSlot::PostLoad() {
    VornRepositionButtonBehaviour::ZEPH1_RESPAWN() = true;
    // Must come before CheckSelectedCar, which can only fall back on a car that is already owned.
    SetDefaultOwnedCars({CarType::SC01_MAXI5});
    SetDefaultOwnedZones({ZoneType::CITY, ZoneType::OFFROAD, ZoneType::AIRPORT});
    CheckSelectedCar();
    CheckIfZoneUnlocksIsAvailable();
}

}  // namespace QOR::ZEPHON
