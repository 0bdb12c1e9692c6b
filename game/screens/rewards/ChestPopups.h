#pragma once

#include "core/time/TimeTicker.h"
#include "engine/canvas/Text.h"
#include "game/progression/rewards/RewardAddonUserData.h"
#include "game/screens/rewards/P301_RewardsWindowViewController.h"

namespace RozuVeviviv {
class TimeManagerBackendAddon;
}

/// The three popups that act on one chest of the free-roam inventory: claim it (or double it by a video), cut its
/// countdown short, or open a stored chest at once for gold.
namespace QOR::ZEPHON::UI::Windows {

class P303_RewardsWindowViewConfiguration : public RozuVeviviv::WindowViewConfiguration {
public:
    std::shared_ptr<RozuVeviviv::RewardAddonUserData> rewardData;
    std::shared_ptr<RozuVeviviv::RewardUnlocker> Reward2Unlock;

    ENGINE_CLASS(P303_RewardsWindowViewConfiguration, WindowViewConfiguration)
};

class P304_RewardsWindowViewConfiguration : public RozuVeviviv::WindowViewConfiguration {
public:
    std::shared_ptr<RozuVeviviv::RewardAddonUserData> rewardData;
    std::shared_ptr<RozuVeviviv::RewardUnlocker> Reward2Unlock;

    ENGINE_CLASS(P304_RewardsWindowViewConfiguration, WindowViewConfiguration)
};

class P305_RewardsWindowViewConfiguration : public RozuVeviviv::WindowViewConfiguration {
public:
    std::shared_ptr<RozuVeviviv::RewardAddonUserData> rewardData;
    int index = -1;  ///< The inventory slot.

    ENGINE_CLASS(P305_RewardsWindowViewConfiguration, WindowViewConfiguration)
};

/// What the three popups share: the chest they show, and closing themselves, never whatever is on top.
class ChestPopupWindowViewController : public ZEPHONPopupWindowViewController {
public:
    Engine::Ref<Widgets::MisteryBoxVisual> InventoryChestSlot;
    Engine::Ref<Engine::Text> NoInternetLabel;

    void OnTranslate() override;

    ENGINE_CLASS(ChestPopupWindowViewController, ZEPHONPopupWindowViewController, InventoryChestSlot, NoInternetLabel)

protected:
    void CloseSelf();
    void ShowChest(const RozuVeviviv::RewardItem* box);
    /// Opens the reveal popup for `unlocker` once this one has gone.
    void OpenReveal(const RozuVeviviv::WindowCfgPtr& revealCfg,
                    const std::shared_ptr<P301_RewardsWindowViewConfiguration>& parameters,
                    std::shared_ptr<RozuVeviviv::RewardUnlocker> unlocker);
};

/// Claim a chest whose countdown has ended, plainly or doubled by a video.
class P303_RewardsWindowViewController : public ChestPopupWindowViewController {
public:
    std::string Claimx2_VideoRewardToken = "chest_x2_incentivized";
    RozuVeviviv::WindowCfgPtr RevealWindowCfg;
    std::shared_ptr<P301_RewardsWindowViewConfiguration> RevealWindowConfiguration;
    Engine::Ref<Engine::Text> Title, ButtonClaim, ButtonClaimDescription, ButtonClaimX2, ButtonClaimX2Description;

    void DynamicConfigure() override;
    void OnTranslate() override;
    void ClaimRewardClick();
    void Claim_x2_WithVideoReward();

    ENGINE_CLASS(P303_RewardsWindowViewController, ChestPopupWindowViewController, Claimx2_VideoRewardToken,
                 RevealWindowCfg, RevealWindowConfiguration, Title, ButtonClaim, ButtonClaimDescription, ButtonClaimX2,
                 ButtonClaimX2Description, ClaimRewardClick, Claim_x2_WithVideoReward)

private:
    std::shared_ptr<RozuVeviviv::RewardAddonUserData> m_rewardData;
    std::shared_ptr<RozuVeviviv::RewardUnlocker> m_rewardUnlocker;
};

/// The countdown of an unlocking chest, and two ways to cut it short.
class P304_RewardsWindowViewController : public ChestPopupWindowViewController, public RozuVeviviv::ITimeTickNotifier {
public:
    std::string SkiptTimeToken_VideoReward = "skip_timer_incentivized";
    Engine::Ref<Engine::Text> TitleLabel, TimeLeftTextLabel, OpenNowButtonTextLabel, OpenNowDescriptionLabel,
        SkipTimeButtonTextLabel, SkipTimeDescriptionLabel;

    void OnInitialize() override;
    void DynamicConfigure() override;
    void OnTranslate() override;
    void OnShow() override;
    void OnHide() override;
    void Tick(float elapsedTime) override;
    void SkipTimeWithHardCurrency();
    void SkipTimeWithVideoReward();

    ENGINE_CLASS(P304_RewardsWindowViewController, ChestPopupWindowViewController, SkiptTimeToken_VideoReward,
                 TitleLabel, TimeLeftTextLabel, OpenNowButtonTextLabel, OpenNowDescriptionLabel,
                 SkipTimeButtonTextLabel, SkipTimeDescriptionLabel, SkipTimeWithHardCurrency, SkipTimeWithVideoReward)

private:
    Engine::Ref<RozuVeviviv::TimeManagerBackendAddon> m_theTimeAddon;
    std::shared_ptr<ZEPHONTweaksData> m_tweaksData;
    std::shared_ptr<RozuVeviviv::RewardAddonUserData> m_rewardData;
    std::shared_ptr<RozuVeviviv::RewardUnlocker> m_rewardUnlocker;
    bool m_closing = false;
};

/// A stored chest that cannot start unlocking, opened at once for gold.
class P305_RewardsWindowViewController : public ChestPopupWindowViewController {
public:
    RozuVeviviv::WindowCfgPtr RevealWindowCfg;
    std::shared_ptr<P301_RewardsWindowViewConfiguration> RevealWindowConfiguration;
    Engine::Ref<Engine::Text> Title, TimeLeft, ButtonHardCurrency, ButtonDescription;

    void OnInitialize() override;
    void DynamicConfigure() override;
    void OnTranslate() override;
    void UnlockWithHardCurrency();

    ENGINE_CLASS(P305_RewardsWindowViewController, ChestPopupWindowViewController, RevealWindowCfg,
                 RevealWindowConfiguration, Title, TimeLeft, ButtonHardCurrency, ButtonDescription,
                 UnlockWithHardCurrency)

private:
    std::shared_ptr<RozuVeviviv::RewardAddonUserData> m_rewardAddonUserData;
    int m_rewardIndex = -1;
    std::shared_ptr<ZEPHONTweaksData> m_tweaksData;
};

}  // namespace QOR::ZEPHON::UI::Windows
