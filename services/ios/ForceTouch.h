#pragma once

#include "engine/runtime/Component.h"
#include "engine/runtime/Event.h"

#include <deque>
#include <functional>
#include <memory>

namespace Engine {
class Animator;
class Text;
}  // namespace Engine

namespace RozuVeviviv {

/// A moving average of the last readings of a value.
class LowPassFloatFilter {
public:
    using ReadValue = std::function<float()>;

    /// Takes the first `_startingFilterLength` readings at once.
    LowPassFloatFilter(ReadValue _reader, int _startingFilterLength);

    /// Takes a new reading in place of the oldest, and gives their mean; without a length, the reading itself.
    float LowPassValue();

private:
    std::deque<float> m_filterDataQueue;
    ReadValue m_readValue;
    int m_filterLength;
};

/// Turns the pressure of one finger into a gesture: it starts once the finger has been down for `MinimunDelay` and
/// presses harder than `MinimunThresshold` percent of what the screen can tell, goes on for every such frame, and
/// ends when the finger lifts or is cancelled by the system or a second finger. Without pressure support it says so
/// once, at creation, and nothing else.
class ForceTouch : public Engine::Component {
public:
    Engine::Event<> OnForceTouchDisableEvent;
    Engine::Event<> OnForceTouchStartEvent;
    /// Pressure as a share of the greatest (0 to 1), seconds since the finger went down, and whether it held still.
    Engine::Event<float, float, bool> OnForceTouchInProgressEvent;
    Engine::Event<> OnForceTouchEndEvent;
    Engine::Event<> OnForceTouchCancelEvent;
    int NumStartValues = 3;         ///< Readings in the moving average.
    int MinimunThresshold = 20;     ///< Percent of the greatest pressure.
    float MinimumPosition = 0.02f;  ///< Pixels a finger may move in a frame and still hold still.
    float MinimunDelay = 2.f;       ///< Real seconds that the finger is down before a gesture may start.

    bool IsTouchPressureEnabled() const;
    /// The filtered pressure, taking one reading; -1 without pressure support.
    float Value();

    void HandleCreated() override;
    void HandleUpdate() override;

    ENGINE_CLASS(ForceTouch, Engine::Component, OnForceTouchDisableEvent, OnForceTouchStartEvent,
                 OnForceTouchInProgressEvent, OnForceTouchEndEvent, OnForceTouchCancelEvent, NumStartValues,
                 MinimunThresshold, MinimumPosition, MinimunDelay)

private:
    void OneTouch();
    void Finish(Engine::Event<>& event);

    std::unique_ptr<LowPassFloatFilter> m_presure;
    bool m_touchStarted = false;
    bool m_started = false;
    float m_touchDuration = 0.f;
};

namespace Platform::iOS::ForceTouch {

/// A panel that an animator slides in and out: its states "HideLoopPanel" and "ShowLoopPanel" rest, and the triggers
/// "Show" and "Hide" move between them.
class Window : public Engine::Component {
public:
    void HandleCreated() override;

    /// Each acts only from the state at rest on the other side.
    bool RequestShow();
    bool RequestHide();
    void CloseClick() { RequestHide(); }
    bool IsState(std::string_view _stateName) const;

    ENGINE_CLASS(Window, Engine::Component, CloseClick)

private:
    Engine::Ref<Engine::Animator> m_animator;
};

}  // namespace Platform::iOS::ForceTouch

/// Shows what the pressure detector on its object sees, for a developer trying a device.
class ForceTouchDemo : public Engine::Component {
public:
    Engine::Ref<Platform::iOS::ForceTouch::Window> PeekWindow;
    Engine::Ref<Engine::Text> InfoText;

    void HandleCreated() override;
    void HandleUpdate() override;

    void ShowWindow();
    void Vibrate();
    /// For `OnForceTouchInProgressEvent`.
    void UpdateValue(float _val, float _delta, bool _stable);

    ENGINE_CLASS(ForceTouchDemo, Engine::Component, PeekWindow, InfoText, ShowWindow, Vibrate, UpdateValue)

private:
    Engine::Ref<ForceTouch> m_forceTouchProxy;
    float m_pressureRatio = 0.f;
    float m_pressureDuration = 0.f;
    bool m_isStable = false;
};

}  // namespace RozuVeviviv
