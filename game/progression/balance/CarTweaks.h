#pragma once

#include "core/save/DataContainerCollections.h"
#include "game/progression/GameEnums.h"

#include <span>

namespace RozuVeviviv {
class UserWallet;
}

namespace QOR::ZEPHON {
class CarData;
}

// The balance records of the cars: what each costs, the steps of its upgrades and the price of each paint.

namespace QOR::ZEPHON::Gameplay::Tweaks::Data::CarUnlock {

/// One way to pay for a car, and how much: currency units, blueprints, or metres driven.
class Requirement : public RozuVeviviv::DataContainer {
public:
    PriceType PriceId = PriceType::INVALID;
    std::uint32_t Amount = 0;

    static void DeclareData(RozuVeviviv::DataClass<Requirement>& saved);
};

/// The prices of one car, one per way to pay. Each operation takes the first requirement of the asked way.
class CarUnlockRequirement : public RozuVeviviv::DataContainer {
public:
    CarType CarId = CarType::INVALID;
    std::vector<std::shared_ptr<Requirement>> Requirements;

    /// Null when the car cannot be paid that way.
    const Requirement* Find(PriceType priceId) const;

    /// 0 when the car cannot be paid that way; a distance in the player's display unit, truncated.
    std::uint32_t GetPrice(PriceType priceId) const;
    /// Whether the player could pay now. Raises no short-on-currency event.
    bool CanPurchase(PriceType priceId) const;
    /// Pays and buys the car. `price` and `priceDiscount` are the button's texts, passed on for analytics; a blueprint
    /// price reads "held/needed". Spends nothing and refuses a car that is owned already or that the save lacks.
    bool Purchase(PriceType priceId, const std::string& price, const std::string& priceDiscount) const;

    static void DeclareData(RozuVeviviv::DataClass<CarUnlockRequirement>& saved);
};

}  // namespace QOR::ZEPHON::Gameplay::Tweaks::Data::CarUnlock

namespace QOR::ZEPHON::Gameplay::Tweaks::Data::CarUpgrade {

/// One thing that an upgrade step takes or needs: currency, blueprints, upgrade points, or another stat's level.
class Requirement : public RozuVeviviv::DataContainer {
public:
    CarUpgradeParameterType RequirementType = CarUpgradeParameterType::INVALID;
    std::int32_t Quantity = 0;

    /// `carData` is the car being upgraded; its blueprints and levels count.
    bool IsFullFilled(const RozuVeviviv::UserWallet& wallet, const CarData& carData, bool notify) const;
    /// Takes what the requirement takes. Level requirements take nothing, and are true.
    bool Consume(RozuVeviviv::UserWallet& wallet, const CarData& carData) const;
    /// The wallet holds at least `Quantity` of `currency`.
    bool CheckCurrency(const RozuVeviviv::UserWallet& wallet, const std::string& currency, bool notify) const;
    bool SpendCurrency(RozuVeviviv::UserWallet& wallet, const std::string& currency) const;

    static void DeclareData(RozuVeviviv::DataClass<Requirement>& saved);

private:
    /// The currency that the requirement counts, or empty for a level or an unknown kind.
    std::string CurrencyOf(const CarData& carData) const;
};

/// One step of one stat: what it takes, the rank it adds and the performance that the car then has.
class UpgradeLevel : public RozuVeviviv::DataContainer {
public:
    std::int32_t RankIncrement = 0;
    std::int32_t Performance = 0;  ///< Percent of the car's stock tuning.
    std::vector<std::shared_ptr<Requirement>> Requirements;

    /// Stops at the first requirement that fails. `ignoreCurrency` skips the hard and soft prices, which the player
    /// can still buy.
    bool IsFullFilled(const RozuVeviviv::UserWallet& wallet, const CarData& carData, bool notify,
                      bool ignoreCurrency) const;
    /// Takes every requirement, once all are met. Raising the car's level is the caller's.
    bool Consume(RozuVeviviv::UserWallet& wallet, const CarData& carData) const;

    static void DeclareData(RozuVeviviv::DataClass<UpgradeLevel>& saved);
};

/// Keyed by `UpgradeType` value; the steps in the order they are bought.
using UpgradeLevelTable = Engine::OrderedMap<int, std::vector<std::shared_ptr<UpgradeLevel>>>;

/// The ranks and upgrade steps of one car.
class CarUpgradeRequirement : public RozuVeviviv::DataContainer {
public:
    CarType CarId = CarType::INVALID;
    std::int32_t InitialRank = 0;
    std::int32_t MaxRank = 0;
    UpgradeLevelTable UpgradeLevels;
    Engine::OrderedMap<int, int> UpgradeMaxLevels;  ///< Keyed by `UpgradeType` value.

    /// The steps of a stat; empty when it has none.
    std::span<const std::shared_ptr<UpgradeLevel>> StepsOf(UpgradeType type) const;
    /// The step bought when `upgradeLevel` steps are; null past the last.
    std::shared_ptr<UpgradeLevel> StepAt(UpgradeType type, int upgradeLevel) const;

    /// 0 at level 0; else the performance of the last step bought, as a factor (100 gives 1). A level past the
    /// table counts as its last step.
    float GetStatFactor(UpgradeType type, int upgradeLevel) const;
    float GetPowerFactor(int level) const { return GetStatFactor(UpgradeType::POWER, level); }
    float GetHandlingFactor(int level) const { return GetStatFactor(UpgradeType::HANDLING, level); }
    float GetBrakeFactor(int level) const { return GetStatFactor(UpgradeType::BRAKE, level); }
    /// 0 when the stat has no maximum.
    int GetMaxStat(UpgradeType type) const { return UpgradeMaxLevels.ValueOr(static_cast<int>(type)); }

    /// The translation key of a stat's name, or the name of the value.
    static std::string GetStatName(UpgradeType type);

    static void DeclareData(RozuVeviviv::DataClass<CarUpgradeRequirement>& saved);
};

class RequirementList : public RozuVeviviv::DataContainerList<std::shared_ptr<Requirement>> {
public:
    static void DeclareData(RozuVeviviv::DataClass<RequirementList>& saved) {
        saved.Extends<DataContainerList>("ZEPHON - Runtime - DataContainer Requirement List");
    }
};

class UpgradeLevelList : public RozuVeviviv::DataContainerList<std::shared_ptr<UpgradeLevel>> {
public:
    static void DeclareData(RozuVeviviv::DataClass<UpgradeLevelList>& saved) {
        saved.Extends<DataContainerList>("ZEPHON - Runtime - Car Upgrade Level List");
    }
};

class UpgradeLevelDictionary
    : public RozuVeviviv::DataContainerDictionary<int, std::vector<std::shared_ptr<UpgradeLevel>>> {
public:
    static void DeclareData(RozuVeviviv::DataClass<UpgradeLevelDictionary>& saved) {
        saved.Extends<DataContainerDictionary>("ZEPHON - Runtime - Upgrade Level DataContainer Dictionary");
    }
};

}  // namespace QOR::ZEPHON::Gameplay::Tweaks::Data::CarUpgrade

namespace QOR::ZEPHON::Gameplay::Tweaks::Data::CarCustomization {

/// What a paint costs.
class CarPaintCustomization : public RozuVeviviv::DataContainer {
public:
    CarColorType Color = CarColorType::INVALID;
    std::uint32_t SoftCurrenctPrice = 0;

    static void DeclareData(RozuVeviviv::DataClass<CarPaintCustomization>& saved);
};

}  // namespace QOR::ZEPHON::Gameplay::Tweaks::Data::CarCustomization
