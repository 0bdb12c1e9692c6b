/*
 * Translates SDL events into calls on `Input`. The constructor subscribes `HandleEvent` to the
 * window; it sends mouse and touch events to their own handlers and passes keys, text and
 * accelerometer readings straight on. The left mouse button and the touches on a screen both end
 * up as numbered fingers. `m_fingerIds` keeps a touch's number from its first event until it is
 * lifted.
 */
#include "engine/platform/WindowInput.h"

#include "engine/platform/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Service.h"

#include <SDL.h>

#include <ranges>

namespace Engine {
namespace {

/// It stays open until SDL ends.
void OpenAccelerometer() {
    // The window can be shown more than once; a subsystem that already runs means that the search
    // below was made. After a failed start the next showing tries again.
    if (SDL_WasInit(SDL_INIT_SENSOR) != 0 || SDL_InitSubSystem(SDL_INIT_SENSOR) != 0)
        return;
    for (int i = 0; i < SDL_NumSensors(); ++i)
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL && SDL_SensorOpen(i))
            return;
}

/// The sensor reports the force against gravity along the axes of an upright phone, which the game holds on its side.
Vec3 GravityInLandscape(const float* reading) {
    // With `side` 1 a reading of (9.8, 0, 0) gives about (0, -1, 0), one gravity straight down;
    // turned the other way, the phone reads (-9.8, 0, 0) and gives the same.
    const float side = SDL_GetDisplayOrientation(0) == SDL_ORIENTATION_LANDSCAPE_FLIPPED ? -1.f : 1.f;
    return Vec3{reading[1] * side, -reading[0] * side, -reading[2]} / SDL_STANDARD_GRAVITY;
}

}  // namespace

WindowInput::WindowInput(Input& input) : m_input(input) {
    Service<Window>().OnEvent.AddListener(this, &WindowInput::HandleEvent);
}

void WindowInput::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
        return HandleMouse(event);
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        return HandleFinger(event);
    case SDL_KEYDOWN:
        return m_input.KeyDown(SDL_GetKeyName(event.key.keysym.sym));
    case SDL_KEYUP:
        return m_input.KeyUp(SDL_GetKeyName(event.key.keysym.sym));
    case SDL_TEXTINPUT:
        return m_input.Type(event.text.text);
    case SDL_SENSORUPDATE:
        return m_input.SetAcceleration(GravityInLandscape(event.sensor.data));
    case SDL_WINDOWEVENT:
        // Keys and fingers may be let go while another window has the focus, so none is left held.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            m_input.ReleaseAll();
        else if (event.window.event == SDL_WINDOWEVENT_SHOWN)
            OpenAccelerometer();
        return;
    default:
        return;
    }
}

// SDL repeats a touch as a mouse event, and can do the reverse; each is taken only in its own form.
void WindowInput::HandleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        // `state` holds the buttons that are down, so a hovering mouse moves no finger.
        if (event.motion.which != SDL_TOUCH_MOUSEID && (event.motion.state & SDL_BUTTON_LMASK) != 0)
            m_input.FingerMove(Input::MouseFinger, Screen::FromWindow(event.motion.x, event.motion.y));
    } else if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
        if (event.type == SDL_MOUSEBUTTONDOWN)
            m_input.FingerDown(Input::MouseFinger, Screen::FromWindow(event.button.x, event.button.y));
        else
            m_input.FingerUp(Input::MouseFinger);
    }
}

void WindowInput::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    if (finger.touchId == SDL_MOUSE_TOUCHID)
        return;
    // Finds the lowest free number: with the first and third taken, a new touch gets the second.
    int unused = Input::ScreenFingers;
    while (std::ranges::count(m_fingerIds | std::views::values, unused) > 0)
        ++unused;
    // A touch that is already known keeps its number, and `unused` is ignored.
    const auto entry = m_fingerIds.try_emplace(finger.fingerId, unused).first;
    // SDL measures from 0 to 1 from the top: y 0.25 on a screen 720 high becomes 540 from the
    // bottom.
    const Vec2 position = Vec2{finger.x, 1.f - finger.y} * Vec2{Screen::Size()};
    if (event.type == SDL_FINGERDOWN) {
        m_input.FingerDown(entry->second, position, finger.pressure);
    } else if (event.type == SDL_FINGERMOTION) {
        m_input.FingerMove(entry->second, position, finger.pressure);
    } else {
        m_input.FingerUp(entry->second);
        // Frees the number for a later touch; `entry` is invalid from here on.
        m_fingerIds.erase(entry);
    }
}

}  // namespace Engine
