/*
 * Drives the chest inventory, its badge and the two windows that host it. A window creates its
 * panels on initialization and passes each later window event on to them; the inventory panel
 * creates the slots and refreshes them on show, on foreground, on each tick and when an unlock
 * starts or is claimed. A slot keeps no truth of its own: RefreshUI derives its state from the
 * shared user data, and the buttons start an unlock or open a popup. Listeners and notifiers added
 * on the way in have to be removed on the way out, because they point at these components.
 */
#include "game/screens/rewards/RewardsScreen.h"

#include "core/time/TimeManagerBackendAddon.h"
#include "core/time/TimeUtils.h"
#include "engine/content/Template.h"
#include "engine/platform/Device.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Service.h"
#include "game/progression/analytics/ZEPHONAnalyticsEvents.h"
#include "game/screens/GameData.h"
#include "game/screens/rewards/GachaManager.h"
#include "game/screens/rewards/MisteryBoxVisual.h"
#include "game/screens/widgets/Icons.h"

namespace QOR::ZEPHON::UI::Widgets {

using namespace RozuVeviviv;

namespace {

// Both slot timers go through here, so the stored duration and the running countdown keep one
// format.
std::string ShortTime(Engine::TimeSpan time) {
    return TimeUtils::GetDisplayTime(time, true);
}

}  // namespace

// One slot.

void InventoryRewardItem::Initialize(Engine::Ref<WindowManager> theWindowMgr,
                                     Engine::Ref<RewardBackendAddon> theRewardBackendAddon,
                                     std::shared_ptr<RewardAddonUserData> theRewardAddonUserData, int slotIndex) {
    m_theWindowMgr = std::move(theWindowMgr);
    m_theRewardBackendAddon = std::move(theRewardBackendAddon);
    m_theRewardAddonUserData = std::move(theRewardAddonUserData);
    m_slotIndex = slotIndex;
    // The slot draws itself at once, so the user data and the index must be in place before this
    // call.
    RefreshUI();
}

void InventoryRewardItem::RefreshUI() {
    // Without user data there is nothing to look up, so the slot shows as empty.
    if (!m_theRewardAddonUserData) {
        ConfigureChestVisualRepresentation(ChestState::empty);
        return;
    }
    // Every slot reads the same unlocker, the one at index 0, whichever slot its chest came from.
    // A slot that is not unlocking thus still learns that the unlock place is taken.
    m_reward2Unlock = m_theRewardAddonUserData->GetRewardUnlockerAt(0);
    const auto stored = m_theRewardAddonUserData->GetRewardFromInventoryAt(m_slotIndex);
    // The unlocker belongs to this slot only if its source index matches. With an unlocker from
    // slot 2, slot 2 shows the countdown or the claim view, slot 0 with a stored chest shows it as
    // waiting, and slot 1 with no chest shows empty.
    const bool unlockingHere =
        m_reward2Unlock && m_reward2Unlock->Reward && m_reward2Unlock->SourceInventorySlot() == m_slotIndex;
    // Tested before the stored reward, so the unlocking chest wins even if the inventory still
    // returns a reward for this index.
    if (unlockingHere) {
        m_rewardItem = m_reward2Unlock->Reward;
        if (misteryBoxVisual)
            misteryBoxVisual->SetRewardVisualRepresentation(*m_rewardItem);
        // The change from countdown to claim happens here, on whichever refresh first finds
        // CanBeClaim true; no separate event is needed for it.
        ConfigureChestVisualRepresentation(m_reward2Unlock->CanBeClaim() ? ChestState::toclaim : ChestState::unlocking);
    } else if (stored) {
        m_rewardItem = stored;
        if (misteryBoxVisual)
            misteryBoxVisual->SetRewardVisualRepresentation(*m_rewardItem);
        ConfigureChestVisualRepresentation(ChestState::stored);
    } else {
        m_rewardItem = nullptr;
        ConfigureChestVisualRepresentation(ChestState::empty);
    }
}

void InventoryRewardItem::ConfigureChestVisualRepresentation(ChestState newState) {
    // Only one chest unlocks at a time: while another holds the slot, this one's unlock would only be refused.
    const bool waits = newState == ChestState::stored && m_reward2Unlock;
    // The waiting flag can change while the state stays stored, for example when the chest of
    // another slot starts to unlock. The title is then translated here; if the state changes too,
    // the translation further down covers it.
    if (std::exchange(m_waitsForUnlockSlot, waits) != waits) {
        SetActive(UnlockSlotBusyGO, waits);
        if (TranslationMgr && newState == m_chestState)
            DoTranslateImpl();
    }
    // Views, chest and labels are rebuilt only on a real change, so the refresh on every tick does
    // not restart the idle animation. The initial state is invalid, which makes the first call
    // always pass.
    if (newState != m_chestState) {
        for (const auto& view : {EmptyView, StoredView, UnlockingView, ClaimView})
            SetActive(view, false);
        Engine::Ref<Engine::SceneObject> chest =
            misteryBoxVisual ? Engine::Ref(&misteryBoxVisual->GetSceneObject()) : nullptr;
        // Switched on for every state first; the empty case switches it off again after moving it.
        SetActive(chest, true);
        // Keeping the local pose makes the chest take its place relative to the new anchor. A
        // missing anchor leaves the chest under its former parent.
        const auto placeChest = [&chest](const Engine::Ref<Engine::Transform>& anchor) {
            if (chest && anchor)
                chest->GetTransform().SetParent(anchor.Get(), Engine::Keep::LocalPose);
        };
        switch (newState) {
        case ChestState::empty:
            SetActive(EmptyView, true);
            // The chest goes back under the slot itself, so it no longer hangs below the anchor of
            // a view that is now hidden.
            if (chest)
                chest->GetTransform().SetParent(&GetTransform(), Engine::Keep::LocalPose);
            SetActive(chest, false);
            break;
        case ChestState::stored:
            SetActive(StoredView, true);
            placeChest(Stored_MisteryBoxPather);
            break;
        case ChestState::unlocking:
            SetActive(UnlockingView, true);
            placeChest(Unlocking_MisteryBoxPather);
            break;
        case ChestState::toclaim:
            SetActive(ClaimView, true);
            placeChest(Claim_MisteryBoxPather);
            break;
        case ChestState::invalid:
            break;
        }
        // Set before the translation below, which picks its labels by m_chestState.
        m_chestState = newState;
        if (misteryBoxVisual && newState != ChestState::empty)
            misteryBoxVisual->StartIdleAnimation();
        if (TranslationMgr)
            DoTranslateImpl();
    }
    // Runs on every call, changed state or not, and this is what makes the countdown move. An
    // unlocking chest shows the time its unlocker reports, a stored one the full duration it would
    // need.
    if (m_chestState == ChestState::unlocking && m_reward2Unlock)
        SetText(lb_TimerUnlockingView, ShortTime(m_reward2Unlock->Time2Display()));
    else if (m_chestState == ChestState::stored && m_rewardItem)
        SetText(lb_TimerStoredView,
                ShortTime(Engine::TimeSpan::FromSeconds(m_rewardItem->RequiredTime2UnlockInSeconds)));
}

// Translates only the labels of the current state's view; the others get their text when their
// state is entered. TranslationMgr must be set by the time this runs.
void InventoryRewardItem::DoTranslateImpl() {
    switch (m_chestState) {
    case ChestState::empty:
        SetText(lb_EmptyText, TranslationMgr->GetString("STR_FREE_ROAM_EMPTY_SLOT"));
        break;
    case ChestState::stored:
        // The unlock button keeps its text while the chest waits; only the title tells the two
        // cases apart.
        SetText(lb_LockedTitleStoredView,
                TranslationMgr->GetString(m_waitsForUnlockSlot ? "STR_FREE_ROAM_WAITING" : "STR_FREE_ROAM_LOCKED"));
        SetText(lb_UnlockButton, TranslationMgr->GetString("STR_FREE_ROAM_UNLOCK"));
        break;
    case ChestState::unlocking:
        SetText(lb_SkipTimeButton, TranslationMgr->GetString("STR_FREE_ROAM_SKIP_ALL_TIME"));
        break;
    case ChestState::toclaim:
        SetText(lb_ClaimButton, TranslationMgr->GetString("STR_FREE_ROAM_CLAIM"));
        break;
    case ChestState::invalid:
        break;
    }
}

void InventoryRewardItem::UpdateTimers() {
    // Touches only the countdown text and never the state, so a chest that becomes claimable still
    // needs RefreshUI to change its view.
    if (m_chestState == ChestState::unlocking && m_reward2Unlock && GetSceneObject().IsActiveInHierarchy())
        SetText(lb_TimerUnlockingView, ShortTime(m_reward2Unlock->Time2Display()));
}

// The common exit to every popup of the slot. Without a window manager or a window configuration
// the click has no effect.
void InventoryRewardItem::Open(const WindowCfgPtr& cfg, const ViewCfgPtr& parameters) {
    if (m_theWindowMgr && cfg)
        m_theWindowMgr->NavigateTo(cfg, parameters, false, NavigationActionPriority::ExecuteIfReady);
}

void InventoryRewardItem::UnlockChestButtonClic() {
    if (!m_rewardItem) {
        Engine::Log::Error("Item Null :(");
        return;
    }
    // A refused start, such as when another chest already unlocks, leads to the offer to pay
    // instead. A missing backend takes the same path.
    if (!m_theRewardBackendAddon || !m_theRewardBackendAddon->Start2UnlockFromInventory(m_rewardItem.get())) {
        ShowUnlokWithCurrencyPopUP();
        return;
    }
    // The start succeeded, so the unlocker is read again; the one held from the last refresh
    // predates it.
    m_reward2Unlock = m_theRewardAddonUserData ? m_theRewardAddonUserData->GetRewardUnlockerAt(0) : nullptr;
    if (m_reward2Unlock)
        m_rewardItem = m_reward2Unlock->Reward;
    Analytics::Data::ItemActivatedAnalyticsAction(m_rewardItem).Send();
    // Shows the countdown at once rather than on the next tick.
    ConfigureChestVisualRepresentation(ChestState::unlocking);
}

void InventoryRewardItem::ShowSkipTimePopUP() {
    if (!skipTimePopUPConfiguration)
        return;
    // The popup gets its data through this configuration object, so it has to be filled before
    // Open. The values are written anew on each opening, as the slot may hold another chest by
    // then.
    skipTimePopUPConfiguration->rewardData = m_theRewardAddonUserData;
    skipTimePopUPConfiguration->Reward2Unlock = m_reward2Unlock;
    Open(skipTimePopUpCfg, skipTimePopUPConfiguration);
}

void InventoryRewardItem::ShowClaimRewardChestPopUP() {
    if (!claimChestPopUPConfiguration)
        return;
    claimChestPopUPConfiguration->rewardData = m_theRewardAddonUserData;
    // Hands over the unlocker from the latest refresh, the same one whose CanBeClaim put the slot
    // into the claim view.
    claimChestPopUPConfiguration->Reward2Unlock = m_reward2Unlock;
    Open(ClaimChestPopUpCfg, claimChestPopUPConfiguration);
}

void InventoryRewardItem::ShowUnlokWithCurrencyPopUP() {
    if (!UnlockWithHardCurrencyPopUPConfiguration)
        return;
    UnlockWithHardCurrencyPopUPConfiguration->rewardData = m_theRewardAddonUserData;
    // This popup receives the slot index instead of an unlocker, since the chest it concerns is
    // still stored and has none.
    UnlockWithHardCurrencyPopUPConfiguration->index = m_slotIndex;
    Open(UnlockWithHardCurrencyPopUPCfg, UnlockWithHardCurrencyPopUPConfiguration);
}

// Goes straight to the card reveal without the claim popup in between.
void InventoryRewardItem::FreeClaimButtonClick() {
    OpenCardsRevealWindow(m_reward2Unlock);
}

void InventoryRewardItem::OpenCardsRevealWindow(std::shared_ptr<RewardUnlocker> unlocker) {
    // A null unlocker means there is no chest to open, so neither the listener nor the window is
    // set up.
    if (!RevealWindowConfiguration || !unlocker)
        return;
    RevealWindowConfiguration->Reward2Open = std::move(unlocker);
    // RevealWindowConfiguration is a public field and may be replaced between two openings. The
    // listener is then taken off the old object first, so that only the one now shown can reset
    // this slot.
    if (m_listening != RevealWindowConfiguration) {
        if (m_listening)
            m_listening->OnCloseClickEvent.RemoveListener(this, &InventoryRewardItem::OnRevealClosed);
        m_listening = RevealWindowConfiguration;
    }
    // Opening the same configuration again before it closes arrives here with the listener already
    // on it, hence the unique form.
    m_listening->OnCloseClickEvent.AddUniqueListener(this, &InventoryRewardItem::OnRevealClosed);
    Open(RevealWindowCfg, RevealWindowConfiguration);
}

void InventoryRewardItem::OnRevealClosed() {
    if (m_listening)
        m_listening->OnCloseClickEvent.RemoveListener(this, &InventoryRewardItem::OnRevealClosed);
    // Ends the one-time subscription before the slot is redrawn; the next reveal subscribes anew.
    m_listening = nullptr;
    ResetSlotAfterClaim();
}

// Drops the claimed chest, then lets RefreshUI read the user data again. The slot ends up empty
// only if the data holds nothing more for it.
void InventoryRewardItem::ResetSlotAfterClaim() {
    m_reward2Unlock = nullptr;
    m_rewardItem = nullptr;
    RefreshUI();
}

// The configuration is shared and can outlive the slot, so a reveal window closed later must not
// call back into a destroyed component.
void InventoryRewardItem::HandleDestroyed() {
    if (m_listening)
        m_listening->OnCloseClickEvent.RemoveListener(this, &InventoryRewardItem::OnRevealClosed);
    m_listening = nullptr;
}

// The inventory.

void InventoryRewardManager::CreateSlots(const Engine::Ref<Engine::Transform>& parent, int count) {
    if (!InventoryRewardItemTemplate || !parent)
        return;
    for (int made = 0; made < count; ++made) {
        // A slot's position in m_rewardChests becomes its inventory index, so the order of
        // creation matters. An instance without the slot component is destroyed and takes up no
        // index.
        Engine::SceneObject& object = InventoryRewardItemTemplate->Instantiate(parent.Get());
        if (const auto slot = object.GetComponent<InventoryRewardItem>())
            m_rewardChests.push_back(slot);
        else
            Engine::Destroy(object);
    }
}

void InventoryRewardManager::OnInitialize(Engine::Ref<WindowManager> windowMgr) {
    m_windowMgr = std::move(windowMgr);
    // Without a running game there are no addons to ask, and the panel stays without slots.
    if (!GameApp::ValidInstance())
        return;
    m_timeManagerBackendAddon = FindAddon<TimeManagerBackendAddon>();
    if (m_timeManagerBackendAddon) {
        auto& config = m_timeManagerBackendAddon->Config();
        // These events switch the offline notice while the panel exists; RefreshSlots sets it
        // again from the current state.
        config.OnNoReachableOnlineTimeEvent.AddUniqueListener(this, &InventoryRewardManager::ShowOffline);
        config.OnReachableOnlineTimeEvent.AddUniqueListener(this, &InventoryRewardManager::ShowOnline);
    }
    // Slots are made once, so a second initialization reuses them. With the default counts the top
    // row gets indices 0 and 1 and the bottom row 2 and 3.
    if (m_rewardChests.empty()) {
        CreateSlots(InventoryRewardParentTop, InventoryRewardParentTopCount);
        CreateSlots(InventoryRewardParentBottom, InventoryRewardParentBottomCount);
    }
    m_rewardBackendAddon = FindAddon<RewardBackendAddon>();
    m_theRewardAddonUserData = m_rewardBackendAddon ? m_rewardBackendAddon->GetUserData() : nullptr;
    // The index counts null entries too, so the remaining slots keep matching their inventory
    // places.
    for (std::size_t index = 0; index < m_rewardChests.size(); ++index)
        if (const auto& slot = m_rewardChests[index])
            slot->Initialize(m_windowMgr, m_rewardBackendAddon, m_theRewardAddonUserData, static_cast<int>(index));
}

// Runs from TerminatePanels and again from HandleDestroyed, so it has to bear being called twice.
void InventoryRewardManager::OnTerminate() {
    for (const auto& slot : m_rewardChests)
        if (slot)
            Engine::Destroy(slot->GetSceneObject());
    // Leaves nothing for a second run to destroy.
    m_rewardChests.clear();
    if (m_timeManagerBackendAddon) {
        auto& config = m_timeManagerBackendAddon->Config();
        config.OnNoReachableOnlineTimeEvent.RemoveListener(this, &InventoryRewardManager::ShowOffline);
        config.OnReachableOnlineTimeEvent.RemoveListener(this, &InventoryRewardManager::ShowOnline);
        // The panel may be torn down without a preceding OnHide, so the ticking and the unlock
        // listeners are ended here as well.
        m_timeManagerBackendAddon->RemoveNotifier(1.f, true, this);
    }
    StopListeningToUnlocks();
}

void InventoryRewardManager::SetOffline(bool offline) {
    SetActive(NoInternet_Root, offline);
}

void InventoryRewardManager::RefreshSlots() {
    // The user may have changed since the screen was made: a restart loads another game.
    if (m_rewardBackendAddon && m_rewardBackendAddon->GetUserData() != m_theRewardAddonUserData) {
        // Slots hold their own pointer to the user data, so each is initialized again with the new
        // one; otherwise they would go on showing the chests of the former user.
        m_theRewardAddonUserData = m_rewardBackendAddon->GetUserData();
        for (std::size_t index = 0; index < m_rewardChests.size(); ++index)
            if (const auto& slot = m_rewardChests[index])
                slot->Initialize(m_windowMgr, m_rewardBackendAddon, m_theRewardAddonUserData, static_cast<int>(index));
    }
    for (const auto& slot : m_rewardChests)
        if (slot)
            slot->RefreshUI();
    // The time manager's answer takes precedence; the device's own flag serves only when that
    // addon is absent.
    const bool reachable = m_timeManagerBackendAddon ? m_timeManagerBackendAddon->IsInternetReachable()
                                                     : Engine::Service<Engine::Device>().IsInternetReachable;
    SetOffline(!reachable);
}

void InventoryRewardManager::OnShow() {
    // Starts the ticks that move the countdowns. OnHide and OnTerminate remove the notifier with
    // the same interval and flag, so the three calls must be changed together.
    if (m_timeManagerBackendAddon)
        m_timeManagerBackendAddon->AddNotifier(1.f, true, this);
    // A chest that starts or is claimed takes or frees the unlock slot, which every other slot shows at once.
    if (m_rewardBackendAddon) {
        m_rewardBackendAddon->Config().OnStartUnlockEvent.AddUniqueListener(this,
                                                                            &InventoryRewardManager::RefreshShownSlots);
        m_rewardBackendAddon->Config().OnClaimUnlockEvent.AddUniqueListener(this,
                                                                            &InventoryRewardManager::RefreshShownSlots);
    }
    // Brings the slots up to date immediately instead of a tick later, and takes in a changed
    // user, which the tick alone does not check.
    RefreshSlots();
}

void InventoryRewardManager::OnForeground() {
    RefreshSlots();
}

// A hidden panel neither ticks nor listens; the OnShow refresh makes up for what changed
// meanwhile.
void InventoryRewardManager::OnHide() {
    if (m_timeManagerBackendAddon)
        m_timeManagerBackendAddon->RemoveNotifier(1.f, true, this);
    StopListeningToUnlocks();
}

// Undoes the two subscriptions of OnShow. It is shared by OnHide and OnTerminate, so an event
// added there needs its counterpart here.
void InventoryRewardManager::StopListeningToUnlocks() {
    if (m_rewardBackendAddon) {
        m_rewardBackendAddon->Config().OnStartUnlockEvent.RemoveListener(this,
                                                                         &InventoryRewardManager::RefreshShownSlots);
        m_rewardBackendAddon->Config().OnClaimUnlockEvent.RemoveListener(this,
                                                                         &InventoryRewardManager::RefreshShownSlots);
    }
}

void InventoryRewardManager::Tick(float) {
    RefreshShownSlots();
}

void InventoryRewardManager::RefreshShownSlots() {
    // Events and ticks can arrive while a parent object is inactive; redrawing unseen slots is
    // skipped then.
    if (!GetSceneObject().IsActiveInHierarchy())
        return;
    for (const auto& slot : m_rewardChests)
        if (slot)
            slot->RefreshUI();
}

void InventoryRewardManager::DoTranslateImpl() {
    SetText(headerTitle, TranslationMgr->GetString("STR_FREE_ROAM_MENU_TITLE"));
    SetText(headerDescripction, TranslationMgr->GetString("STR_FREE_ROAM_MENU_DESCRIPTION"));
    SetText(NoInternetLabel, TranslationMgr->GetString("STR_NETWORK_ERROR_BODY"));
}

// The badge.

void RewardQueueCounter::HandleEnabled() {
    m_theAddon = FindAddon<RewardBackendAddon>();
    // Without the addon the badge still has to be refreshed, which sets the count to 0 and hides
    // it.
    if (!m_theAddon) {
        Refresh();
        return;
    }
    m_theRewardAddonConfig = &m_theAddon->Config();
    m_theRewardAddonConfig->OnPickUpEvent.AddUniqueListener(this, &RewardQueueCounter::Refresh);
    m_theRewardAddonConfig->OnStartUnlockEvent.AddUniqueListener(this, &RewardQueueCounter::Refresh);
    m_theRewardAddonConfig->OnClaimUnlockEvent.AddUniqueListener(this, &RewardQueueCounter::Refresh);
    // The events report only later changes, so the present count is fetched once here.
    Refresh();
}

void RewardQueueCounter::HandleDisabled() {
    if (m_theAddon && m_theRewardAddonConfig) {
        m_theRewardAddonConfig->OnPickUpEvent.RemoveListener(this, &RewardQueueCounter::Refresh);
        m_theRewardAddonConfig->OnStartUnlockEvent.RemoveListener(this, &RewardQueueCounter::Refresh);
        m_theRewardAddonConfig->OnClaimUnlockEvent.RemoveListener(this, &RewardQueueCounter::Refresh);
    }
    // The configuration pointer points into the addon, so both are dropped together and looked up
    // again on the next enable.
    m_theRewardAddonConfig = nullptr;
    m_theAddon = nullptr;
    m_theRewardUserData = nullptr;
}

void RewardQueueCounter::Refresh() {
    // Fetched on every refresh, so the count follows a change of user.
    m_theRewardUserData = m_theAddon ? m_theAddon->GetUserData() : nullptr;
    const int count = m_theRewardUserData ? m_theRewardUserData->PendingRewardCount() : 0;
    SetText(NotificationLabel, std::to_string(count));
    // With three pending chests the label reads 3 and the badge shows; with none the text becomes
    // 0 but the badge is hidden.
    SetActive(NotificationRoot, count > 0);
}

// The panels of both screens.

void RewardsPanels::InitializePanels(Engine::Ref<WindowManager> windowMgr) {
    // One generic lambda serves both panel types; the Ref passed in decides which component is
    // looked up on the new object.
    const auto make = []<class Panel>(Engine::Ref<Panel>& panel, const std::shared_ptr<Engine::Template>& from,
                                      const Engine::Ref<Engine::Transform>& parent) {
        // An existing panel is kept, so repeated initialization makes no second copy. A missing
        // template or parent just leaves that panel out.
        if (panel || !from || !parent)
            return;
        Engine::SceneObject& object = from->Instantiate(parent.Get());
        panel = object.GetComponent<Panel>();
    };
    make(m_gachaMgr, GachaTemplate, GachaParent);
    make(m_inventoryRewardMgr, RewardInventoryTemplate, RewardInvetoryParent);
    // The window manager is passed on even to a panel that already existed, since its OnInitialize
    // runs each time.
    if (m_gachaMgr)
        m_gachaMgr->OnInitialize(windowMgr);
    if (m_inventoryRewardMgr)
        m_inventoryRewardMgr->OnInitialize(windowMgr);
}

// Panels go in the reverse order of their creation. Each is terminated before its object is
// destroyed, so it can still unsubscribe and clean up its children.
void RewardsPanels::TerminatePanels() {
    if (m_inventoryRewardMgr) {
        m_inventoryRewardMgr->OnTerminate();
        Engine::Destroy(m_inventoryRewardMgr->GetSceneObject());
    }
    if (m_gachaMgr) {
        m_gachaMgr->OnTerminate();
        Engine::Destroy(m_gachaMgr->GetSceneObject());
    }
    // Cleared so that later window events skip the panels and a new initialization can build them
    // again.
    m_inventoryRewardMgr = nullptr;
    m_gachaMgr = nullptr;
}

// Takes one member function per panel type because the two classes share no common window
// interface. A panel that was not made is skipped.
void RewardsPanels::ForEachPanel(void (GachaManager::*gacha)(), void (InventoryRewardManager::*inventory)()) {
    if (m_gachaMgr)
        (m_gachaMgr.Get()->*gacha)();
    if (m_inventoryRewardMgr)
        (m_inventoryRewardMgr.Get()->*inventory)();
}

}  // namespace QOR::ZEPHON::UI::Widgets

