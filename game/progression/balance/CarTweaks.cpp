/*
 * Prices cars and their upgrade steps from balance records and takes the payment. The car half
 * finds the current player itself: a purchase looks up the requirement, checks the save slot, then
 * tests distance or spends from the wallet before the slot is given the car. The upgrade half is
 * handed a wallet and the car's data, and a step asks its requirements one by one, first to check
 * and then to consume. The `DeclareData` functions tie each record's fields to the names used in
 * stored data.
 */
#include "game/progression/balance/CarTweaks.h"

#include "core/app/GameApp.h"
#include "engine/runtime/EnumNames.h"
#include "game/progression/save/ZEPHONAppConfig.h"
#include "game/progression/save/ZEPHONUser.h"

namespace QOR::ZEPHON::Gameplay::Tweaks::Data::CarUnlock {

using RozuVeviviv::DataClass;
using RozuVeviviv::DataContainer;

namespace {

/// The current user, with a slot and a wallet; null without the application or either of them.
std::shared_ptr<ZEPHONUser> CurrentPlayer() {
    if (!RozuVeviviv::GameApp::IsInstanceValid())
        return nullptr;
    const auto user = RozuVeviviv::CurrentUser<ZEPHONUser>();
    // Callers use `Wallet` and `CurrentSlot()` without testing them again, so both must be checked
    // here.
    return user && user->Wallet && user->CurrentSlot() ? user : nullptr;
}

/// Empty for a distance: it is driven, not paid.
std::string CurrencyOf(PriceType priceId, CarType car) {
    // The default also catches `INVALID`, and callers treat the empty name as a refusal.
    switch (priceId) {
    case PriceType::SOFT_CURRENCY:
        return RozuVeviviv::UserWallet::SOFT_CURRENCY_TOKEN;
    case PriceType::HARD_CURRENCY:
        return RozuVeviviv::UserWallet::HARD_CURRENCY_TOKEN;
    case PriceType::BLUEPRINT:
        return ZEPHONWallet::GetBlueprintCurrencyName(car);
    default:
        return {};
    }
}

/// A blueprint button reads "held/needed", and the price is what is needed. A label of another form is the price.
std::string NeededOf(const std::string& label) {
    // "3/10" gives "10", and so does "3/10/x", since a second slash ends the part. "250" has no
    // slash and comes back whole.
    const auto slash = label.find('/');
    if (slash == std::string::npos)
        return label;
    const auto end = label.find('/', slash + 1);
    return label.substr(slash + 1, end == std::string::npos ? std::string::npos : end - slash - 1);
}

}  // namespace

std::uint32_t CarUnlockRequirement::GetPrice(PriceType priceId) const {
    const Requirement* requirement = Find(priceId);
    if (!requirement)
        return 0;
    // Currency and blueprint amounts are shown as stored; only metres need converting below.
    if (priceId != PriceType::DISTANCE)
        return requirement->Amount;
    const auto app = RozuVeviviv::GameApp::ValidInstance();
    const auto settings = app ? app->GetAppData<ZEPHONAppConfig>() : nullptr;
    // Without the settings the metres become kilometres: 2500 gives 2.5, which is returned as 2.
    const float distance =
        settings ? settings->Convert2Miles(requirement->Amount) : static_cast<float>(requirement->Amount) / 1000.f;
    return static_cast<std::uint32_t>(distance);
}

bool CarUnlockRequirement::CanPurchase(PriceType priceId) const {
    const Requirement* requirement = Find(priceId);
    const auto player = CurrentPlayer();
    if (!requirement || !player)
        return false;
    // Compares the stored amount and not the truncated figure from `GetPrice`, so 2400 does not
    // satisfy a requirement of 2500 even if both display as 2.
    if (priceId == PriceType::DISTANCE)
        return player->CurrentSlot()->TotalDistance() >= requirement->Amount;
    const std::string currency = CurrencyOf(priceId, CarId);
    return !currency.empty() && player->Wallet->HasOfCurrencyAtLeast(currency, requirement->Amount, false);
}

bool CarUnlockRequirement::Purchase(PriceType priceId, const std::string& price,
                                    const std::string& priceDiscount) const {
    const Requirement* requirement = Find(priceId);
    const auto player = CurrentPlayer();
    if (!requirement || !player)
        return false;
    const auto slot = player->CurrentSlot();
    // Checked before anything is spent: the slot would refuse such a car only once it had been paid for.
    const auto car = slot->AllCarData().ValueOr(static_cast<int>(CarId));
    if (!car || car->Owned)
        return false;
    // Nothing is spent for a distance. The slot is asked only once the distance is reached, and
    // "Distance" goes where a currency name would.
    if (priceId == PriceType::DISTANCE)
        return slot->TotalDistance() >= requirement->Amount &&
               slot->PurchaseCar(CarId, "Distance", price, priceDiscount);

    const std::string currency = CurrencyOf(priceId, CarId);
    if (currency.empty())
        return false;
    // Only the reported text is cut down, as from "12/10" to "10". The sum charged is the
    // requirement's `Amount`, whatever the label says.
    const std::string shownPrice = priceId == PriceType::BLUEPRINT ? NeededOf(price) : price;
    auto& wallet = *player->Wallet;
    // The order matters: each call runs only if the one before it succeeded, so the car is not
    // handed over without a successful spend. Unlike `CanPurchase`, the check passes true, so a
    // shortfall is announced.
    return wallet.HasOfCurrencyAtLeast(currency, requirement->Amount, true) &&
           wallet.SpendOfCurrency(currency, requirement->Amount) &&
           slot->PurchaseCar(CarId, currency, shownPrice, priceDiscount);
}

// Entries are searched in list order and empty ones are skipped, so a second requirement of the
// same kind has no effect. The result still belongs to `Requirements` and must not outlive its
// entry there.
const Requirement* CarUnlockRequirement::Find(PriceType priceId) const {
    for (const auto& requirement : Requirements)
        if (requirement && requirement->PriceId == priceId)
            return requirement.get();
    return nullptr;
}

// The strings are the stored names, separate from the member names; changing one cuts the field
// off from existing data.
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
using RozuVeviviv::UserWallet;
using enum CarUpgradeParameterType;

// Blueprints are counted per car, which is why the car's data is needed. The control kind maps to
// the token named for handling.
std::string Requirement::CurrencyOf(const CarData& carData) const {
    switch (RequirementType) {
    case HARD_CURRENCY:
        return UserWallet::HARD_CURRENCY_TOKEN;
    case SOFT_CURRENCY:
        return UserWallet::SOFT_CURRENCY_TOKEN;
    case BLUEPRINT:
        return ZEPHONWallet::GetBlueprintCurrencyName(carData.CarType);
    case NEED_BRAKE_UPGRADE_POINT:
        return ZEPHONWallet::UPGRADE_POINT_BRAKE_CURRENCY_TOKEN;
    case NEED_POWER_UPGRADE_POINT:
        return ZEPHONWallet::UPGRADE_POINT_POWER_CURRENCY_TOKEN;
    case NEED_CONTROL_UPGRADE_POINT:
        return ZEPHONWallet::UPGRADE_POINT_HANDLING_CURRENCY_TOKEN;
    default:
        return {};
    }
}

// Level kinds read the car alone and ignore `wallet` and `notify`. A brake level requirement with
// `Quantity` 3 passes from level 3 upwards.
bool Requirement::IsFullFilled(const UserWallet& wallet, const CarData& carData, bool notify) const {
    switch (RequirementType) {
    case NEEDED_BRAKE_LEVEL_AT:
        return carData.BrakeUpgradeLevel >= Quantity;
    case NEEDED_POWER_LEVEL_AT:
        return carData.SpeedUpdadeLevel >= Quantity;
    case NEEDED_CONTROL_LEVEL_AT:
        return carData.HandlingUpgradeLevel >= Quantity;
    default: {
        const std::string currency = CurrencyOf(carData);
        // An unknown kind has no currency and is never met, so a single one blocks its whole step.
        return !currency.empty() && CheckCurrency(wallet, currency, notify);
    }
    }
}

// Level kinds must report success here, because `UpgradeLevel::Consume` combines all the results
// and would otherwise report failure for a paid step.
bool Requirement::Consume(UserWallet& wallet, const CarData& carData) const {
    switch (RequirementType) {
    case NEEDED_BRAKE_LEVEL_AT:
    case NEEDED_POWER_LEVEL_AT:
    case NEEDED_CONTROL_LEVEL_AT:
        return true;
    default: {
        const std::string currency = CurrencyOf(carData);
        return !currency.empty() && SpendCurrency(wallet, currency);
    }
    }
}

bool Requirement::CheckCurrency(const UserWallet& wallet, const std::string& currency, bool notify) const {
    // Negative quantities are raised to 0 before the cast; -1 would otherwise become 4294967295
    // and could hardly be met.
    return wallet.HasOfCurrencyAtLeast(currency, static_cast<std::uint32_t>(std::max(Quantity, 0)), notify);
}

bool Requirement::SpendCurrency(UserWallet& wallet, const std::string& currency) const {
    // Uses the same clamp as `CheckCurrency`, so the amount spent equals the amount checked.
    return wallet.SpendOfCurrency(currency, static_cast<std::uint32_t>(std::max(Quantity, 0)));
}

// A step with no requirements, or with only empty entries, counts as met.
bool UpgradeLevel::IsFullFilled(const UserWallet& wallet, const CarData& carData, bool notify,
                                bool ignoreCurrency) const {
    for (const auto& requirement : Requirements) {
        if (!requirement)
            continue;
        const auto type = requirement->RequirementType;
        // Blueprints and upgrade points are still checked when currency is ignored.
        if (ignoreCurrency && (type == HARD_CURRENCY || type == SOFT_CURRENCY))
            continue;
        // Requirements after the first failure are not asked, so with `notify` they raise nothing
        // either.
        if (!requirement->IsFullFilled(wallet, carData, notify))
            return false;
    }
    return true;
}

bool UpgradeLevel::Consume(UserWallet& wallet, const CarData& carData) const {
    // Hard and soft prices are included in this check, even if the caller ignored them when
    // showing the step.
    if (!IsFullFilled(wallet, carData, true, false))
        return false;
    // Everything is taken even when one part fails, as the step has been checked as a whole.
    bool allConsumed = true;
    for (const auto& requirement : Requirements)
        if (requirement)
            allConsumed = requirement->Consume(wallet, carData) && allConsumed;
    return allConsumed;
}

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

// The span looks into the table without copying it, so it is valid only while that entry stays
// unchanged. A missing stat and one with an empty list look the same to callers.
std::span<const std::shared_ptr<UpgradeLevel>> CarUpgradeRequirement::StepsOf(UpgradeType type) const {
    if (const auto* steps = UpgradeLevels.Find(static_cast<int>(type)))
        return *steps;
    return {};
}

std::shared_ptr<UpgradeLevel> CarUpgradeRequirement::StepAt(UpgradeType type, int upgradeLevel) const {
    const auto steps = StepsOf(type);
    if (upgradeLevel < 0 || static_cast<std::size_t>(upgradeLevel) >= steps.size())
        return nullptr;
    // The number of steps bought is also the index of the next: with 2 bought, index 2 is the
    // third step. With 5 steps in all, level 5 has already returned null.
    return steps[static_cast<std::size_t>(upgradeLevel)];
}

float CarUpgradeRequirement::GetStatFactor(UpgradeType type, int upgradeLevel) const {
    if (upgradeLevel <= 0)
        return 0.f;
    // A saved level may lie beyond a table that has since grown shorter: it keeps the best step there is.
    const auto steps = StepsOf(type);
    // Must come before the index below, where an empty list would make 0 - 1 wrap around to a huge
    // value.
    if (steps.empty())
        return 0.f;
    // Level n reads index n - 1, unlike `StepAt`. With 5 steps, level 3 reads index 2, and level 7
    // is held to 5 and reads index 4.
    const auto& step = steps[std::min(static_cast<std::size_t>(upgradeLevel), steps.size()) - 1];
    // The cast comes before the division to keep the fraction: 85 gives 0.85, where whole numbers
    // would give 0.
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
        // Other values have no translation key, so the enum's own name is returned.
        return std::string(Engine::EnumName(type));
    }
}

