#include "game/progression/balance/CarTweaks.h"

#include "engine/runtime/EnumNames.h"

namespace QOR::ZEPHON::Gameplay::Tweaks::Data::CarUnlock {

using RozuVeviviv::DataClass;
using RozuVeviviv::DataContainer;

const Requirement* CarUnlockRequirement::Find(PriceType priceId) const {
    for (const auto& requirement : Requirements)
        if (requirement && requirement->PriceId == priceId)
            return requirement.get();
    return nullptr;
}

void Requirement::DeclareData(DataClass<Requirement>& saved) {
    saved.Extends<DataContainer>("ZEPHON - Runtime - Car Unlock Requirement Condition");
    saved.Value("PriceId", &Requirement::PriceId, PriceType::INVALID);
    saved.Value("Amount", &Requirement::Amount);
}

void CarUnlockRequirement::DeclareData(DataClass<CarUnlockRequirement>& saved) {
    saved.Extends<DataContainer>("ZEPHON - Runtime - Car Unlock Requirements");
    saved.Value("CarId", &CarUnlockRequirement::CarId, CarType::INVALID);
    saved.Child("Requirements", &CarUnlockRequirement::Requirements);
}

}  // namespace QOR::ZEPHON::Gameplay::Tweaks::Data::CarUnlock

namespace QOR::ZEPHON::Gameplay::Tweaks::Data::CarUpgrade {

using RozuVeviviv::DataClass;
using RozuVeviviv::DataContainer;

void Requirement::DeclareData(DataClass<Requirement>& saved) {
    saved.Extends<DataContainer>("ZEPHON - Runtime - Car Upgrade Requirement Condition");
    saved.Value("Type", &Requirement::RequirementType, CarUpgradeParameterType::INVALID);
    saved.Value("Quantity", &Requirement::Quantity);
}

void UpgradeLevel::DeclareData(DataClass<UpgradeLevel>& saved) {
    saved.Extends<DataContainer>("ZEPHON - Runtime - Car Upgrade Level");
    saved.Value("Rank Increment", &UpgradeLevel::RankIncrement);
    saved.Value("Performance", &UpgradeLevel::Performance);
    saved.Child("Requirements", &UpgradeLevel::Requirements);
}

std::span<const std::shared_ptr<UpgradeLevel>> CarUpgradeRequirement::StepsOf(UpgradeType type) const {
    if (const auto* steps = UpgradeLevels.Find(static_cast<int>(type)))
        return *steps;
    return {};
}

std::shared_ptr<UpgradeLevel> CarUpgradeRequirement::StepAt(UpgradeType type, int upgradeLevel) const {
    const auto steps = StepsOf(type);
    if (upgradeLevel < 0 || static_cast<std::size_t>(upgradeLevel) >= steps.size())
        return nullptr;
    return steps[static_cast<std::size_t>(upgradeLevel)];
}

float CarUpgradeRequirement::GetStatFactor(UpgradeType type, int upgradeLevel) const {
    if (upgradeLevel <= 0)
        return 0.f;
    // A saved level may lie beyond a table that has since grown shorter: it keeps the best step there is.
    const auto steps = StepsOf(type);
    if (steps.empty())
        return 0.f;
    const auto& step = steps[std::min(static_cast<std::size_t>(upgradeLevel), steps.size()) - 1];
    return step ? static_cast<float>(step->Performance) / 100.f : 0.f;
}

std::string CarUpgradeRequirement::GetStatName(UpgradeType type) {
    switch (type) {
    case UpgradeType::POWER:
        return "STR_POWER";
    case UpgradeType::HANDLING:
        return "STR_CONTROL";
    case UpgradeType::BRAKE:
        return "STR_BRAKES";
    default:
        return std::string(Engine::EnumName(type));
    }
}

void CarUpgradeRequirement::DeclareData(DataClass<CarUpgradeRequirement>& saved) {
    saved.Extends<DataContainer>("ZEPHON - Runtime - Car Upgrade Requirement");
    saved.Value("Id", &CarUpgradeRequirement::CarId, CarType::INVALID);
    saved.Value("Initial Rank", &CarUpgradeRequirement::InitialRank);
    saved.Value("Max Rank", &CarUpgradeRequirement::MaxRank);
    saved.Child("Upgrade Levels", &CarUpgradeRequirement::UpgradeLevels);
    saved.Child("Max Upgrade Level", &CarUpgradeRequirement::UpgradeMaxLevels);
}

}  // namespace QOR::ZEPHON::Gameplay::Tweaks::Data::CarUpgrade

namespace QOR::ZEPHON::Gameplay::Tweaks::Data::CarCustomization {

void CarPaintCustomization::DeclareData(RozuVeviviv::DataClass<CarPaintCustomization>& saved) {
    saved.Extends<RozuVeviviv::DataContainer>("ZEPHON - Runtime - Car Paint Customization");
    saved.Value("Color", &CarPaintCustomization::Color, CarColorType::INVALID);
    saved.Value("Soft Currency Price", &CarPaintCustomization::SoftCurrenctPrice);
}

}  // namespace QOR::ZEPHON::Gameplay::Tweaks::Data::CarCustomization
