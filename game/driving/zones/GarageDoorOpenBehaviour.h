#pragma once

#include "engine/animation/Animator.h"

namespace QOR::ZEPHON::Gameplay::ActionPhase {

/// Opens its doors when anything enters its trigger, and closes them when anything leaves.
class GarageDoorOpenBehaviour : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::Animator>> Doors;

    void HandleTriggerEnter(Engine::Collider&) override { SetOpen(true); }
    void HandleTriggerExit(Engine::Collider&) override { SetOpen(false); }

    ENGINE_CLASS(GarageDoorOpenBehaviour, Engine::Component, Doors)

private:
    void SetOpen(bool open) {
        for (const Engine::Ref<Engine::Animator>& door : Doors)
            if (door)
                door->SetBool("OpenClose", open);
    }
};

}  // namespace QOR::ZEPHON::Gameplay::ActionPhase
