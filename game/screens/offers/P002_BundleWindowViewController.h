#pragma once

#include "core/time/TimeTicker.h"
#include "engine/canvas/Text.h"
#include "engine/content/Template.h"
#include "engine/platform/TimeSpan.h"
#include "ui/windows/WindowViewController.h"

namespace RozuVeviviv {
class BuyProductButton;
class RevenueInAppAddonUserData;
class RevenueInAppBackendAddonConfig;
class TimeLimitedInAppPurchaseItem;
class TimeManagerBackendAddon;
}  // namespace RozuVeviviv
namespace QOR::ZEPHON::Gameplay::Revenue {
class StarterPackInAppPurchaseItem;
}

namespace QOR::ZEPHON::UI::Windows {

/// How the bundle popup was opened: by whom, and whether as the offer's last chance.
class P002_BundleWindowViewConfiguration : public RozuVeviviv::WindowViewConfiguration {
public:
    std::string AccessPoint = "unknown";
    bool IsLastChance = false;

    ENGINE_CLASS(P002_BundleWindowViewConfiguration, WindowViewConfiguration, AccessPoint, IsLastChance)
};

/// The starter pack: what it holds, its discount and what it would cost without, the time left, and once, when
/// that time has run out, a last chance.
class P002_BundleWindowViewController : public RozuVeviviv::PopupWindowViewController,
                                        public RozuVeviviv::ITimeTickNotifier {
public:
    std::shared_ptr<Engine::Template> BlueprintCardTemplate;
    Engine::Ref<Engine::Transform> BlueprintParent;
    Engine::Ref<Engine::Text> DiscountLabel, StarterPackHeaderLabel, LastChanceLabel, TimerLabel, HardCurrencyLabel,
        BlueprintCountLabel, SoftCurrencyLabel;
    Engine::Ref<Engine::Text> RealValueLabel;  ///< Optional.
    Engine::Ref<Engine::SceneObject> TimerParent;
    Engine::Ref<RozuVeviviv::BuyProductButton> BuyButton;

    /// The button's product; an error unless it is the starter pack.
    std::shared_ptr<Gameplay::Revenue::StarterPackInAppPurchaseItem> Product() const;
    bool CanBeClaim() const { return m_time2Display > Engine::TimeSpan::Zero(); }
    Engine::TimeSpan Time2Display() const { return m_time2Display; }

    void OnTranslate() override;
    void OnInitialize() override;
    void OnTerminate() override;
    void DynamicConfigure() override;
    void OnShow() override;
    void OnHide() override;
    void Tick(float elapsed) override;

    void OfferLastChance();
    void ComputePendingTime();
    void
    OnTimeLimitedProductExpiredEventHandler(const std::shared_ptr<RozuVeviviv::TimeLimitedInAppPurchaseItem>& product);

    /// What the pack would cost without its discount: the store's exact price, cents included.
    static float RealValue(double price, int discount);
    /// `value` written as the store writes `price`: its currency, its decimal mark and its grouping of thousands.
    /// Without a price to follow, two decimals in the game's language.
    static std::string WrittenLike(std::string_view price, double value);

    ENGINE_CLASS(P002_BundleWindowViewController, PopupWindowViewController, BlueprintCardTemplate, BlueprintParent,
                 DiscountLabel, StarterPackHeaderLabel, LastChanceLabel, TimerLabel, HardCurrencyLabel,
                 BlueprintCountLabel, SoftCurrencyLabel, RealValueLabel, TimerParent, BuyButton)

private:
    Engine::Ref<RozuVeviviv::TimeManagerBackendAddon> m_timerAddon;
    RozuVeviviv::RevenueInAppBackendAddonConfig* m_theCfg = nullptr;
    std::shared_ptr<RozuVeviviv::RevenueInAppAddonUserData> m_theData;
    Engine::TimeSpan m_time2Display;
    Engine::Ref<Engine::SceneObject> m_runtimeObj;
};

}  // namespace QOR::ZEPHON::UI::Windows
