#pragma once

#include "engine/render/Sprite.h"
#include "engine/runtime/Task.h"
#include "game/progression/GameEnums.h"
#include "services/purchases/InAppPurchaseItem.h"

/// What the game sells. Amounts and prices come from the balance data, so that they can change without a new build.
/// A grant that lacks its balance record or one of its currencies answers false before anything is spent or earned,
/// so that a store purchase stays open and is delivered again rather than paid for nothing.
namespace RozuVeviviv {
class RevenueInAppBackendAddonConfig;
class RevenueAdsAddonConfig;
class IronSourceRevenueAdsAddon;
}  // namespace RozuVeviviv

namespace QOR::ZEPHON {
class ZEPHONTweaksData;
}

namespace QOR::ZEPHON::Gameplay::Revenue {

using RozuVeviviv::InAppPurchaseItem;

/// The balance data, when it is the game's; else null.
std::shared_ptr<ZEPHONTweaksData> GetTweakData();

/// A currency pack's amount in the balance data; 0 without the data or a record of the pack.
std::uint32_t PackAmount(PackHardCurrencyType pack);
std::uint32_t PackAmount(PackSoftCurrencyType pack);
bool HasPackRecord(PackHardCurrencyType pack);
bool HasPackRecord(PackSoftCurrencyType pack);

/// A time-limited bundle for real money: hard and soft currency and a car's blueprints. Buying it ends the offer.
class StarterPackInAppPurchaseItem : public RozuVeviviv::TimeLimitedInAppPurchaseItem {
public:
    int ExpireInDays = 3;
    std::shared_ptr<Engine::Sprite> Image;

    bool PurchaseWithRealMoney() const override { return true; }
    std::string QuantityDisplay() const override;
    int DurationInDays() const override { return ExpireInDays; }
    int Discount() const override { return 90; }

    std::uint32_t HardCurrencyAmount() const { return 90; }
    std::uint32_t SoftCurrencyAmount() const { return 25000; }
    CarType Car4Blueprint() const { return CarType::SC04_SUPERWASP; }
    std::uint32_t BlueprintQuantity() const { return 40; }

    ENGINE_CLASS(StarterPackInAppPurchaseItem, TimeLimitedInAppPurchaseItem, ExpireInDays, Image)

protected:
    bool GivePurchaseImpl() override;

private:
    mutable std::string m_quantity2Display;  ///< Translated on first use.
};

/// One paint colour for the current car, for soft currency.
class TweakableCarPaintInAppPurchaseItem : public InAppPurchaseItem {
public:
    CarColorType Color = CarColorType::INVALID;

    std::uint32_t Price() const override { return SoftCurrencyCost(); }
    std::string PriceDisplay() const override { return std::to_string(SoftCurrencyCost()); }
    bool PurchaseWithRealMoney() const override { return false; }
    std::string QuantityDisplay() const override { return "1"; }

    /// 0 without a paint record for the colour.
    std::uint32_t SoftCurrencyCost() const;

    ENGINE_CLASS(TweakableCarPaintInAppPurchaseItem, InAppPurchaseItem, Color)

protected:
    /// Spends nothing for a colour that the car owns already.
    bool GivePurchaseImpl() override;
};

/// A currency pack for real money.
class TweakableCurrencyInAppPurchaseItem : public InAppPurchaseItem {
public:
    std::shared_ptr<Engine::Sprite> Image;
    std::shared_ptr<Engine::Sprite> Icon;

    bool PurchaseWithRealMoney() const override { return true; }
    std::string QuantityDisplay() const override;

    virtual std::string GetCurrencyToken() const = 0;
    /// 0 without balance data or a record for the pack.
    virtual std::uint32_t Quantity() const = 0;

    ENGINE_CLASS(TweakableCurrencyInAppPurchaseItem, InAppPurchaseItem, Image, Icon)

protected:
    bool GivePurchaseImpl() override;
    /// The pack has a record in the balance data.
    virtual bool HasRecord() const = 0;
};

class TweakableHardCurrencyInAppPurchaseItem : public TweakableCurrencyInAppPurchaseItem {
public:
    PackHardCurrencyType PackId = PackHardCurrencyType::INVALID;

    std::string GetCurrencyToken() const override { return RozuVeviviv::UserWallet::HARD_CURRENCY_TOKEN; }
    std::uint32_t Quantity() const override { return PackAmount(PackId); }

    ENGINE_CLASS(TweakableHardCurrencyInAppPurchaseItem, TweakableCurrencyInAppPurchaseItem, PackId)

protected:
    bool HasRecord() const override { return HasPackRecord(PackId); }
};

class TweakableSoftCurrencyInAppPurchaseItem : public TweakableCurrencyInAppPurchaseItem {
public:
    PackSoftCurrencyType PackId = PackSoftCurrencyType::INVALID;

    std::string GetCurrencyToken() const override { return RozuVeviviv::UserWallet::SOFT_CURRENCY_TOKEN; }
    std::uint32_t Quantity() const override { return PackAmount(PackId); }

