/*
 * Decides whether a zone's conditions are met by looking at the cars owned in the current user's
 * slot, and supplies the text that goes with each condition. A zone record holds a list of
 * conditions and passes when all of them do. One kind asks for a particular car; the others
 * compare a number of owned cars with their Quantity and differ in the class they count. Those
 * share CountText and HasCount, which both draw on OwnedCount, so text and outcome rest on the
 * same figure. Without a current slot a condition counts as unmet and a count text is empty.
 */
#include "game/progression/balance/ZoneTweaks.h"

#include "game/progression/balance/ZEPHONTweaksData.h"
#include "game/progression/cars/CarInfo.h"
#include "game/progression/save/ZEPHONUser.h"
#include "ui/UIBackendAddon.h"

#include <fmt/format.h>

namespace QOR::ZEPHON::Gameplay::Tweaks::Data::ZoneUnlock {

using RozuVeviviv::DataClass;
using RozuVeviviv::DataContainer;

namespace {

/// The slot whose cars the requirements look at; null without the application or a current slot.
std::shared_ptr<ZEPHONSlot> CurrentSlot() {
    const auto user = RozuVeviviv::CurrentUser<ZEPHONUser>();
    return user ? user->CurrentSlot() : nullptr;
}

/// `ALL` counts every owned car.
std::optional<int> OwnedCount(CarClassType carClass) {
    const auto slot = CurrentSlot();
    // No slot is kept distinct from owning no cars: with a Quantity of 0, a slot without cars
    // meets the condition, while a missing slot does not.
    if (!slot)
        return std::nullopt;
    return carClass == CarClassType::ALL ? slot->OwnedCarCount() : slot->CountOwnedCarsByClass(carClass);
}

std::string CountText(CarClassType carClass, std::int32_t quantity) {
    const auto owned = OwnedCount(carClass);
    // Three cars owned of five wanted reads "3/5". The owned number is not capped, so seven reads
    // "7/5".
    return owned ? fmt::format("{}/{}", *owned, quantity) : std::string();
}

bool HasCount(CarClassType carClass, std::int32_t quantity) {
    const auto owned = OwnedCount(carClass);
    // Reaching the quantity is enough: 5 owned of 5 passes, 4 does not. The first test also keeps
    // an empty optional from being read.
    return owned && *owned >= quantity;
}

}  // namespace

Engine::Ref<RozuVeviviv::TranslationManager> Requirement::GetTranslationManager() {
    return RozuVeviviv::FindTranslationManager();
}

std::string OwnSpecificCarRequirement::GetDisplayString() {
    // Only the car's name, with no progress, and it does not depend on a slot.
    return CarInfo::GetDisplayName(CarId);
}

bool OwnSpecificCarRequirement::IsFullilled() {
    // Asking the slot for its record of a car would make one, and ask for a save, from within a check.
    const auto slot = CurrentSlot();
    const auto car = slot ? slot->AllCarData().ValueOr(static_cast<int>(CarId)) : nullptr;
    // A record in the slot does not by itself mean the player has the car, so the Owned flag
    // decides. Without a slot or a record the answer is false.
    return car && car->Owned;
}

void OwnSpecificCarRequirement::DeclareData(DataClass<OwnSpecificCarRequirement>& saved) {
    saved.Extends<Requirement>("ZEPHON - Runtime - Own Specific Car Requirement");
    saved.Value("Car Id", &OwnSpecificCarRequirement::CarId, CarType::INVALID);
}

std::string TotalOwnedCarCountRequirement::GetDisplayString() {
    // ALL takes the branch of OwnedCount that asks for the slot's total instead of a count by
    // class.
    return CountText(CarClassType::ALL, Quantity);
}

bool TotalOwnedCarCountRequirement::IsFullilled() {
    return HasCount(CarClassType::ALL, Quantity);
}

void TotalOwnedCarCountRequirement::DeclareData(DataClass<TotalOwnedCarCountRequirement>& saved) {
    saved.Extends<Requirement>("ZEPHON - Runtime - Total Car Count Requirement");
    saved.Value("Quantity", &TotalOwnedCarCountRequirement::Quantity);
}

std::string TotalOwnedLightWeightCarCountRequirement::GetDisplayString() {
    // Text and check must name the same class, or the player could read "3/3" on a condition that
    // still fails. The same holds for each counting type below.
    return CountText(CarClassType::LIGHTWEIGHT, Quantity);
}

bool TotalOwnedLightWeightCarCountRequirement::IsFullilled() {
    return HasCount(CarClassType::LIGHTWEIGHT, Quantity);
}

void TotalOwnedLightWeightCarCountRequirement::DeclareData(DataClass<TotalOwnedLightWeightCarCountRequirement>& saved) {
    saved.Extends<Requirement>("ZEPHON - Runtime - Total Lightweight Car Count Requirement");
    saved.Value("Quantity", &TotalOwnedLightWeightCarCountRequirement::Quantity);
}

std::string TotalOwnedClassicCarCountRequirement::GetDisplayString() {
    return CountText(CarClassType::CLASSIC, Quantity);
}

bool TotalOwnedClassicCarCountRequirement::IsFullilled() {
    // Cars of other classes do not help here: with a Quantity of 2, one classic and four sport
    // cars leave this unmet.
    return HasCount(CarClassType::CLASSIC, Quantity);
}

void TotalOwnedClassicCarCountRequirement::DeclareData(DataClass<TotalOwnedClassicCarCountRequirement>& saved) {
    saved.Extends<Requirement>("ZEPHON - Runtime - Total Classic Car Count Requirement");
    saved.Value("Quantity", &TotalOwnedClassicCarCountRequirement::Quantity);
}

std::string TotalOwnedSportCarCountRequirement::GetDisplayString() {
    // The number is fetched from the slot at each call and not stored here, so the text follows
    // changes in the slot once it is asked for again.
    return CountText(CarClassType::SPORT, Quantity);
}

bool TotalOwnedSportCarCountRequirement::IsFullilled() {
    return HasCount(CarClassType::SPORT, Quantity);
}

void TotalOwnedSportCarCountRequirement::DeclareData(DataClass<TotalOwnedSportCarCountRequirement>& saved) {
    saved.Extends<Requirement>("ZEPHON - Runtime - Total Sport Car Count Requirement");
    saved.Value("Quantity", &TotalOwnedSportCarCountRequirement::Quantity);
}

std::string TotalOwnedElectricCarCountRequirement::GetDisplayString() {
    return CountText(CarClassType::ELECTRIC, Quantity);
}

bool TotalOwnedElectricCarCountRequirement::IsFullilled() {
    // The result is not remembered, so a condition met once can fail later if the slot's count
    // drops or another slot becomes current.
    return HasCount(CarClassType::ELECTRIC, Quantity);
}

void TotalOwnedElectricCarCountRequirement::DeclareData(DataClass<TotalOwnedElectricCarCountRequirement>& saved) {
    saved.Extends<Requirement>("ZEPHON - Runtime - Total Electric Car Count Requirement");
    saved.Value("Quantity", &TotalOwnedElectricCarCountRequirement::Quantity);
}

std::string TotalOwnedHyperCarCountRequirement::GetDisplayString() {
    return CountText(CarClassType::HYPERCAR, Quantity);
}

bool TotalOwnedHyperCarCountRequirement::IsFullilled() {
    // A hypercar counts here and also towards TotalOwnedCarCountRequirement, so one car can
    // advance several conditions of a zone.
    return HasCount(CarClassType::HYPERCAR, Quantity);
}

void TotalOwnedHyperCarCountRequirement::DeclareData(DataClass<TotalOwnedHyperCarCountRequirement>& saved) {
    saved.Extends<Requirement>("ZEPHON - Runtime - Total Hyper Car Count Requirement");
    saved.Value("Quantity", &TotalOwnedHyperCarCountRequirement::Quantity);
}

std::string TotalOwnedOffRoadCarCountRequirement::GetDisplayString() {
    // Text is empty only without a slot; a player with no off-road car sees "0/2" for a Quantity
    // of 2.
    return CountText(CarClassType::OFFROAD, Quantity);
}

bool TotalOwnedOffRoadCarCountRequirement::IsFullilled() {
    return HasCount(CarClassType::OFFROAD, Quantity);
}

void TotalOwnedOffRoadCarCountRequirement::DeclareData(DataClass<TotalOwnedOffRoadCarCountRequirement>& saved) {
    saved.Extends<Requirement>("ZEPHON - Runtime - Total OffRoad Car Count Requirement");
    saved.Value("Quantity", &TotalOwnedOffRoadCarCountRequirement::Quantity);
}

bool ZoneUnlockRequirement::IsFullilled() const {
    // A zone with an empty list passes at once, even without a slot. A null entry counts as unmet
    // and so keeps the zone locked. The check stops at the first condition that fails.
    return std::ranges::all_of(Requirements,
                               [](const auto& requirement) { return requirement && requirement->IsFullilled(); });
}

void ZoneUnlockRequirement::DeclareData(DataClass<ZoneUnlockRequirement>& saved) {
    saved.Extends<DataContainer>("ZEPHON - Runtime - Zone Unlock Requirements");
    // GetZoneUnlockRequirement finds the record by this value and takes the first match, so a
    // second record for the same zone has no effect; its conditions belong in the first one's
    // list.
    saved.Value("ZoneId", &ZoneUnlockRequirement::ZoneId, ZoneType::INVALID);
    // The list can mix the condition types above, and their order does not change the result.
    saved.Child("Requirements", &ZoneUnlockRequirement::Requirements);
}

}  // namespace QOR::ZEPHON::Gameplay::Tweaks::Data::ZoneUnlock
