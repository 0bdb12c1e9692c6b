#include "game/progression/save/ZEPHONWallet.h"

#include "core/app/GameApp.h"
#include "engine/runtime/EnumNames.h"

namespace QOR::ZEPHON {

using namespace RozuVeviviv;

std::string ZEPHONWallet::GetBlueprintCurrencyName(CarType carType) {
    return "BluePrint " + std::string(Engine::EnumName(carType));
}

bool ZEPHONWallet::EarnCarBlueprint(CarType carType, std::uint32_t amount) {
    const std::string name = GetBlueprintCurrencyName(carType);
    if (!HasCurrencyType(name))
        return false;
    EarnOfCurrency(name, amount);
    RozuVeviviv::RequestSaveGame();
    return true;
}

std::vector<std::string> ZEPHONWallet::GameCurrencyNames() {
    std::vector<std::string> names = {HARD_CURRENCY_TOKEN, SOFT_CURRENCY_TOKEN, UPGRADE_POINT_BRAKE_CURRENCY_TOKEN,
                                      UPGRADE_POINT_HANDLING_CURRENCY_TOKEN, UPGRADE_POINT_POWER_CURRENCY_TOKEN};
    for (const CarType car : AllCarTypes)
        names.push_back(GetBlueprintCurrencyName(car));
    return names;
}

void ZEPHONWallet::AddGameCurrencies() {
    // The development amounts are not used.
    for (const std::string& name : GameCurrencyNames()) {
        const bool spendable = name == HARD_CURRENCY_TOKEN || name == SOFT_CURRENCY_TOKEN;
        const std::uint32_t initial = name == HARD_CURRENCY_TOKEN ? 50 : name == SOFT_CURRENCY_TOKEN ? 1000 : 0;
        AddNewCurrencyTypeWithInitialAmount(name, initial, spendable ? 1000000 : 100000);
    }
}

void ZEPHONWallet::DefaultPostInitWithPropertiesCustom() {
    // Ours first: the base adds "Hard" and "Soft" only when they are missing, and at 0.
    AddGameCurrencies();
    UserWallet::DefaultPostInitWithPropertiesCustom();
}

bool ZEPHONWallet::DeserializeCustom(DataSerializerReader& reader, std::uint32_t dataVersion,
                                     const std::string& context) {
    if (!UserWallet::DeserializeCustom(reader, dataVersion, context))
        return false;
    // A save that lacks a currency (one from before a car was added, or one whose record was lost) would never
    // regain it, and every blueprint of that car would be thrown away. Those come back at 0; the rest stay as read.
    for (const std::string& name : GameCurrencyNames())
        AddNewCurrencyType(name);
    return true;
}

void ZEPHONWallet::DeclareData(DataClass<ZEPHONWallet>& saved) {
    saved.Extends<UserWallet>("Brixtor Wallet", 0, 0);
}

}  // namespace QOR::ZEPHON
