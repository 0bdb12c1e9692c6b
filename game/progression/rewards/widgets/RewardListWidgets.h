#pragma once

#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/platform/DateTime.h"
#include "game/progression/rewards/RewardAddonUserData.h"
#include "game/progression/rewards/RewardBackendAddon.h"
#include "game/progression/rewards/RewardUnlocker.h"
#include "ui/lists/ProxyList.h"

/// Data-bound widgets of the reward system: the boxes of the inventory slots and the unlockers of the unlock slots of
/// the current user, each as a stand-alone item, as a row of a list and as the list itself. Empty slots give rows
/// without data. The buttons are the widgets' own: they listen to them while enabled.
namespace RozuVeviviv {

class TimeManagerBackendAddon;

/// An inventory box: its unlocking time, a button that starts unlocking it and one that drops it.
template <class Base>
class RewardInventoryWidget : public Base {
public:
    Engine::Ref<Engine::Button> QueueUnlockButtom;
    Engine::Ref<Engine::Button> CloseButtom;
    Engine::Ref<Engine::Text> TimeLabel;

    void HandleEnabled() override;
    void HandleDisabled() override;

    void UnlockItemClick();
    void DropItemClick();

protected:
    void DoTranslateImpl() override {}
    void SetDataImpl() override;
    virtual void UpdateUIState();
    /// Empties the widget once its box is gone.
    virtual void Clear() = 0;

    Engine::Ref<RewardBackendAddon> m_theAddon;
    std::shared_ptr<RewardAddonUserData> m_theUserData;
};

/// An unlock slot: its countdown, and the ways to open it now: claim, double by video, skip by video or pay.
template <class Base>
class RewardUnlockerWidget : public Base {
public:
    Engine::Ref<Engine::Text> CountDownTimerLabel;
    Engine::Ref<Engine::Text> HardCurrencyLabel;
    Engine::Ref<Engine::Button> ClaimReadyButton;
    Engine::Ref<Engine::Button> PayHardCurrencyButton;
    Engine::Ref<Engine::Button> VideoSkipButton;
    Engine::Ref<Engine::Button> VideoX2Button;
    std::string VideoSkipToken;
    std::string VideoX2Token;

    void HandleEnabled() override;
    void HandleDisabled() override;

    void FreeClaimClick();
    void VideoClaimX2Click();
    void VideoSkipTimeClick();
    void HardCurrencyClaim();

protected:
    void DoTranslateImpl() override {}
    void SetDataImpl() override;
    virtual void UpdateUIState();
    /// Empties the widget once its reward is claimed, and shows what has become of the slots.
    virtual void ClearAndRefresh() = 0;

    std::shared_ptr<RewardAddonUserData> m_theUserData;
    Engine::Ref<TimeManagerBackendAddon> m_theTimeAddon;

private:
    void OnTimeReceived(bool updated, Engine::DateTime time);
    void StopListening();
    bool IsInternetReachable() const;
    /// Uses up one of the day's videos once a video has earned its reward.
    static void CountVideo(Engine::Ref<RewardUnlockerWidget> widget);
};

class RewardProxyItem : public RewardInventoryWidget<ProxyItem<RewardItem>> {
public:
    ENGINE_CLASS(RewardProxyItem, LocalizableComponent, QueueUnlockButtom, CloseButtom, TimeLabel, UnlockItemClick,
                 DropItemClick)

protected:
    void Clear() override { SetData(nullptr); }
};

class RewardProxyListItem : public RewardInventoryWidget<ProxyListItem<RewardItem>> {
public:
    ENGINE_CLASS(RewardProxyListItem, LocalizableComponent, QueueUnlockButtom, CloseButtom, TimeLabel, UnlockItemClick,
                 DropItemClick)

protected:
    bool WillBeFiltered(const std::string& text) const override;
    void Clear() override;
};

class RewardProxyList : public ProxySelectableList<RewardItem> {
public:
    /// The current user's inventory slots, empty ones included.
    class CachedRewardItemList : public LocalCacheList<RewardItem> {
    public:
        using LocalCacheList::LocalCacheList;

    protected:
        void PopulateListImpl(PopulateCallback callback) override;
    };

    bool AllowMultiSelection() const override { return false; }

    ENGINE_CLASS(RewardProxyList, BaseSelectableList)

protected:
    std::shared_ptr<CacheList<RewardItem>> CreateCachedItemList(UIBackendAddon& owner) override {
        return std::make_shared<CachedRewardItemList>(owner);
    }
    Engine::Ref<Row> GetProxyComponent(Engine::SceneObject& row) override {
        return row.GetComponent<RewardProxyListItem>();
    }
    void SelectDefaultItems() override {}
};

class RewardUnlockerProxyItem : public RewardUnlockerWidget<ProxyItem<RewardUnlocker>> {
public:
    ENGINE_CLASS(RewardUnlockerProxyItem, LocalizableComponent, CountDownTimerLabel, HardCurrencyLabel,
                 ClaimReadyButton, PayHardCurrencyButton, VideoSkipButton, VideoX2Button, VideoSkipToken, VideoX2Token,
                 FreeClaimClick, VideoClaimX2Click, VideoSkipTimeClick, HardCurrencyClaim)

protected:
    void ClearAndRefresh() override { SetData(nullptr); }
};

class RewardUnlockerProxyListItem : public RewardUnlockerWidget<ProxyListItem<RewardUnlocker>> {
public:
    ENGINE_CLASS(RewardUnlockerProxyListItem, LocalizableComponent, CountDownTimerLabel, HardCurrencyLabel,
                 ClaimReadyButton, PayHardCurrencyButton, VideoSkipButton, VideoX2Button, VideoSkipToken, VideoX2Token,
                 FreeClaimClick, VideoClaimX2Click, VideoSkipTimeClick, HardCurrencyClaim)

protected:
    bool WillBeFiltered(const std::string& text) const override;
    void ClearAndRefresh() override;
};

class RewardUnlockerProxyList : public ProxySelectableList<RewardUnlocker> {
public:
    /// The current user's unlock slots, free ones included.
    class CachedRewardUnlockerList : public LocalCacheList<RewardUnlocker> {
    public:
        using LocalCacheList::LocalCacheList;

    protected:
        void PopulateListImpl(PopulateCallback callback) override;
    };

    bool AllowMultiSelection() const override { return false; }

    ENGINE_CLASS(RewardUnlockerProxyList, BaseSelectableList)

protected:
    std::shared_ptr<CacheList<RewardUnlocker>> CreateCachedItemList(UIBackendAddon& owner) override {
        return std::make_shared<CachedRewardUnlockerList>(owner);
    }
    Engine::Ref<Row> GetProxyComponent(Engine::SceneObject& row) override {
        return row.GetComponent<RewardUnlockerProxyListItem>();
    }
    void SelectDefaultItems() override {}
};

}  // namespace RozuVeviviv
