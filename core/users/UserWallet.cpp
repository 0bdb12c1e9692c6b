/*
 * Keeps an amount per currency name and tells listeners about changes. The wallet's methods look
 * the currency up, change it and then raise the event. `InGameCurrency` raises nothing itself, so
 * a change made directly on it goes unnoticed.
 */
#include "core/users/UserWallet.h"

#include <limits>

namespace RozuVeviviv {

void InGameCurrency::DeclareData(DataClass<InGameCurrency>& saved) {
    saved.Extends<DataContainer>("InGame Curency", 0, 0);
    saved.Value("Currency Amount", &InGameCurrency::m_currencyAmount);
}

bool InGameCurrency::Spend(std::uint32_t amount) {
    // Without this check the unsigned subtraction would wrap: 5 - 8 gives 4294967293.
    if (!HasAtLeast(amount))
        return false;
    m_currencyAmount -= amount;
    return true;
}

void InGameCurrency::Earn(std::uint32_t amount) {
    // Adds no more than the room left: with 4294967290 held, earning 10 adds 5, where a plain sum
    // would wrap to 4.
    m_currencyAmount += std::min(amount, std::numeric_limits<std::uint32_t>::max() - m_currencyAmount);
}

void UserWallet::DeclareData(DataClass<UserWallet>& saved) {
    saved.Extends<DataContainer>("USER Wallet", 0, 0);
    saved.Child("Currencies", &UserWallet::Currencies);
}

void UserWallet::DefaultPostInitWithPropertiesCustom() {
    AddNewCurrencyType(HARD_CURRENCY_TOKEN);
    AddNewCurrencyType(SOFT_CURRENCY_TOKEN);
}

bool UserWallet::AddNewCurrencyType(const std::string& name) {
    if (HasCurrencyType(name))
        return false;
    Currencies[name] = MakeData<InGameCurrency>();
    OnCurrencyChangeEvent.Raise(name);
    return true;
}

bool UserWallet::AddNewCurrencyTypeWithInitialAmount(const std::string& name, std::uint32_t initialAmount,
                                                     std::uint32_t /*initialDevelopmentAmount*/) {
    if (!AddNewCurrencyType(name))
        return false;
    // Listeners hear of a new currency twice: first at 0, then with its initial amount.
    Find(name)->ResetAmountTo(initialAmount);
    OnCurrencyChangeEvent.Raise(name);
    return true;
}

std::uint32_t UserWallet::GetQuantityOfCurrency(const std::string& name) const {
    const InGameCurrency* currency = Find(name);
    return currency ? currency->Amount() : 0;
}

bool UserWallet::HasOfCurrencyAtLeast(const std::string& name, std::uint32_t amount, bool notify) const {
    const InGameCurrency* currency = Find(name);
    if (!currency)
        return false;
    if (currency->HasAtLeast(amount))
        return true;
    // Holding 30 when 50 are asked for reports 20. An unknown currency has returned earlier,
    // without an event.
    if (notify)
        OnShortOnCurrencyEvent.Raise(name, amount - currency->Amount());
    return false;
}

bool UserWallet::SpendOfCurrency(const std::string& name, std::uint32_t amount) {
    if (!HasOfCurrencyAtLeast(name, amount, true))
        return false;
    Find(name)->Spend(amount);
    OnCurrencyChangeEvent.Raise(name);
    return true;
}

bool UserWallet::EarnOfCurrency(const std::string& name, std::uint32_t amount) {
    InGameCurrency* currency = Find(name);
    if (!currency)
        return false;
    // Counts as success and raises the event even when the upper limit cuts the gain.
    currency->Earn(amount);
    OnCurrencyChangeEvent.Raise(name);
    return true;
}

}  // namespace RozuVeviviv
