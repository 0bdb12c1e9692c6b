#pragma once

#include "game/progression/GameEnums.h"
#include "game/progression/cars/SpawnLocation.h"
#include "ui/input/TriggerPopupWindowNavigation.h"

namespace Engine {
class Template;
}

namespace RozuVeviviv {
class Challenge;
class ChallengesManager;
}  // namespace RozuVeviviv

namespace QOR::ZEPHON::UI::Windows {
class G000_HUDWindowViewConfiguration;
}

/// Zones of the world that tell the free-drive HUD what to offer while the player drives through them. Each fills the
/// HUD's parameter record, cleaned first so that only one toast is asked for, and only while the HUD is showing.
namespace QOR::ZEPHON::Gameplay::ActionPhase {

/// The HUD's parameter record, and whether the HUD is the current window; the base of the zones that talk to it.
class HUDTriggerZone : public RozuVeviviv::TriggerPopupWindowNavigation {
public:
    ENGINE_CLASS(HUDTriggerZone, TriggerPopupWindowNavigation)

protected:
    /// Null when the zone's record is not the HUD's: such a zone never navigates.
    std::shared_ptr<UI::Windows::G000_HUDWindowViewConfiguration> Record() const;
    bool IsHUDShowing() const;
};

/// Offers its challenge. Its children, the sign, are hidden while any challenge is in progress. A car that stays in
/// the zone while the offer cannot be made, or is taken away, with the HUD gone or a challenge running, is offered it
/// once that has passed: it need not drive out and back in.
class ChallengeTrigger : public HUDTriggerZone {
public:
    std::shared_ptr<RozuVeviviv::Challenge> Challenge2Load;
    RozuVeviviv::WindowCfgPtr G000_HUD;  ///< The free-drive HUD's window.

    void HandleEnabled() override;
    void HandleUpdate() override;

    ENGINE_CLASS(ChallengeTrigger, HUDTriggerZone, Challenge2Load, G000_HUD)

protected:
    void HandleDisabledImpl() override;
    bool PlayerEnteredImpl(Engine::Collider& other) override;
    bool PlayerLeftImpl(Engine::Collider& other) override;
    bool OnCloseImpl() override;

private:
    bool NoChallengeRuns() const;
    bool MayOffer() const;
    /// Listens to the challenges manager of the game that is on, and shows the sign by it.
    void FollowManager();
    void StopListeningToManager();
    void HideZone() { SetChildrenActive(false); }
    void ShowZone() { SetChildrenActive(true); }
    void SetChildrenActive(bool active) const;

    Engine::Ref<RozuVeviviv::ChallengesManager> m_challengesMgr;
    Engine::Ref<Engine::Collider> m_playerInside;  ///< The player's collider that came in and has not left.
    bool m_offerIsDue = false;                     ///< While it is in, the offer could not be made or was taken away.
};

/// Suggests going back to the garage.
class Go2GarageToastTrigger : public HUDTriggerZone {
public:
    ENGINE_CLASS(Go2GarageToastTrigger, HUDTriggerZone)

protected:
    void AwakeImpl() override;
    bool PlayerEnteredImpl(Engine::Collider& other) override;
    bool PlayerLeftImpl(Engine::Collider& other) override;
};

/// Warns that the car is of the wrong class for the way ahead. A car of the recommended class never meets it: its
/// collider is off from the start.
class WrongVehicleWarning : public HUDTriggerZone {
public:
    CarClassType RecommendedCarClass = CarClassType::OFFROAD;

    ENGINE_CLASS(WrongVehicleWarning, HUDTriggerZone, RecommendedCarClass)

protected:
    void AwakeImpl() override;
    bool PlayerEnteredImpl(Engine::Collider& other) override;
    bool PlayerLeftImpl(Engine::Collider& other) override;
};

/// Closes the tunnel into a zone that the player does not own, by its colliders alone.
class InGameTunnelBlocker : public HUDTriggerZone {
public:
    SpawnLocation Location;

    ENGINE_CLASS(InGameTunnelBlocker, HUDTriggerZone, Location)

protected:
    bool PlayerEnteredImpl(Engine::Collider& other) override;
};

/// Puts a blocker in the tunnel when the scene starts, if the player does not own the zone behind it then.
class InGameTunelBlockadePosition : public Engine::Component {
public:
    SpawnLocation Location;
    Engine::Ref<Engine::Transform> PositionToSpawnBlocker;
    std::shared_ptr<Engine::Template> TunelBlockerTemplate;

    void HandleStarted() override;

    ENGINE_CLASS(InGameTunelBlockadePosition, Engine::Component, Location, PositionToSpawnBlocker, TunelBlockerTemplate)
};

}  // namespace QOR::ZEPHON::Gameplay::ActionPhase
