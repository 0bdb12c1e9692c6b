#pragma once

#include "core/time/TimeTicker.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "game/progression/rewards/RewardAddonUserData.h"
#include "game/progression/rewards/RewardBackendAddon.h"
#include "game/screens/rewards/P301_RewardsWindowViewController.h"

namespace QOR::ZEPHON::UI::Widgets {

/// The premium crate of the rewards screens: the first gacha offer as a chest, sold for gold or coins and opened in
/// the reveal popup. A bought crate that has not been opened waits, and the panel offers to open it instead.
class GachaManager : public RozuVeviviv::LocalizableComponent, public RozuVeviviv::ITimeTickNotifier {
public:
    RozuVeviviv::WindowCfgPtr RevealWindowCfg;
    std::shared_ptr<Windows::P301_RewardsWindowViewConfiguration> RevealWindowConfiguration;
    Engine::Ref<Engine::Text> GachaTitleLabel, GachaDescription1Label, GachaPriceLabel, GachaOpenPendingLabel;
    Engine::Ref<Engine::Button> GachaPurchaseButton, GachaOpenPendingButton;
    Engine::Ref<MisteryBoxVisual> GachaBox;

    std::shared_ptr<RozuVeviviv::GachaUnlocker> CurrentGachaUnlocker() const;

    void OnInitialize(Engine::Ref<RozuVeviviv::WindowManager> windowMgr);
    void OnTerminate() {}
    void DynamicConfigure() {}
    void OnForeground() { RefreshUI(); }
    void OnShow();
    void OnHide();
    /// The offers are made once the game has started, which may be after the panel shows: it follows them.
    void Tick(float elapsedTime) override;
    void RefreshUI();
    void OnPurchaseGacha();
    void OnOpenPendingGacha();

    void HandleDestroyed() override;

    ENGINE_CLASS(GachaManager, LocalizableComponent, RevealWindowCfg, RevealWindowConfiguration, GachaTitleLabel,
                 GachaDescription1Label, GachaPriceLabel, GachaOpenPendingLabel, GachaPurchaseButton,
                 GachaOpenPendingButton, GachaBox, OnPurchaseGacha, OnOpenPendingGacha)

protected:
    bool AutoTranslateOnEnable() const override { return true; }
    void DoTranslateImpl() override;

private:
    bool IsWaiting(const RozuVeviviv::GachaUnlocker* offer) const;
    void OnRevealClosed();

    Engine::Ref<RozuVeviviv::RewardBackendAddon> m_theRewardAddon;
    std::shared_ptr<RozuVeviviv::RewardAddonUserData> m_theRewardAddonUserData;
    Engine::Ref<RozuVeviviv::WindowManager> m_windowMgr;
    std::shared_ptr<Windows::P301_RewardsWindowViewConfiguration> m_listening;
    const RozuVeviviv::GachaUnlocker* m_shownOffer = nullptr;
    bool m_shownWaiting = false;
};

}  // namespace QOR::ZEPHON::UI::Widgets
