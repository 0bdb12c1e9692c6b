#pragma once

#include "engine/platform/Device.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/Service.h"

namespace QOR::ZEPHON {

/// Marks the picture of a key on a control. A phone has no keyboard, so there it is hidden.
class KeyHint : public Engine::Component {
public:
    void HandleStarted() override {
        using enum Engine::RuntimePlatform;
        const auto platform = Engine::Service<Engine::Device>().Platform;
        GetSceneObject().SetActive(platform != Android && platform != IPhone);
    }

    ENGINE_CLASS(KeyHint, Engine::Component)
};

}  // namespace QOR::ZEPHON
