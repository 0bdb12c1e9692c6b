/*
 * Declares the chest slot, the inventory panel that owns the slots, the pending-chest badge and
 * the two reward windows. RewardsPanels is the part both windows share: it is mixed in beside
 * their different base classes and creates, forwards to and destroys the panels. The public fields
 * are references listed in ENGINE_CLASS, while the private state is filled at run time from the
 * reward addon. Slots and panels are inert until their initialize method has run.
 */
#pragma once

#include "core/time/TimeTicker.h"
#include "engine/canvas/Text.h"
#include "game/progression/rewards/RewardAddonUserData.h"
#include "game/progression/rewards/RewardBackendAddon.h"
#include "game/screens/rewards/ChestPopups.h"

namespace RozuVeviviv {
class TimeManagerBackendAddon;
}

namespace QOR::ZEPHON::UI::Widgets {

// A forward declaration is enough, since this header only names the class in references and
// member-function pointers.
class GachaManager;

/// One slot of the free-roam chest inventory: empty, a stored chest, the chest that unlocks from it, or one ready to
/// claim, each with the button that leads on.
class InventoryRewardItem : public RozuVeviviv::LocalizableComponent {
public:
    // What a slot displays. Invalid is only the value before the first refresh; being unlike every
    // real state, it forces the first view to be set up.
    enum class ChestState { invalid = -1, empty = 0, stored = 1, unlocking = 2, toclaim = 3 };

    // The popups come in pairs: the window to open, and the configuration that carries the slot's
    // data to it. The slot fills the second just before navigating, and a missing half keeps the
    // popup from opening.
    RozuVeviviv::WindowCfgPtr skipTimePopUpCfg;
    std::shared_ptr<Windows::P304_RewardsWindowViewConfiguration> skipTimePopUPConfiguration;
    RozuVeviviv::WindowCfgPtr ClaimChestPopUpCfg;
    std::shared_ptr<Windows::P303_RewardsWindowViewConfiguration> claimChestPopUPConfiguration;
    RozuVeviviv::WindowCfgPtr UnlockWithHardCurrencyPopUPCfg;
    std::shared_ptr<Windows::P305_RewardsWindowViewConfiguration> UnlockWithHardCurrencyPopUPConfiguration;
    RozuVeviviv::WindowCfgPtr RevealWindowCfg;
    std::shared_ptr<Windows::P301_RewardsWindowViewConfiguration> RevealWindowConfiguration;
    // One chest model serves all states; it is moved between the anchors of the views rather than
    // duplicated.
    Engine::Ref<MisteryBoxVisual> misteryBoxVisual;
    Engine::Ref<Engine::SceneObject> EmptyView;
    Engine::Ref<Engine::Text> lb_EmptyText;
    Engine::Ref<Engine::SceneObject> StoredView;
    Engine::Ref<Engine::Text> lb_TimerStoredView, lb_UnlockButton, lb_LockedTitleStoredView;
    // The three anchors mark where the chest sits in the stored, unlocking and claim views.
    Engine::Ref<Engine::Transform> Stored_MisteryBoxPather;
    /// Over the unlock button while another chest holds the unlock slot: the button then only offers to open the
    /// chest at once for gold. Optional.
    Engine::Ref<Engine::SceneObject> UnlockSlotBusyGO;
    Engine::Ref<Engine::SceneObject> UnlockingView;
    Engine::Ref<Engine::Text> lb_TimerUnlockingView, lb_SkipTimeButton;
    Engine::Ref<Engine::Transform> Unlocking_MisteryBoxPather;
    Engine::Ref<Engine::SceneObject> ClaimView;
    Engine::Ref<Engine::Text> lb_ClaimButton;
    Engine::Ref<Engine::Transform> Claim_MisteryBoxPather;

    // Must run before the buttons are of use. The inventory panel calls it again when the user
    // data is replaced.
    void Initialize(Engine::Ref<RozuVeviviv::WindowManager> theWindowMgr,
                    Engine::Ref<RozuVeviviv::RewardBackendAddon> theRewardBackendAddon,
                    std::shared_ptr<RozuVeviviv::RewardAddonUserData> theRewardAddonUserData, int slotIndex);
    // Derives the state from the user data and redraws what differs; cheap enough in effect to run
    // on every tick, as an unchanged state only updates the timer text.
    void RefreshUI();
    void UnlockChestButtonClic();
    void ShowSkipTimePopUP();
    void ShowClaimRewardChestPopUP();
    void ShowUnlokWithCurrencyPopUP();
    void FreeClaimButtonClick();
    // Changes nothing itself: the slot rereads the user data and shows whatever the popup left
    // there.
    void SkipTimeButtonClick() { RefreshUI(); }
    void BackFromClaimChestPopUP() { RefreshUI(); }
    void ResetSlotAfterClaim();
    // Alters the display only and starts nothing in the backend; the next RefreshUI puts back
    // whatever the user data says.
    void UnlockChest() { ConfigureChestVisualRepresentation(ChestState::unlocking); }
    void UpdateTimers();

