#pragma once

#include "engine/content/Asset.h"
#include "engine/runtime/Component.h"

#include <string>
#include <vector>

namespace Engine {

/// What a keyboard's keys do: content/input.yaml. Keys go by their SDL names, and controls by their objects'.
class InputMap : public Asset {
public:
    using Keys = std::vector<std::string>;

    /// While one of the keys is held, a finger rests on the first of the controls that can be reached.
    struct Hold {
        Keys keys;
        std::vector<std::string> controls;

        ENGINE_RECORD(Hold, keys, controls)
    };

    /// For the ways to steer that have no button to hold.
    struct Steering {
        Keys left, right;
        float seconds = 0.25f;  ///< From straight to full.
        float tilt = 0.f;       ///< At full, in g.
        std::string wheel;      ///< A control that a finger turns about its middle.
        float wheelDegrees = 0.f;

        ENGINE_RECORD(Steering, left, right, seconds, tilt, wheel, wheelDegrees)
    };

    Keys back;
    std::vector<Hold> holds;
    Steering steering;

    ENGINE_CLASS(InputMap, Asset, back, holds, steering)
};

/// Plays the keyboard as fingers, tilt and the back key, so that the game has one kind of input on every device.
class KeyFingers : public Tracked {
public:
    KeyFingers();

    std::shared_ptr<InputMap> map;
    /// While this is active, keys are letters; only the back key keeps its meaning.
    Ref<Component> typingInto;

private:
    void Play();
    bool IsHeld(const InputMap::Keys& keys) const;
    void PlayHold(const InputMap::Hold& hold, int fingerId);
    void PlaySteering(int fingerId);

    float m_steering = 0.f;
};

}  // namespace Engine
