#pragma once

#include "engine/canvas/input/Pointer.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Time.h"

namespace RozuVeviviv {

/// A control that tells taps, long presses and releases apart.
///
/// No control of the game has a long press, so no screen carries one: the drive's pedals and wheel are held controls
/// of their own, and every other control is a button that acts on its tap.
class UIButtonPress : public Engine::Component, public Engine::PressHandler, public Engine::DragHandler {
public:
    using TapEvent = Engine::Event<>;
    using PressedEvent = Engine::Event<>;
    using ReleasedEvent = Engine::Event<>;

    TapEvent OnTapEvent;            ///< A click that ends no drag, however long it was held.
    PressedEvent OnPressedEvent;    ///< Once, when a press has lasted longer than `LongPressTime`.
    ReleasedEvent OnReleasedEvent;  ///< Whenever the finger is lifted.
    float LongPressTime = 0.2f;     ///< Game seconds.

    void OnPointerDown(const Engine::PointerEvent&) override {
        m_timePressStarted = Engine::Time::GameTime();
        m_pressed = true;
        m_longPressTriggered = false;
    }

    void HandleUpdate() override {
        if (m_pressed && !m_longPressTriggered && Engine::Time::GameTime() - m_timePressStarted > LongPressTime) {
            m_longPressTriggered = true;
            OnPressedEvent.Raise();
        }
    }

    void OnPointerUp(const Engine::PointerEvent&) override {
        OnReleasedEvent.Raise();
        m_pressed = false;
    }

    void OnPointerClick(const Engine::PointerEvent&) override {
        if (!m_dragging)
            OnTapEvent.Raise();
    }

    void OnBeginDrag(const Engine::PointerEvent&) override { m_dragging = true; }
    void OnEndDrag(const Engine::PointerEvent&) override { m_dragging = false; }

    ENGINE_CLASS(UIButtonPress, Engine::Component, OnTapEvent, OnPressedEvent, OnReleasedEvent, LongPressTime)

private:
    bool m_pressed = false;
    bool m_dragging = false;
    bool m_longPressTriggered = false;
    double m_timePressStarted = 0.;
};

}  // namespace RozuVeviviv
