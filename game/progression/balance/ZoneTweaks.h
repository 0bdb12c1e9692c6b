#pragma once

#include "core/save/DataClass.h"
#include "game/progression/GameEnums.h"

#include "engine/runtime/Ref.h"

#include <optional>

namespace RozuVeviviv {
class TranslationManager;
}

// What unlocks each zone: owning a certain car, or enough cars, or enough of one class.

namespace QOR::ZEPHON::Gameplay::Tweaks::Data::ZoneUnlock {

/// One condition of a zone. Each kind is held in the list by its own class token.
class Requirement : public RozuVeviviv::DataContainer {
public:
    /// What the zone screen shows for the condition: a car's name, or "owned/needed".
    virtual std::string GetDisplayString() = 0;
    /// False without the application or a current slot.
    virtual bool IsFullilled() = 0;

    /// The interface's translations; null without the UI add-on.
    static Engine::Ref<RozuVeviviv::TranslationManager> GetTranslationManager();

    static void DeclareData(RozuVeviviv::DataClass<Requirement>& saved) {
        saved.Extends<DataContainer>("ZEPHON - Runtime - Zone Requirement");
    }

protected:
    Requirement() = default;
};

class OwnSpecificCarRequirement : public Requirement {
public:
    CarType CarId = CarType::INVALID;

    std::string GetDisplayString() override;
    bool IsFullilled() override;

    static void DeclareData(RozuVeviviv::DataClass<OwnSpecificCarRequirement>& saved);
};

// The count requirements: at least `Quantity` owned cars, of one class or of any. Each shows "owned/needed", and
// both texts are empty without the application or a current slot.

/// Counts every owned car.
class TotalOwnedCarCountRequirement : public Requirement {
public:
    std::int32_t Quantity = 0;

    std::string GetDisplayString() override;
    bool IsFullilled() override;

    static void DeclareData(RozuVeviviv::DataClass<TotalOwnedCarCountRequirement>& saved);
};

/// Counts owned `LIGHTWEIGHT` cars.
class TotalOwnedLightWeightCarCountRequirement : public Requirement {
public:
    std::int32_t Quantity = 0;

    std::string GetDisplayString() override;
    bool IsFullilled() override;

    static void DeclareData(RozuVeviviv::DataClass<TotalOwnedLightWeightCarCountRequirement>& saved);
};

/// Counts owned `CLASSIC` cars.
class TotalOwnedClassicCarCountRequirement : public Requirement {
public:
    std::int32_t Quantity = 0;

    std::string GetDisplayString() override;
    bool IsFullilled() override;

    static void DeclareData(RozuVeviviv::DataClass<TotalOwnedClassicCarCountRequirement>& saved);
};

/// Counts owned `SPORT` cars.
class TotalOwnedSportCarCountRequirement : public Requirement {
public:
    std::int32_t Quantity = 0;

    std::string GetDisplayString() override;
    bool IsFullilled() override;

    static void DeclareData(RozuVeviviv::DataClass<TotalOwnedSportCarCountRequirement>& saved);
};

/// Counts owned `ELECTRIC` cars.
class TotalOwnedElectricCarCountRequirement : public Requirement {
public:
    std::int32_t Quantity = 0;

    std::string GetDisplayString() override;
    bool IsFullilled() override;

    static void DeclareData(RozuVeviviv::DataClass<TotalOwnedElectricCarCountRequirement>& saved);
};

/// Counts owned `HYPERCAR` cars.
class TotalOwnedHyperCarCountRequirement : public Requirement {
public:
    std::int32_t Quantity = 0;

    std::string GetDisplayString() override;
    bool IsFullilled() override;

    static void DeclareData(RozuVeviviv::DataClass<TotalOwnedHyperCarCountRequirement>& saved);
};

/// Counts owned `OFFROAD` cars.
class TotalOwnedOffRoadCarCountRequirement : public Requirement {
public:
    std::int32_t Quantity = 0;

    std::string GetDisplayString() override;
    bool IsFullilled() override;

    static void DeclareData(RozuVeviviv::DataClass<TotalOwnedOffRoadCarCountRequirement>& saved);
};

/// What unlocks one zone: all of its requirements, checked in order.
class ZoneUnlockRequirement : public RozuVeviviv::DataContainer {
public:
    ZoneType ZoneId = ZoneType::INVALID;
    std::vector<std::shared_ptr<Requirement>> Requirements;

    /// True for an empty list.
    bool IsFullilled() const;

    static void DeclareData(RozuVeviviv::DataClass<ZoneUnlockRequirement>& saved);
};

}  // namespace QOR::ZEPHON::Gameplay::Tweaks::Data::ZoneUnlock
