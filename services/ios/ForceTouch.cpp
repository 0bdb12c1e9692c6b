/*
 * Reads touch pressure through a moving average and turns it into start, progress, end and cancel
 * events. ForceTouch keeps two flags between frames: one for a finger that went down, one for a
 * gesture already announced. End and cancel are raised only when both were set, and the flags are
 * cleared first, so one gesture is not closed twice. The demo classes display the values and open
 * a panel by animator triggers.
 */
#include "services/ios/ForceTouch.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/Text.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/runtime/EnumNames.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/Service.h"

#include <fmt/format.h>

#include <numeric>

namespace RozuVeviviv {
namespace {

Engine::Input& Input() {
    return Engine::Service<Engine::Input>();
}

// Gives 0 without a finger, so a filter built before any touch starts out full of zeros.
float FirstTouchPressure() {
    return Input().TouchCount() > 0 ? Input().Touches()[0].pressure : 0.f;
}

}  // namespace

LowPassFloatFilter::LowPassFloatFilter(ReadValue _reader, int _startingFilterLength)
    : m_readValue(std::move(_reader)), m_filterLength(_startingFilterLength) {
    for (int reading = 0; reading < _startingFilterLength; ++reading)
        m_filterDataQueue.push_back(m_readValue());
}

float LowPassFloatFilter::LowPassValue() {
    // Without a length the queue is empty and the mean would divide by zero.
    if (m_filterLength <= 0)
        return m_readValue();
    // Adding one and dropping one keeps the queue at its length. With length 3 and readings 1, 2,
    // 3, a new 4 leaves 2, 3, 4 and gives 3.
    m_filterDataQueue.push_back(m_readValue());
    m_filterDataQueue.pop_front();
    return std::accumulate(m_filterDataQueue.begin(), m_filterDataQueue.end(), 0.f) /
           static_cast<float>(m_filterLength);
}

bool ForceTouch::IsTouchPressureEnabled() const {
    return Input().touchPressureSupported;
}

// The filter is shared with OneTouch, so each call here also pushes out a reading that the gesture
// would have used.
float ForceTouch::Value() {
    return m_presure ? m_presure->LowPassValue() : -1.f;
}

void ForceTouch::HandleCreated() {
    if (!IsTouchPressureEnabled()) {
        // HandleUpdate takes the null filter as the sign that pressure is unsupported and does
        // nothing.
        m_presure = nullptr;
        OnForceTouchDisableEvent.Raise();
        return;
    }
    m_presure = std::make_unique<LowPassFloatFilter>(FirstTouchPressure, NumStartValues);
}

void ForceTouch::HandleUpdate() {
    if (!m_presure)
        return;
    if (Input().TouchCount() == 1) {
        OneTouch();
    } else if (Input().TouchCount() > 1) {
        // A second finger drops the touch even if no gesture had started, but the cancel event is
        // raised only if one had.
        m_touchStarted = false;
        if (std::exchange(m_started, false))
            OnForceTouchCancelEvent.Raise();
    } else if (std::exchange(m_touchStarted, false) && std::exchange(m_started, false)) {
        // Covers a finger that disappears without an Ended or Canceled phase. After such a phase,
        // Finish has already cleared the flags and nothing is raised here.
        OnForceTouchEndEvent.Raise();
    }
}

void ForceTouch::OneTouch() {
    const Engine::Touch touch = Input().Touches()[0];
    switch (touch.phase) {
    case Engine::TouchPhase::Began:
        m_touchStarted = true;
        m_touchDuration = 0.f;
        return;
    case Engine::TouchPhase::Ended:
        Finish(OnForceTouchEndEvent);
        return;
    case Engine::TouchPhase::Canceled:
        Finish(OnForceTouchCancelEvent);
        return;
    case Engine::TouchPhase::Moved:
    case Engine::TouchPhase::Stationary:
        break;
    }
    m_touchDuration += touch.deltaTime;
    const bool stable =
        touch.phase == Engine::TouchPhase::Stationary || glm::length(touch.deltaPosition) <= MinimumPosition;
    // A screen that cannot say how hard it can be pressed gives no share of it either.
    if (touch.maximumPossiblePressure <= 0.f)
        return;
    // Read before the delay is checked, so the average fills with real pressure while the finger
    // waits. With the default settings, an average of 1.5 on a screen that goes up to 6 gives
    // 0.25, or 25 percent, which passes 20 once the finger has been down for 2 seconds; an average
    // of 1 gives about 17 and does not.
    const float ratio = m_presure->LowPassValue() / touch.maximumPossiblePressure;
    // The threshold is a percentage, as the demo shows the pressure; the events carry the ratio itself.
    if (ratio * 100.f < static_cast<float>(MinimunThresshold) || m_touchDuration < MinimunDelay)
        return;
    // The first frame that passes raises only the start; progress follows from the next one.
    // Pressing more lightly afterwards pauses the progress events but does not end the gesture.
    if (m_started) {
        OnForceTouchInProgressEvent.Raise(ratio, m_touchDuration, stable);
    } else {
        m_started = true;
        OnForceTouchStartEvent.Raise();
    }
}

// A tap that never became a gesture clears its flag and raises nothing.
void ForceTouch::Finish(Engine::Event<>& event) {
    if (std::exchange(m_touchStarted, false) && std::exchange(m_started, false))
        event.Raise();
}

namespace Platform::iOS::ForceTouch {

void Window::HandleCreated() {
    m_animator = GetComponent<Engine::Animator>();
}

// Refused while the panel is open or still moving, so no trigger is left set for later.
bool Window::RequestShow() {
    if (!IsState("HideLoopPanel"))
        return false;
    m_animator->SetTrigger("Show");
    return true;
}

bool Window::RequestHide() {
    if (!IsState("ShowLoopPanel"))
        return false;
    m_animator->SetTrigger("Hide");
    return true;
}

// False without an animator, which makes both requests refuse before they use it.
bool Window::IsState(std::string_view _stateName) const {
    return m_animator && m_animator->IsState(_stateName);
}

}  // namespace Platform::iOS::ForceTouch

void ForceTouchDemo::HandleCreated() {
    m_forceTouchProxy = GetComponent<ForceTouch>();
}

void ForceTouchDemo::HandleUpdate() {
    if (!InfoText)
        return;
    if (!m_forceTouchProxy || !m_forceTouchProxy->IsTouchPressureEnabled()) {
        InfoText->text = "Not supported";
        return;
    }
    // The last text stays on screen after the finger lifts.
    if (Input().TouchCount() == 0)
        return;
    const Engine::Touch& touch = Input().Touches()[0];
    // The arguments are placed by index, not in order: the greatest pressure {4} and the duration
    // {5} stand on the first line, the phase {2} on the second.
    InfoText->text =
        fmt::format(" {0}% {1} [{4}] ({5})\n{2} {3}", m_pressureRatio * 100.f, m_isStable ? "stable" : "moving",
                    Engine::EnumName(touch.phase), "Direct", touch.maximumPossiblePressure, m_pressureDuration);
}

void ForceTouchDemo::ShowWindow() {
    if (PeekWindow)
        PeekWindow->RequestShow();
}

void ForceTouchDemo::Vibrate() {
    Engine::Service<Engine::Device>().Vibrate();
}

// Stores the values for HandleUpdate to draw; they stay until the next progress event.
void ForceTouchDemo::UpdateValue(float _val, float _delta, bool _stable) {
    m_pressureRatio = _val;
    m_pressureDuration = _delta;
    m_isStable = _stable;
}

}  // namespace RozuVeviviv