namespace QOR::ZEPHON::UI::Windows {

using Widgets::GachaManager;
using Widgets::InventoryRewardManager;

void M300_RewardsWindowViewController::OnInitialize() {
    ZEPHONNavigationWindowViewController::OnInitialize();
    // Has to come before any other window event, as ForEachPanel reaches nothing until the panels
    // exist.
    InitializePanels(WindowMgr);
}

void M300_RewardsWindowViewController::OnTerminate() {
    ZEPHONNavigationWindowViewController::OnTerminate();
    TerminatePanels();
}

void M300_RewardsWindowViewController::DynamicConfigure() {
    ZEPHONNavigationWindowViewController::DynamicConfigure();
    // Only the full screen moves the garage camera; the popup version leaves the view behind it
    // alone. Without a garage camera the panels are configured all the same.
    if (const auto camera = FindGarageCamera())
        camera->ChangeToZoneSelectionCamera();
    ForEachPanel(&GachaManager::DynamicConfigure, &InventoryRewardManager::DynamicConfigure);
}

void M300_RewardsWindowViewController::OnForeground() {
    ZEPHONNavigationWindowViewController::OnForeground();
    ForEachPanel(&GachaManager::OnForeground, &InventoryRewardManager::OnForeground);
}

void M300_RewardsWindowViewController::OnShow() {
    ZEPHONNavigationWindowViewController::OnShow();
    ForEachPanel(&GachaManager::OnShow, &InventoryRewardManager::OnShow);
}

void M300_RewardsWindowViewController::OnHide() {
    ZEPHONNavigationWindowViewController::OnHide();
    ForEachPanel(&GachaManager::OnHide, &InventoryRewardManager::OnHide);
}

// The popup repeats the forwarding of the full screen because the two have different window base
// classes; a new panel event must be added to both.
void P300_RewardsWindowViewController::OnInitialize() {
    ZEPHONPopupWindowViewController::OnInitialize();
    InitializePanels(WindowMgr);
}

void P300_RewardsWindowViewController::OnTerminate() {
    ZEPHONPopupWindowViewController::OnTerminate();
    TerminatePanels();
}

void P300_RewardsWindowViewController::OnTranslate() {
    ZEPHONPopupWindowViewController::OnTranslate();
    // The title belongs to the popup itself; the panels translate their own labels.
    Widgets::SetText(TitleLabel, TranslationMgr->GetString("STR_CRATES_OPENING_POP_UP_TITLE"));
}

void P300_RewardsWindowViewController::DynamicConfigure() {
    ZEPHONPopupWindowViewController::DynamicConfigure();
    ForEachPanel(&GachaManager::DynamicConfigure, &InventoryRewardManager::DynamicConfigure);
}

void P300_RewardsWindowViewController::OnForeground() {
    ZEPHONPopupWindowViewController::OnForeground();
    ForEachPanel(&GachaManager::OnForeground, &InventoryRewardManager::OnForeground);
}

void P300_RewardsWindowViewController::OnShow() {
    ZEPHONPopupWindowViewController::OnShow();
    ForEachPanel(&GachaManager::OnShow, &InventoryRewardManager::OnShow);
}

void P300_RewardsWindowViewController::OnHide() {
    ZEPHONPopupWindowViewController::OnHide();
    ForEachPanel(&GachaManager::OnHide, &InventoryRewardManager::OnHide);
}

}  // namespace QOR::ZEPHON::UI::Windows
