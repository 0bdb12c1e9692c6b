#pragma once

#include "core/save/DataClass.h"
#include "core/users/UserWallet.h"

#include <type_traits>

namespace RozuVeviviv {

/// Something that a player can be given: an amount of one currency, a random multiple of an amount, or a box of such
/// items. It also carries how it may be unlocked and what that costs, and where it came from. Items are saved inside
/// the reward save and inside unlockers; a claim puts the amount into the current user's wallet.
class RewardItem : public DataContainer {
public:
    /// The ways in which an item may be unlocked, as bits.
    enum class UnlockType : std::int32_t {
        TIME = 1,
        SOFT_CURRENCY = 2,
        HARD_CURRENCY = 4,
        VIDEO = 8,
        VIDEO_SKIP_TIME = 16,
        VIDEO_DOUBLE_MULTIPLIER = 32,
    };

    int AnalyticsId = -1;          ///< The box or gacha definition that analytics reports.
    int SpawnPointId = -1;         ///< The spawn point that the item was made for.
    int VisualRepresentation = 0;  ///< Which box look shows it.
    bool IsVisible = true;         ///< Carried, not interpreted here.
    UnlockType UnLockedWith = UnlockType::TIME;
    int RequiredTime2UnlockInSeconds = 60;
    std::uint32_t RequiredSoftCurrency2Unlock = 1;  ///< The full price, which the time conversion scales down.
    std::uint32_t RequiredHardCurrency2Unlock = 1;

    bool Has(UnlockType way) const;
    bool CanUseSoftCurrency() const;
    bool CanUseHardCurrency() const;
    bool CanUseVideos() const;

    /// Into the current user's wallet; false without a valid application or user.
    bool Claim(bool doubleQuantity);
    virtual bool ClaimImpl(UserWallet& wallet, bool doubleQuantity) = 0;

    static void DeclareData(DataClass<RewardItem>& saved);

protected:
    RewardItem() = default;
};

constexpr RewardItem::UnlockType operator|(RewardItem::UnlockType a, RewardItem::UnlockType b) {
    using Bits = std::underlying_type_t<RewardItem::UnlockType>;
    return static_cast<RewardItem::UnlockType>(static_cast<Bits>(a) | static_cast<Bits>(b));
}

/// An item that gives a fixed amount.
class RewardItemFixQuantity : public RewardItem {
public:
    std::uint32_t Quantity = 50;

    /// Twice the amount when doubled.
    std::uint32_t ComputeQuantity(bool doubleQuantity) const { return Quantity * (doubleQuantity ? 2u : 1u); }

    static void DeclareData(DataClass<RewardItemFixQuantity>& saved);

protected:
    RewardItemFixQuantity() = default;
};

/// An item that gives its amount times a multiplier drawn afresh at each claim.
class RewardItemRangeQuantity : public RewardItem {
public:
    std::uint32_t MinMultiplier = 1;
    std::uint32_t MaxMultiplier = 2;
    std::uint32_t Quantity = 50;

    /// The multiplier is a real number between the two ends, both included, truncated to a whole one; with 1 and 2 it
    /// is thus 1 except on an exact 2.
    std::uint32_t ComputeQuantity(bool doubleQuantity) const;

    static void DeclareData(DataClass<RewardItemRangeQuantity>& saved);

protected:
    RewardItemRangeQuantity() = default;
};

class RewardItemCurrency : public RewardItemFixQuantity {
public:
    virtual std::string CurrencyName() const = 0;
    bool ClaimImpl(UserWallet& wallet, bool doubleQuantity) override;

    static void DeclareData(DataClass<RewardItemCurrency>& saved);

protected:
    RewardItemCurrency() = default;
};

class RewardItemHardCurrency : public RewardItemCurrency {
public:
    std::string CurrencyName() const override { return UserWallet::HARD_CURRENCY_TOKEN; }
    static void DeclareData(DataClass<RewardItemHardCurrency>& saved);
};

class RewardItemSoftCurrency : public RewardItemCurrency {
public:
    std::string CurrencyName() const override { return UserWallet::SOFT_CURRENCY_TOKEN; }
    static void DeclareData(DataClass<RewardItemSoftCurrency>& saved);
};

class RewardItemRangeCurrency : public RewardItemRangeQuantity {
public:
    virtual std::string CurrencyName() const = 0;
    bool ClaimImpl(UserWallet& wallet, bool doubleQuantity) override;

    static void DeclareData(DataClass<RewardItemRangeCurrency>& saved);

protected:
    RewardItemRangeCurrency() = default;
};

class RewardItemRangeHardCurrency : public RewardItemRangeCurrency {
public:
    std::string CurrencyName() const override { return UserWallet::HARD_CURRENCY_TOKEN; }
    static void DeclareData(DataClass<RewardItemRangeHardCurrency>& saved);
};

class RewardItemRangeSoftCurrency : public RewardItemRangeCurrency {
public:
    std::string CurrencyName() const override { return UserWallet::SOFT_CURRENCY_TOKEN; }
    static void DeclareData(DataClass<RewardItemRangeSoftCurrency>& saved);
};

/// A box of items, claimed together. Its quantity is the number of items.
class RewardItemMisteryBox : public RewardItem {
public:
    std::vector<std::shared_ptr<RewardItem>> Rewards;

    std::uint32_t Quantity() const { return static_cast<std::uint32_t>(Rewards.size()); }

    /// Claims each item with the same doubling. One that fails is logged and lost; the box as a whole never fails.
    bool ClaimImpl(UserWallet& wallet, bool doubleQuantity) override;

    static void DeclareData(DataClass<RewardItemMisteryBox>& saved);
};

}  // namespace RozuVeviviv