    ChestState State() const { return m_chestState; }
    /// A stored chest that cannot start unlocking now, since another one holds the unlock slot.
    bool WaitsForUnlockSlot() const { return m_waitsForUnlockSlot; }
    // Is -1 until Initialize has run.
    int SlotIndex() const { return m_slotIndex; }

    // Takes the slot off the reveal configuration it may still listen to.
    void HandleDestroyed() override;

    ENGINE_CLASS(InventoryRewardItem, LocalizableComponent, skipTimePopUpCfg, skipTimePopUPConfiguration,
                 ClaimChestPopUpCfg, claimChestPopUPConfiguration, UnlockWithHardCurrencyPopUPCfg,
                 UnlockWithHardCurrencyPopUPConfiguration, RevealWindowCfg, RevealWindowConfiguration, misteryBoxVisual,
                 EmptyView, lb_EmptyText, StoredView, lb_TimerStoredView, lb_UnlockButton, lb_LockedTitleStoredView,
                 Stored_MisteryBoxPather, UnlockSlotBusyGO, UnlockingView, lb_TimerUnlockingView, lb_SkipTimeButton,
                 Unlocking_MisteryBoxPather, ClaimView, lb_ClaimButton, Claim_MisteryBoxPather, UnlockChestButtonClic,
                 ShowSkipTimePopUP, ShowClaimRewardChestPopUP, ShowUnlokWithCurrencyPopUP, FreeClaimButtonClick,
                 SkipTimeButtonClick, BackFromClaimChestPopUP)

protected:
    bool AutoTranslateOnEnable() const override { return true; }
    void DoTranslateImpl() override;

private:
    // The one place that changes m_chestState, so views, chest position and labels cannot drift
    // apart.
    void ConfigureChestVisualRepresentation(ChestState newState);
    void OpenCardsRevealWindow(std::shared_ptr<RozuVeviviv::RewardUnlocker> unlocker);
    void OnRevealClosed();
    void Open(const RozuVeviviv::WindowCfgPtr& cfg, const RozuVeviviv::ViewCfgPtr& parameters);

    Engine::Ref<RozuVeviviv::WindowManager> m_theWindowMgr;
    Engine::Ref<RozuVeviviv::RewardBackendAddon> m_theRewardBackendAddon;
    std::shared_ptr<RozuVeviviv::RewardAddonUserData> m_theRewardAddonUserData;
    // The chest shown here, either stored or unlocking; null when a refresh finds the slot empty.
    std::shared_ptr<RozuVeviviv::RewardItem> m_rewardItem;
    // Used both to look up the stored reward and to recognise the unlocker's source slot, so it
    // must be the inventory index and not a position within a row.
    int m_slotIndex = -1;
    // The current unlocker of the whole inventory, which may belong to another slot. Compare its
    // source slot before treating it as this slot's chest.
    std::shared_ptr<RozuVeviviv::RewardUnlocker> m_reward2Unlock;
    ChestState m_chestState = ChestState::invalid;
    bool m_waitsForUnlockSlot = false;
    // The reveal configuration that carries this slot's close listener, or null. It is kept apart
    // from RevealWindowConfiguration so the listener can be removed from the right object even
    // after that field changes.
    std::shared_ptr<Windows::P301_RewardsWindowViewConfiguration> m_listening;
};

/// The free-roam chest inventory: one slot widget per inventory slot, refreshed every second while shown.
class InventoryRewardManager : public RozuVeviviv::LocalizableComponent, public RozuVeviviv::ITimeTickNotifier {
public:
    Engine::Ref<Engine::Text> headerTitle, headerDescripction, NoInternetLabel;
    std::shared_ptr<Engine::Template> InventoryRewardItemTemplate;
    Engine::Ref<Engine::Transform> InventoryRewardParentTop;
    // The top row is created first and takes the lower indices. Raising this from 2 to 3 would
    // move the first bottom slot from index 2 to index 3, and with it the chest it shows.
    int InventoryRewardParentTopCount = 2;
    Engine::Ref<Engine::Transform> InventoryRewardParentBottom;
    int InventoryRewardParentBottomCount = 2;
    Engine::Ref<Engine::SceneObject> NoInternet_Root;

    // Looks up the addons and makes the slots, so it comes before OnShow; without it there is
    // nothing to refresh.
    void OnInitialize(Engine::Ref<RozuVeviviv::WindowManager> windowMgr);
    void OnTerminate();
    // Empty, but needed so that the windows can forward the event to both panels alike.
    void DynamicConfigure() {}
    void OnForeground();
    void OnShow();
    void OnHide();
    // Ignores the elapsed time: the countdown is read from the unlocker, so late or missed ticks
    // do not add up to an error.
    void Tick(float elapsedTime) override;

    const std::vector<Engine::Ref<InventoryRewardItem>>& Slots() const { return m_rewardChests; }

    // Covers a panel destroyed by other means than TerminatePanels.
    void HandleDestroyed() override { OnTerminate(); }

