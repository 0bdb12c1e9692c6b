#pragma once

#include "engine/canvas/Text.h"
#include "engine/platform/TimeSpan.h"
#include "ui/localization/LocalizableComponent.h"

namespace RozuVeviviv {
class RevenueInAppAddonUserData;
class RevenueInAppBackendAddonConfig;
class TimeLimitedInAppPurchaseItem;
}  // namespace RozuVeviviv

namespace QOR::ZEPHON::UI::Components {

/// The tile of a time-limited offer in a menu: its discount and the time left. Once that time is over the tile goes,
/// and may open the offer's last chance on its way. A tile that comes before the game has opened its offer keeps out
/// of sight until the game has begun, and then shows or goes.
class EntryPointOffer : public RozuVeviviv::LocalizableComponent {
public:
    bool OfferLastChanceOnTimeExpired = false;
    Engine::Ref<Engine::Text> TimeLabel, OfferLabel, DiscountLabel;
    std::shared_ptr<RozuVeviviv::TimeLimitedInAppPurchaseItem> Product;

    Engine::TimeSpan PendingTime() const { return m_time2Display; }

    void HandleStarted() override;
    void HandleEnabled() override;
    void HandleDisabled() override;
    void HandleDestroyed() override;

    void
    OnTimeLimitedProductExpiredEventHandler(const std::shared_ptr<RozuVeviviv::TimeLimitedInAppPurchaseItem>& product);

    ENGINE_CLASS(EntryPointOffer, LocalizableComponent, OfferLastChanceOnTimeExpired, TimeLabel, OfferLabel,
                 DiscountLabel, Product)

protected:
    bool AutoTranslateOnEnable() const override { return true; }
    void DoTranslateImpl() override;

    virtual bool CanBeClaim() const = 0;
    virtual Engine::TimeSpan ComputePendingTime() const = 0;
    virtual void LastChance() = 0;
    /// Takes the current user's record of the offer.
    virtual void FindOffer() {}
    /// The user's game has not opened the offer yet.
    virtual bool AwaitsItsOffer() const { return false; }

    Engine::TimeSpan m_time2Display;
    RozuVeviviv::RevenueInAppBackendAddonConfig* m_AddonCfg = nullptr;

private:
    Engine::Task UpdateTimer();
    void Expire();
    void OnGameStarted();

    Engine::TaskHandle m_countdown;
    bool m_expired = false;
};

/// The tile of the starter pack.
class StarterPackEntryPointOffer : public EntryPointOffer {
public:
    void HandleEnabled() override;

    ENGINE_CLASS(StarterPackEntryPointOffer, EntryPointOffer)

protected:
    bool CanBeClaim() const override { return m_time2Display > Engine::TimeSpan::Zero(); }
    /// Without a user the tile never runs out.
    Engine::TimeSpan ComputePendingTime() const override;
    void LastChance() override;
    void FindOffer() override;
    bool AwaitsItsOffer() const override;

private:
    std::shared_ptr<RozuVeviviv::RevenueInAppAddonUserData> m_theData;
};

}  // namespace QOR::ZEPHON::UI::Components
