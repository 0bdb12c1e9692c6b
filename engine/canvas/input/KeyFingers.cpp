#include "engine/canvas/input/KeyFingers.h"

#include "engine/canvas/input/TouchTargets.h"
#include "engine/content/Content.h"
#include "engine/platform/Input.h"
#include "engine/runtime/Service.h"
#include "engine/runtime/Time.h"

namespace Engine {
namespace {

/// Puts the finger at `point`. Without one it is lifted, or, if its key is still held, taken away without a tap:
/// its control has gone or has been covered.
void MoveFinger(int fingerId, bool held, std::optional<Vec2> point) {
    Input& input = Service<Input>();
    const auto touch = std::ranges::find(input.Touches(), fingerId, &Touch::fingerId);
    if (touch == input.Touches().end() || !touch->IsDown()) {
        if (point)
            input.FingerDown(fingerId, *point);
    } else if (!held) {
        input.FingerUp(fingerId);
    } else if (!point) {
        input.CancelFinger(fingerId);
    } else if (*point != touch->position) {
        input.FingerMove(fingerId, *point);
    }
}

}  // namespace

KeyFingers::KeyFingers() : map(FindAsset<InputMap>("input")) {
    Service<Input>().OnKeysRead.AddListener(this, &KeyFingers::Play);
}

void KeyFingers::Play() {
    if (!map)
        return;
    Input& input = Service<Input>();
    if (std::ranges::any_of(map->back, [&input](const std::string& key) { return input.WasKeyPressed(key); }))
        input.PressBack();
    int fingerId = Input::KeyFingers;
    PlaySteering(fingerId++);
    for (const InputMap::Hold& hold : map->holds)
        PlayHold(hold, fingerId++);
}

bool KeyFingers::IsHeld(const InputMap::Keys& keys) const {
    if (typingInto && typingInto->IsActiveAndEnabled())
        return false;
    return std::ranges::any_of(keys,
                               [&input = Service<Input>()](const std::string& key) { return input.IsKeyHeld(key); });
}

void KeyFingers::PlayHold(const InputMap::Hold& hold, int fingerId) {
    const bool held = IsHeld(hold.keys);
    std::optional<Vec2> point;
    if (held) {
        const TouchTargets targets;
        for (const std::string& name : hold.controls)
            if (const auto control = targets.FindControl(name); control && !point)
                point = control->point;
    }
    MoveFinger(fingerId, held, point);
}

void KeyFingers::PlaySteering(int fingerId) {
    const InputMap::Steering& steering = map->steering;
    const float wanted = float(IsHeld(steering.right)) - float(IsHeld(steering.left));
    const float before = m_steering;
    m_steering = MoveTowards(m_steering, wanted, Time::UnscaledDeltaTime() / steering.seconds);
    Service<Input>().SetKeyTilt(m_steering * steering.tilt);

    std::optional<Vec2> point;
    if (const auto wheel = wanted != 0.f ? TouchTargets().FindControl(steering.wheel) : std::nullopt) {
        // Lagging by a frame lets the finger land at the top of the wheel; the screen's y runs up, and right is
        // clockwise.
        const float angle = before * steering.wheelDegrees * DegToRad;
        point = wheel->bounds.Center() + Vec2{std::sin(angle), std::cos(angle)} * wheel->bounds.Size() * 0.3f;
    }
    MoveFinger(fingerId, wanted != 0.f, point);
}

}  // namespace Engine