void CarUpgradeRequirement::DeclareData(DataClass<CarUpgradeRequirement>& saved) {
    saved.Extends<DataContainer>("ZEPHON - Runtime - Car Upgrade Requirement");
    saved.Value("Id", &CarUpgradeRequirement::CarId, CarType::INVALID);
    saved.Value("Initial Rank", &CarUpgradeRequirement::InitialRank);
    saved.Value("Max Rank", &CarUpgradeRequirement::MaxRank);
    saved.Child("Upgrade Levels", &CarUpgradeRequirement::UpgradeLevels);
    // Stored apart from the steps: `GetMaxStat` reads this map, while `StepAt` goes by the length
    // of the step list. Changing one does not change the other.
    saved.Child("Max Upgrade Level", &CarUpgradeRequirement::UpgradeMaxLevels);
}

}  // namespace QOR::ZEPHON::Gameplay::Tweaks::Data::CarUpgrade

namespace QOR::ZEPHON::Gameplay::Tweaks::Data::CarCustomization {

// The colour identifies the paint, and the price is in soft currency only.
void CarPaintCustomization::DeclareData(RozuVeviviv::DataClass<CarPaintCustomization>& saved) {
    saved.Extends<RozuVeviviv::DataContainer>("ZEPHON - Runtime - Car Paint Customization");
    saved.Value("Color", &CarPaintCustomization::Color, CarColorType::INVALID);
    saved.Value("Soft Currency Price", &CarPaintCustomization::SoftCurrenctPrice);
}

}  // namespace QOR::ZEPHON::Gameplay::Tweaks::Data::CarCustomization
