/*
 * Decides when a zone may write its request into the HUD's record. The toast zones check the
 * record and the current window, then ask the base class, and only then clean the record and set
 * their field, so a refused entry leaves it untouched. ChallengeTrigger also remembers the
 * collider inside it and an outstanding offer, which it looks at again on every update. The tunnel
 * classes write no request: one places a blocker at scene start, the other is that blocker.
 */
#include "game/driving/zones/TriggerZones.h"

#include "core/app/GameApp.h"
#include "engine/content/Template.h"
#include "engine/physics/Collider.h"
#include "game/driving/zones/G000_HUDWindowViewConfiguration.h"
#include "game/progression/balance/ZEPHONTweaksData.h"
#include "game/progression/challenges/ChallengesBackendAddon.h"
#include "game/progression/save/ZEPHONUser.h"
#include "ui/windows/WindowManager.h"

namespace QOR::ZEPHON::Gameplay::ActionPhase {

using namespace Engine;
using RozuVeviviv::FindAddon;
using UI::Windows::G000_HUDWindowViewConfiguration;

namespace {

// Null without a user as well as without a slot, so callers need one test.
std::shared_ptr<ZEPHONSlot> CurrentSlot() {
    const auto user = RozuVeviviv::CurrentUser<ZEPHONUser>();
    return user ? user->CurrentSlot() : nullptr;
}

}  // namespace

std::shared_ptr<G000_HUDWindowViewConfiguration> HUDTriggerZone::Record() const {
    return std::dynamic_pointer_cast<G000_HUDWindowViewConfiguration>(WindowConfiguration);
}

// An unset NextWindowCfg counts as not showing; otherwise it would match a window that has no
// configuration.
bool HUDTriggerZone::IsHUDShowing() const {
    return m_windowMgr && m_windowMgr->CurrentWindow() && NextWindowCfg &&
           m_windowMgr->CurrentWindow()->Cfg() == NextWindowCfg;
}

void ChallengeTrigger::HandleEnabled() {
    FollowManager();
}

void ChallengeTrigger::HandleDisabledImpl() {
    m_playerInside = nullptr;
    m_offerIsDue = false;
    // Has to come before the reference is cleared, since it does nothing without a manager.
    StopListeningToManager();
    m_challengesMgr = nullptr;
}

// Each game that begins, new or loaded, has a manager of its own, and it may begin after the scene has come in: a sign
// that kept the one it found would never again offer its challenge, since the old manager is gone.
void ChallengeTrigger::FollowManager() {
    const auto addon = FindAddon<RozuVeviviv::ChallengesBackendAddon>();
    RozuVeviviv::ChallengesManager* current = addon ? addon->ChallengesMgr.get() : nullptr;
    // Runs on every update, so the usual case of an unchanged manager ends here.
    if (m_challengesMgr && m_challengesMgr.Get() == current)
        return;
    StopListeningToManager();
    m_challengesMgr = current ? Ref(current) : nullptr;
    if (!m_challengesMgr)
        return;
    m_challengesMgr->OnChallengeLoadEvent.AddUniqueListener(this, &ChallengeTrigger::HideZone);
    m_challengesMgr->OnChallengeUnloadEvent.AddUniqueListener(this, &ChallengeTrigger::ShowZone);
    // The events tell only of later changes. If a challenge is already running when the manager is
    // adopted, this is what hides the sign.
    SetChildrenActive(!m_challengesMgr->IsAnyChallengeActive());
}

void ChallengeTrigger::StopListeningToManager() {
    if (!m_challengesMgr)
        return;
    m_challengesMgr->OnChallengeLoadEvent.RemoveListener(this, &ChallengeTrigger::HideZone);
    m_challengesMgr->OnChallengeUnloadEvent.RemoveListener(this, &ChallengeTrigger::ShowZone);
}

// Switches the children and not this object, which has to stay active to get updates and notice
// the player.
void ChallengeTrigger::SetChildrenActive(bool active) const {
    for (Transform* child : GetTransform().Children())
        child->GetSceneObject().SetActive(active);
}

// Having no manager counts as a no, so nothing is offered before a game exists.
bool ChallengeTrigger::NoChallengeRuns() const {
    return m_challengesMgr && !m_challengesMgr->IsAnyChallengeActive();
}

bool ChallengeTrigger::MayOffer() const {
    return Record() && IsHUDShowing() && NoChallengeRuns();
}

bool ChallengeTrigger::PlayerEnteredImpl(Collider& other) {
    FollowManager();
    // Noted before the checks, so that HandleUpdate can still make an offer that is refused now.
    m_playerInside = Ref(&other);
    // For example, entering while another window is open sets this to true and returns false. Once
    // the HUD is back, HandleUpdate clears it and enters again.
    m_offerIsDue = !MayOffer();
    if (m_offerIsDue || !HUDTriggerZone::PlayerEnteredImpl(other))
        return false;
    const auto record = Record();
    record->Clean();
    record->Challenge2Load = Challenge2Load;
    return true;
}

bool ChallengeTrigger::PlayerLeftImpl(Collider& other) {
    FollowManager();
    // Another collider that leaves does not end the player's stay.
    if (m_playerInside.Get() == &other) {
        m_playerInside = nullptr;
        m_offerIsDue = false;
    }
    return MayOffer() && HUDTriggerZone::PlayerLeftImpl(other);
}

// The engine tells of a car coming in once; one that stopped on the sign while the HUD was away (another window, a
// run) would otherwise never see the offer. Coming in again goes the whole way, through the checks of the bounds.
void ChallengeTrigger::HandleUpdate() {
    FollowManager();
    if (!m_playerInside)
        return;
    // Also set after an offer has been made, so a car still on the sign when its challenge ends is
    // offered it again.
    if (!MayOffer())
        m_offerIsDue = true;
    else if (std::exchange(m_offerIsDue, false))
        HandleTriggerEnter(*m_playerInside);
}

bool ChallengeTrigger::OnCloseImpl() {
    const auto record = Record();
    if (!record)
        return false;
    // Withdrawn whichever window is current; only the result depends on the window.
    record->Challenge2Load = nullptr;
    return m_windowMgr && m_windowMgr->CurrentWindow() && G000_HUD && m_windowMgr->CurrentWindow()->Cfg() == G000_HUD;
}

void Go2GarageToastTrigger::AwakeImpl() {
    // Clears a request that the record may still carry from earlier.
    if (const auto record = Record())
        record->ShowGo2GarageToast = false;
}

bool Go2GarageToastTrigger::PlayerEnteredImpl(Collider& other) {
    const auto record = Record();
    if (!record || !IsHUDShowing() || !HUDTriggerZone::PlayerEnteredImpl(other))
        return false;
    record->Clean();
    record->ShowGo2GarageToast = true;
    return true;
}

bool Go2GarageToastTrigger::PlayerLeftImpl(Collider& other) {
    const auto record = Record();
    if (!record || !IsHUDShowing())
        return false;
    // Clears its own flag only, where Clean would also wipe a request that another zone has made
    // since.
    record->ShowGo2GarageToast = false;
    return HUDTriggerZone::PlayerLeftImpl(other);
}

void WrongVehicleWarning::AwakeImpl() {
    const auto tweaks = ZEPHONTweaksData::Current();
    const auto slot = CurrentSlot();
    if (!tweaks || !slot || !m_myCollider)
        return;
    const int carClass = tweaks->GetCarClassFromCarId(slot->SelectedCarType());
    // Decided once, on waking: with OFFROAD recommended, an OFFROAD car switches the collider off
    // and any other class leaves it on. If the tweaks or the slot are missing, the collider stays
    // as it was.
    m_myCollider->SetEnabled(carClass != static_cast<int>(RecommendedCarClass));
}

bool WrongVehicleWarning::PlayerEnteredImpl(Collider& other) {
    const auto record = Record();
    if (!record || !IsHUDShowing() || !HUDTriggerZone::PlayerEnteredImpl(other))
        return false;
    record->Clean();
    record->ShowCarClassWarningToast = true;
    return true;
}

bool WrongVehicleWarning::PlayerLeftImpl(Collider& other) {
    const auto record = Record();
    if (!record || !IsHUDShowing())
        return false;
    record->ShowCarClassWarningToast = false;
    return HUDTriggerZone::PlayerLeftImpl(other);
}

bool InGameTunnelBlocker::PlayerEnteredImpl(Collider& other) {
    if (IsHUDShowing())
        HUDTriggerZone::PlayerEnteredImpl(other);
    // The base class's answer is dropped, so an entry always reports false.
    return false;
}

void InGameTunelBlockadePosition::HandleStarted() {
    const auto slot = CurrentSlot();
    const auto zone = slot ? slot->GetZoneData(Location.ZoneId) : nullptr;
    // A zone that the slot has no record of is not owned either.
    if ((zone && zone->Owned) || !TunelBlockerTemplate || !PositionToSpawnBlocker)
        return;
    SceneObject& blocker = TunelBlockerTemplate->Instantiate(PositionToSpawnBlocker.Get());
    // The blocker is a child of the marker, so a zero position, the identity rotation (w first)
    // and unit scale put it exactly there, whatever the template had stored.
    blocker.GetTransform().SetLocalPosition({});
    blocker.GetTransform().SetLocalRotation({1.f, 0.f, 0.f, 0.f});
    blocker.GetTransform().SetLocalScale(Vec3{1.f});
    // Inactive objects are searched too, so a blocker that starts switched off still learns its
    // location.
    if (const auto tunnelBlocker = blocker.GetComponentInChildren<InGameTunnelBlocker>(Inactive::Include))
        tunnelBlocker->Location = Location;
}

}  // namespace QOR::ZEPHON::Gameplay::ActionPhase
