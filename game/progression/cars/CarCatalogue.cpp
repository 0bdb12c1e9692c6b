/*
 * Finds cars, paints and classes in the asset lists by id, builds and translates the names shown
 * for them, and puts car instances into a scene. The lookups are linear scans in which the first
 * match wins. An instance is made by InstanciateGarageCar or InstanciateActionCar, which pick the
 * template and pass it to InstanciateCar; that hands the car's info, save data and paints to the
 * instance's CarStatus. Names go through the UI add-on's translations, looked up anew for each
 * text, so they also work before an interface exists.
 */
#include "core/app/GameApp.h"
#include "engine/content/Template.h"
#include "engine/runtime/EnumNames.h"
#include "engine/runtime/SceneObject.h"
#include "game/progression/cars/CarClass.h"
#include "game/progression/cars/CarColor.h"
#include "game/progression/cars/CarInfo.h"
#include "game/progression/cars/CarStatus.h"
#include "game/progression/cars/SpawnLocation.h"
#include "ui/UIBackendAddon.h"

#include <algorithm>

namespace QOR::ZEPHON {

using namespace RozuVeviviv;

namespace {

// The raw pointer keeps nothing alive, so callers use it at once and do not store it.
TranslationManager* Translations() {
    const auto ui = FindAddon<UIBackendAddon>();
    return ui ? ui->TranslationMgr.get() : nullptr;
}

std::string Translate(const std::string& key) {
    const TranslationManager* translations = Translations();
    return translations ? translations->GetString(key) : key;
}

}  // namespace

// The pointer leads into Colors itself, so it must not be kept across a change to that list.
const CarColor* AvailableCarColors::GetCarColor4CarColor(CarColorType color) const {
    const auto found = std::ranges::find(Colors, color, &CarColor::Id);
    return found == Colors.end() ? nullptr : &*found;
}

// Turns a missing paint into std::out_of_range for the getters that have no null to return.
// CarStatus::Configure uses the nullable lookup instead, because it has a fallback colour to try.
const CarColor& AvailableCarColors::RequireCarColor(CarColorType color) const {
    const CarColor* entry = GetCarColor4CarColor(color);
    if (!entry)
        throw std::out_of_range(fmt::format("[AvailableCarColors] - no paint for the colour {}", int(color)));
    return *entry;
}

Engine::Color AvailableCarColors::GetColor4CarColor(CarColorType color) const {
    return RequireCarColor(color).Color;
}

std::shared_ptr<Engine::Material> AvailableCarColors::GetMaterial4CarColor(CarColorType color,
                                                                           bool garageMaterial) const {
    const CarColor& entry = RequireCarColor(color);
    // The exception covers a missing entry, not an empty slot: a paint found without this material
    // still gives null.
    return garageMaterial ? entry.MaterialGarage : entry.MaterialActionPhase;
}

// Points into Cars, with the same limit on its lifetime as a paint's pointer.
const CarInfo* AvailableCars::GetCarInfo4CarType(CarType carId) const {
    const auto found = std::ranges::find(Cars, carId, &CarInfo::CarType);
    return found == Cars.end() ? nullptr : &*found;
}

std::shared_ptr<Engine::Sprite> AvailableCars::GetSprite4CarType(CarType carId) const {
    const CarInfo* info = GetCarInfo4CarType(carId);
    // Null has two meanings here: no such car, or a car without a picture.
    return info ? info->CarSprite : nullptr;
}

void AvailableCars::LocalizationHelper() const {
    // Written out by hand, not derived from Cars. A new car needs its key added here, spelled as
    // GetDisplayName builds it.
    static constexpr const char* Keys[] = {
        "STR_SC01_MAXI5",        "STR_SC02_SUPERLIGHT", "STR_SC03_GALLOPGT",  "STR_SC04_SUPERWASP",
        "STR_SC05_SUPERTURISMO", "STR_SC06_REBEL",      "STR_SC07_FORZONGTX", "STR_SC08_HYPERSPORT",
        "STR_SC09_ZENITH",       "STR_SC12_EAGLERZ",    "STR_SC14_COMPACTS",  "STR_SUV01_ARENA",
        "STR_SUV02_CONQUEROR",   "STR_SUV03_SAURUS",    "STR_SUV04_BOXER",    "STR_SUV06_KADALGT",
    };
    if (const TranslationManager* translations = Translations())
        for (const char* key : Keys)
            (void)translations->GetString(key);
}

std::string CarInfo::GetDisplayName(ZEPHON::CarType carId) {
    // The enumerator's name is part of the key, so renaming a car type also changes the text it
    // looks up: SC06_REBEL gives "STR_SC06_REBEL".
    return Translate("STR_" + std::string(Engine::EnumName(carId)));
}

Engine::SceneObject& CarInfo::InstanciateCar(const Engine::Template& carTemplate, Engine::Transform* parent,
                                             std::shared_ptr<CarData> carData,
                                             const AvailableCarColors* carColors) const {
    Engine::SceneObject& car = carTemplate.Instantiate(parent);
    // A template without a CarStatus still yields an instance, but then the save data and paints
    // go unused and it keeps the template's look.
    if (const auto status = car.GetComponent<CarStatus>())
        status->Configure(*this, std::move(carData), carColors);
    return car;
}

Engine::SceneObject* CarInfo::InstanciateGarageCar(Engine::Transform* parent, std::shared_ptr<CarData> carData,
                                                   const AvailableCarColors* carColors) const {
    return GarageTemplate ? &InstanciateCar(*GarageTemplate, parent, std::move(carData), carColors) : nullptr;
}

// Differs from the garage variant in the template alone. Whether the instance is then treated as
// drivable is settled in CarStatus::Configure, by the presence of a vehicle controller.
Engine::SceneObject* CarInfo::InstanciateActionCar(Engine::Transform* parent, std::shared_ptr<CarData> carData,
                                                   const AvailableCarColors* carColors) const {
    return ActionTemplate ? &InstanciateCar(*ActionTemplate, parent, std::move(carData), carColors) : nullptr;
}

namespace {

/// The key of a class's name; empty for a value that is no class.
std::string ClassKey(CarClassType carClass) {
    switch (carClass) {
    case CarClassType::LIGHTWEIGHT:
    case CarClassType::CLASSIC:
    case CarClassType::SPORT:
    case CarClassType::ELECTRIC:
    case CarClassType::HYPERCAR:
    case CarClassType::OFFROAD:
    case CarClassType::ALL:
        return "STR_CLASS_" + std::string(Engine::EnumName(carClass));
    default:
        return {};
    }
}

std::string TranslateOrUnknown(const TranslationManager* translationMgr, const std::string& key) {
    if (key.empty())
        return "??";
    return translationMgr ? translationMgr->GetString(key) : key;
}

}  // namespace

std::string CarClass::GetDisplayName(const TranslationManager* translationMgr, ZEPHON::CarClassType carClass) {
    return TranslateOrUnknown(translationMgr, ClassKey(carClass));
}

std::string CarClass::GetDisplayDescription(const TranslationManager* translationMgr, ZEPHON::CarClassType carClass) {
    const std::string key = ClassKey(carClass);
    // An empty key has to stay empty: with the suffix it would become "_DESC" and no longer be
    // recognised as unknown. SPORT gives "STR_CLASS_SPORT_DESC".
    return TranslateOrUnknown(translationMgr, key.empty() ? key : key + "_DESC");
}

std::shared_ptr<Engine::Sprite> AvailableCarClasses::GetSprite4CarClassType(CarClassType carClass) const {
    const auto found = std::ranges::find(CarClasses, carClass, &CarClass::CarClassType);
    return found == CarClasses.end() ? nullptr : found->CarClassSprite;
}

std::string SpawnLocation::LocationName() const {
    // The ID is already the whole key; no prefix is added as for cars and classes.
    return Translate(LocationTranslationID);
}

}  // namespace QOR::ZEPHON