    ENGINE_CLASS(TweakableSoftCurrencyInAppPurchaseItem, TweakableCurrencyInAppPurchaseItem, PackId)

protected:
    bool HasRecord() const override { return HasPackRecord(PackId); }
};

/// A currency pack paid with hard currency.
class TweakableCurrencyWithHardCurrencyInAppPurchaseItem
    : public RozuVeviviv::CurrencyWithHardCurrencyInAppPurchaseItem {
public:
    std::shared_ptr<Engine::Sprite> Image;
    std::shared_ptr<Engine::Sprite> Icon;
    std::shared_ptr<Engine::Sprite> PurchaseWithIcon;

    std::uint32_t Price() const override { return HardCurrencyCost(); }
    std::string PriceDisplay() const override;
    bool PurchaseWithRealMoney() const override { return false; }
    std::string QuantityDisplay() const override;

    /// 0 without balance data or a record for the pack.
    virtual std::uint32_t HardCurrencyCost() const = 0;

    ENGINE_CLASS(TweakableCurrencyWithHardCurrencyInAppPurchaseItem, CurrencyWithHardCurrencyInAppPurchaseItem, Image,
                 Icon, PurchaseWithIcon)

protected:
    /// Sends "sc_bought" when it succeeds.
    bool GivePurchaseImpl() override;
    virtual bool HasRecord() const = 0;
};

class TweakableSoftCurrencyWithHardCurrencyInAppPurchaseItem
    : public TweakableCurrencyWithHardCurrencyInAppPurchaseItem {
public:
    PackSoftCurrencyType PackId = PackSoftCurrencyType::INVALID;

    std::string GetCurrencyToken() const override { return RozuVeviviv::UserWallet::SOFT_CURRENCY_TOKEN; }
    std::uint32_t Quantity() const override;
    std::uint32_t HardCurrencyCost() const override;

    ENGINE_CLASS(TweakableSoftCurrencyWithHardCurrencyInAppPurchaseItem,
                 TweakableCurrencyWithHardCurrencyInAppPurchaseItem, PackId)

protected:
    bool HasRecord() const override;
};

/// Currency for watching a rewarded video. Buying it only starts the video: the currency comes when the video pays
/// out, which may be up to two seconds after the ad has given the sound back.
class TweakableVideo2CurrencyInAppPurchaseItem : public InAppPurchaseItem {
public:
    static constexpr double LATE_REWARD_SECONDS = 2.;

    std::string VideoToken;
    std::shared_ptr<Engine::Sprite> Icon;
    std::shared_ptr<Engine::Sprite> Image;
    std::shared_ptr<Engine::Sprite> PurchaseWithIcon;
    bool WillGiveHardCurrency = false;  ///< Which currency's icon the shop shows.

    bool ShowNotifications() const override { return false; }
    bool PurchaseWithRealMoney() const override { return false; }
    std::string QuantityDisplay() const override;

    virtual std::string GetCurrencyToken() const = 0;
    virtual std::uint32_t Quantity() const = 0;

    static RozuVeviviv::RevenueInAppBackendAddonConfig* GetRevenueInAppBackendAddonConfig();
    /// Listens to the ad add-on's video events, after dropping any earlier listening. Absent without the add-on.
    Engine::Ref<RozuVeviviv::IronSourceRevenueAdsAddon> RegisterEvents();
    /// With `deferred`, only after `LATE_REWARD_SECONDS` of real time.
    void UnregisterEvents(bool deferred);

    void OnIncentivizedAdShouldGiveRewardEventHandler(bool giveReward, const std::string& adTag);
    void OnIncentivizedAdNothing2ShowEventHandler(const std::string& adTag);
    void OnIncentivizedAdAudioMuteRequestEventHandler(bool shouldMute, const std::string& adTag);

    ENGINE_CLASS(TweakableVideo2CurrencyInAppPurchaseItem, InAppPurchaseItem, VideoToken, Icon, Image, PurchaseWithIcon,
                 WillGiveHardCurrency)

protected:
    bool GivePurchaseImpl() override;
    virtual bool HasRecord() const = 0;

private:
    Engine::Task UnregisterEventsCallback();

    RozuVeviviv::RevenueAdsAddonConfig* m_cfg = nullptr;  ///< While listening; configurations outlive the items' use.
    Engine::TaskHandle m_deferredUnregister;
};

class TweakableVideo2HardCurrencyInAppPurchaseItem : public TweakableVideo2CurrencyInAppPurchaseItem {
public:
    PackHardCurrencyType PackId = PackHardCurrencyType::INVALID;

    std::string GetCurrencyToken() const override { return RozuVeviviv::UserWallet::HARD_CURRENCY_TOKEN; }
    std::uint32_t Quantity() const override { return PackAmount(PackId); }

    ENGINE_CLASS(TweakableVideo2HardCurrencyInAppPurchaseItem, TweakableVideo2CurrencyInAppPurchaseItem, PackId)

protected:
    bool HasRecord() const override { return HasPackRecord(PackId); }
};

class TweakableVideo2SoftCurrencyInAppPurchaseItem : public TweakableVideo2CurrencyInAppPurchaseItem {
public:
    PackSoftCurrencyType PackId = PackSoftCurrencyType::INVALID;

    std::string GetCurrencyToken() const override { return RozuVeviviv::UserWallet::SOFT_CURRENCY_TOKEN; }
    std::uint32_t Quantity() const override { return PackAmount(PackId); }

    ENGINE_CLASS(TweakableVideo2SoftCurrencyInAppPurchaseItem, TweakableVideo2CurrencyInAppPurchaseItem, PackId)

protected:
    bool HasRecord() const override { return HasPackRecord(PackId); }
};

}  // namespace QOR::ZEPHON::Gameplay::Revenue
