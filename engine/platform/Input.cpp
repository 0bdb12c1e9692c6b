/*
 * Turns input that arrives at odd moments into a state that holds still for a frame. Finger and
 * key changes are queued, and BeginFrame applies them in the Input phase: keys first, then
 * touches, with an event after each. A change that would hide an earlier one from the frame stays
 * in its queue, along with all behind it, so the order is kept.
 */
#include "engine/platform/Input.h"

#include "engine/platform/WindowInput.h"
#include "engine/runtime/Runtime.h"

#include <SDL_keyboard.h>

namespace Engine {

// The window comes first, so that its events are in before each frame reads them.
Input::Input() : m_window(std::make_unique<WindowInput>(*this)) {
    Runtime::Current().On(FramePhase::Input).AddListener(this, &Input::BeginFrame);
}

Input::~Input() = default;

bool Input::IsKeyName(const std::string& key) {
    // The name must survive the way to a key code and back. SDL finds keys regardless of case, so
    // "a" is refused because the name that returns is "A".
    return !key.empty() && key == SDL_GetKeyName(SDL_GetKeyFromName(key.c_str()));
}

void Input::FingerDown(int fingerId, Vec2 position, float pressure) {
    m_fingerChanges.push_back({.fingerId = fingerId,
                               .position = position,
                               .pressure = pressure,
                               .maximumPossiblePressure = maximumPossiblePressure});
}

void Input::FingerMove(int fingerId, Vec2 position, float pressure) {
    m_fingerChanges.push_back(
        {.fingerId = fingerId, .phase = TouchPhase::Moved, .position = position, .pressure = pressure});
}

void Input::FingerUp(int fingerId) {
    m_fingerChanges.push_back({fingerId, TouchPhase::Ended});
}

void Input::CancelFinger(int fingerId) {
    m_fingerChanges.push_back({fingerId, TouchPhase::Canceled});
}

void Input::KeyDown(std::string key) {
    m_keyChanges.push_back({std::move(key), true});
}

void Input::KeyUp(std::string key) {
    m_keyChanges.push_back({std::move(key), false});
}

void Input::ReleaseAll() {
    // Changes not yet applied are dropped first, or they could press something again after the
    // release. The releases themselves are queued and show in the next frame.
    m_fingerChanges.clear();
    m_keyChanges.clear();
    for (const Touch& touch : m_touches)
        CancelFinger(touch.fingerId);
    for (const std::string& key : m_heldKeys)
        KeyUp(key);
}

void Input::BeginFrame() {
    ReadKeys();
    OnKeysRead.Raise();
    // Taken after OnKeysRead, so that a listener's PressBack counts in this same frame.
    m_backPressed = std::exchange(m_backPending, false);
    ReadTouches();
    OnTouchesRead.Raise();
}

void Input::ReadKeys() {
    m_typedText = std::exchange(m_pendingText, {});
    m_pressedKeys.clear();
    std::set<std::string> changed;
    for (; !m_keyChanges.empty(); m_keyChanges.pop_front()) {
        const auto& [key, down] = m_keyChanges.front();
        // Repeats of a held key and releases of one that is not held change nothing, and are
        // dropped.
        if (down == IsKeyHeld(key))
            continue;
        // A key changes once per frame. If it goes down and up between two frames, this frame
        // shows it held, and the release stays at the front of the queue for the next.
        if (!changed.insert(key).second)
            break;
        if (down) {
            m_heldKeys.insert(key);
            m_pressedKeys.insert(key);
        } else {
            m_heldKeys.erase(key);
        }
    }
}

void Input::ReadTouches() {
    // A lifted finger has had its last frame by now.
    std::erase_if(m_touches, [](const Touch& touch) { return !touch.IsDown(); });
    for (Touch& touch : m_touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
        touch.deltaTime = Time::UnscaledDeltaTime();
    }
    while (!m_fingerChanges.empty() && Apply(m_fingerChanges.front()))
        m_fingerChanges.pop_front();
}

bool Input::Apply(const Touch& change) {
    const auto touch = std::ranges::find(m_touches, change.fingerId, &Touch::fingerId);
    if (touch == m_touches.end()) {
        // Only a landing adds a finger. The moves and the lifting of one that was ignored find no
        // touch and are dropped.
        if (change.phase == TouchPhase::Began && (multiTouchEnabled || std::ranges::none_of(m_touches, &Touch::IsDown)))
            m_touches.push_back(change);
        return true;
    }
    // This finger was lifted in this frame. If it lands again, that waits until the old touch has
    // been removed; anything else is dropped.
    if (!touch->IsDown())
        return change.phase != TouchPhase::Began;
    // A finger stays where it landed for one frame, so that it is seen to press what is there.
    if (touch->phase == TouchPhase::Began)
        return false;

    if (change.IsDown()) {
        touch->phase = TouchPhase::Moved;
        // Several moves in one frame add up, since ReadTouches sets the sum back to zero only once
        // per frame.
        touch->deltaPosition += change.position - touch->position;
        touch->position = change.position;
        touch->pressure = change.pressure;
    } else {
        touch->phase = change.phase;
    }
    return true;
}

}  // namespace Engine