    ENGINE_CLASS(InventoryRewardManager, LocalizableComponent, headerTitle, headerDescripction, NoInternetLabel,
                 InventoryRewardItemTemplate, InventoryRewardParentTop, InventoryRewardParentTopCount,
                 InventoryRewardParentBottom, InventoryRewardParentBottomCount, NoInternet_Root)

protected:
    bool AutoTranslateOnEnable() const override { return true; }
    void DoTranslateImpl() override;

private:
    // The full refresh: it also checks for a changed user and the connection, which
    // RefreshShownSlots leaves out.
    void RefreshSlots();
    /// Every slot, while the panel is seen.
    void RefreshShownSlots();
    void StopListeningToUnlocks();
    void ShowOffline() { SetOffline(true); }
    void ShowOnline() { SetOffline(false); }
    void SetOffline(bool offline);
    // Appends to m_rewardChests, so the order of the calls fixes the slot indices.
    void CreateSlots(const Engine::Ref<Engine::Transform>& parent, int count);

    Engine::Ref<RozuVeviviv::WindowManager> m_windowMgr;
    Engine::Ref<RozuVeviviv::TimeManagerBackendAddon> m_timeManagerBackendAddon;
    std::shared_ptr<RozuVeviviv::RewardAddonUserData> m_theRewardAddonUserData;
    Engine::Ref<RozuVeviviv::RewardBackendAddon> m_rewardBackendAddon;
    // Position equals inventory index. The panel destroys these slot objects itself in
    // OnTerminate.
    std::vector<Engine::Ref<InventoryRewardItem>> m_rewardChests;
};

/// The badge that tells how many chests wait in the inventory.
class RewardQueueCounter : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> NotificationRoot;
    Engine::Ref<Engine::Text> NotificationLabel;

    // Serves as the listener for pick-up, unlock start and claim, and hides the badge when the
    // count is 0.
    void Refresh();

    void HandleEnabled() override;
    void HandleDisabled() override;

    ENGINE_CLASS(RewardQueueCounter, Engine::Component, NotificationRoot, NotificationLabel)

private:
    // Not owned: it points into the addon's configuration and is valid only between enable and
    // disable.
    RozuVeviviv::RewardBackendAddonConfig* m_theRewardAddonConfig = nullptr;
    Engine::Ref<RozuVeviviv::RewardBackendAddon> m_theAddon;
    std::shared_ptr<RozuVeviviv::RewardAddonUserData> m_theRewardUserData;
};

/// The two panels of the rewards screens, made from their templates under their parents.
class RewardsPanels {
protected:
    // Creates what is missing, then initializes both panels; either may be absent.
    void InitializePanels(Engine::Ref<RozuVeviviv::WindowManager> windowMgr);
    void TerminatePanels();
    void ForEachPanel(void (GachaManager::*gacha)(), void (InventoryRewardManager::*inventory)());

    // Null before InitializePanels, after TerminatePanels, and when a template lacks the expected
    // component.
    Engine::Ref<GachaManager> m_gachaMgr;
    Engine::Ref<InventoryRewardManager> m_inventoryRewardMgr;

public:
    std::shared_ptr<Engine::Template> GachaTemplate;
    Engine::Ref<Engine::Transform> GachaParent;
    std::shared_ptr<Engine::Template> RewardInventoryTemplate;
    Engine::Ref<Engine::Transform> RewardInvetoryParent;

    // The result may be null, so callers have to test it.
    Engine::Ref<GachaManager> Gacha() const { return m_gachaMgr; }
    Engine::Ref<InventoryRewardManager> Inventory() const { return m_inventoryRewardMgr; }
};

}  // namespace QOR::ZEPHON::UI::Widgets

namespace QOR::ZEPHON::UI::Windows {

/// The rewards screen: the premium crate above the chest inventory.
class M300_RewardsWindowViewController : public ZEPHONNavigationWindowViewController, public Widgets::RewardsPanels {
public:
    // Each override calls the navigation base first and then the panels.
    void OnInitialize() override;
    void OnTerminate() override;
    void DynamicConfigure() override;
    void OnForeground() override;
    void OnShow() override;
    void OnHide() override;

    ENGINE_CLASS(M300_RewardsWindowViewController, ZEPHONNavigationWindowViewController, GachaTemplate, GachaParent,
                 RewardInventoryTemplate, RewardInvetoryParent)
};

/// The same as a popup, over the drive.
class P300_RewardsWindowViewController : public ZEPHONPopupWindowViewController, public Widgets::RewardsPanels {
public:
    // The popup's own heading, set in OnTranslate.
    Engine::Ref<Engine::Text> TitleLabel;

    void OnInitialize() override;
    void OnTerminate() override;
    void OnTranslate() override;
    void DynamicConfigure() override;
    void OnForeground() override;
    void OnShow() override;
    void OnHide() override;

    ENGINE_CLASS(P300_RewardsWindowViewController, ZEPHONPopupWindowViewController, GachaTemplate, GachaParent,
                 RewardInventoryTemplate, RewardInvetoryParent, TitleLabel)
};

}  // namespace QOR::ZEPHON::UI::Windows
