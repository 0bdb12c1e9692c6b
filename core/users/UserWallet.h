#pragma once

#include "core/save/DataClass.h"
#include "engine/platform/OrderedMap.h"
#include "engine/runtime/Event.h"

namespace RozuVeviviv {

/// The amount held of one currency.
class InGameCurrency : public DataContainer {
public:
    std::uint32_t Amount() const { return m_currencyAmount; }
    bool HasAtLeast(std::uint32_t amount) const { return m_currencyAmount >= amount; }
    /// All or nothing.
    bool Spend(std::uint32_t amount);
    /// Stops at the largest amount that can be held.
    void Earn(std::uint32_t amount);
    /// Gives a currency that has just been made its starting amount.
    void ResetAmountTo(std::uint32_t amount) { Earn(amount); }

    static void DeclareData(DataClass<InGameCurrency>& saved);

private:
    std::uint32_t m_currencyAmount = 0;
};

/// A user's currencies, by exact name. A name that the wallet does not hold is no error: it gives false or 0.
class UserWallet : public DataContainer {
public:
    static constexpr char HARD_CURRENCY_TOKEN[] = "Hard";  ///< Bought with real money.
    static constexpr char SOFT_CURRENCY_TOKEN[] = "Soft";  ///< Earned in play.

    using CurrencyChangeEvent = Engine::Event<const std::string&>;
    using ShortOnCurrencyEvent = Engine::Event<const std::string&, std::uint32_t>;

    Engine::OrderedMap<std::string, std::shared_ptr<InGameCurrency>> Currencies;
    CurrencyChangeEvent OnCurrencyChangeEvent;    ///< After the amount has changed.
    ShortOnCurrencyEvent OnShortOnCurrencyEvent;  ///< With the amount that is missing.

    /// False when the name exists.
    bool AddNewCurrencyType(const std::string& name);
    bool AddNewCurrencyTypeWithInitialAmount(const std::string& name, std::uint32_t initialAmount,
                                             std::uint32_t initialDevelopmentAmount);

    bool HasCurrencyType(const std::string& name) const { return Find(name) != nullptr; }
    std::uint32_t GetQuantityOfCurrency(const std::string& name) const;
    /// With `notify`, a shortfall raises `OnShortOnCurrencyEvent`.
    bool HasOfCurrencyAtLeast(const std::string& name, std::uint32_t amount, bool notify) const;
    bool SpendOfCurrency(const std::string& name, std::uint32_t amount);
    bool EarnOfCurrency(const std::string& name, std::uint32_t amount);

    static void DeclareData(DataClass<UserWallet>& saved);

    /// Adds "Hard" and "Soft". An override calls this first, then adds its own currencies.
    void DefaultPostInitWithPropertiesCustom() override;

protected:
    UserWallet() = default;

private:
    InGameCurrency* Find(const std::string& name) const { return Currencies.ValueOr(name).get(); }
};

}  // namespace RozuVeviviv
