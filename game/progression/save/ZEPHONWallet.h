#pragma once

#include "core/users/UserWallet.h"
#include "game/progression/GameEnums.h"

namespace QOR::ZEPHON {

/// The game's currencies: the two spendable ones, three kinds of upgrade points and a blueprint currency per car.
class ZEPHONWallet : public RozuVeviviv::UserWallet {
public:
    static constexpr char UPGRADE_POINT_POWER_CURRENCY_TOKEN[] = "Upgrade Point Power";
    static constexpr char UPGRADE_POINT_HANDLING_CURRENCY_TOKEN[] = "Upgrade Point Handling";
    static constexpr char UPGRADE_POINT_BRAKE_CURRENCY_TOKEN[] = "Upgrade Point Brake";

    /// "BluePrint " and the car's name.
    static std::string GetBlueprintCurrencyName(CarType carType);

    /// False, and nothing changed, when the wallet lacks the car's blueprint currency.
    bool EarnCarBlueprint(CarType carType, std::uint32_t amount);

    /// Every currency of the game, in the order in which a new wallet gets them.
    static std::vector<std::string> GameCurrencyNames();
    /// Adds every game currency that is missing, with its starting amount.
    void AddGameCurrencies();

    static void DeclareData(RozuVeviviv::DataClass<ZEPHONWallet>& saved);

protected:
    void DefaultPostInitWithPropertiesCustom() override;
    bool DeserializeCustom(RozuVeviviv::DataSerializerReader& reader, std::uint32_t dataVersion,
                           const std::string& context) override;
};

}  // namespace QOR::ZEPHON
