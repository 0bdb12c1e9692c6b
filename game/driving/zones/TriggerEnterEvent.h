#pragma once

#include "engine/physics/Collider.h"
#include "engine/runtime/Layers.h"
#include "engine/runtime/SceneObject.h"

namespace QOR::ZEPHON::SceneTools {

/// Tells whoever is wired to it that something on one of its layers entered its trigger volume, once for each of the
/// colliders that enter.
class TriggerEnterEvent : public Engine::Component {
public:
    Engine::LayerMask layers;
    Engine::Event<> OnEnterEvent;

    void HandleTriggerEnter(Engine::Collider& other) override {
        if (layers.Contains(other.GetSceneObject().GetLayer()))
            OnEnterEvent.Raise();
    }

    ENGINE_CLASS(TriggerEnterEvent, Engine::Component, layers, OnEnterEvent)
};

}  // namespace QOR::ZEPHON::SceneTools
