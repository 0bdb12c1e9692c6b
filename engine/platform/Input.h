#pragma once

#include "engine/math/Vector.h"
#include "engine/runtime/Event.h"

#include <deque>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class WindowInput;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen. It is reported for a last frame when it has been lifted.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;          ///< Screen pixels from the bottom left.
    Vec2 deltaPosition;     ///< Since the last frame.
    float deltaTime = 0.f;  ///< Real seconds since the last frame.
    float pressure = 1.f;
    float maximumPossiblePressure = 1.f;

    bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

/// What the player is doing in this frame: `Service<Input>()`. The window, a script or a test feeds it at any time,
/// and the next frame sees the result. However short a tap or a key stroke is, it lasts a whole frame.
class Input : public Tracked {
public:
    /// Who moves a finger. Each source numbers its own from here up.
    enum FingerSource { MouseFinger = 0, ScreenFingers = 100, KeyFingers = 200, ScriptFingers = 300 };

    Input();
    ~Input();

    /// In the order in which the fingers went down.
    std::span<const Touch> Touches() const { return m_touches; }
    int TouchCount() const { return static_cast<int>(m_touches.size()); }
    /// Gravity along the device's axes, in g: x is positive while the right edge is the lower one.
    Vec3 Acceleration() const { return m_acceleration + Vec3{m_keyTilt, 0.f, 0.f}; }
    /// The back key went down in this frame.
    bool BackKeyPressed() const { return m_backPressed; }

    /// While off, a finger that goes down beside another is ignored for as long as it stays.
    bool multiTouchEnabled = true;
    bool touchPressureSupported = false;
    /// What the screen gives as a touch's greatest pressure. Some devices give 0.
    float maximumPossiblePressure = 1.f;

    /// Keys go by their SDL names. They are for the engine: game code sees what content/input.yaml makes of them.
    bool IsKeyHeld(std::string_view key) const { return m_heldKeys.contains(key); }
    bool WasKeyPressed(std::string_view key) const { return m_pressedKeys.contains(key); }
    static bool IsKeyName(const std::string& key);
    /// The UTF-8 text that was typed for this frame.
    const std::string& TypedText() const { return m_typedText; }

    void FingerDown(int fingerId, Vec2 position, float pressure = 1.f);
    void FingerMove(int fingerId, Vec2 position, float pressure = 1.f);
    void FingerUp(int fingerId);
    /// Takes a finger away without its counting as a tap.
    void CancelFinger(int fingerId);
    void KeyDown(std::string key);
    void KeyUp(std::string key);
    void Type(std::string_view text) { m_pendingText += text; }
    void SetAcceleration(const Vec3& acceleration) { m_acceleration = acceleration; }
    /// Is added to what the sensor says.
    void SetKeyTilt(float tilt) { m_keyTilt = tilt; }
    void PressBack() { m_backPending = true; }
    /// Cancels every finger and lets go of every key, for when the window loses the focus.
    void ReleaseAll();

    /// The two steps at the start of a frame. What is fed during the first still counts for this frame.
    Event<> OnKeysRead;
    Event<> OnTouchesRead;

private:
    struct KeyChange {
        std::string key;
        bool down = false;
    };

    void BeginFrame();
    void ReadKeys();
    void ReadTouches();
    /// False when the change has to wait for the next frame.
    bool Apply(const Touch& change);

    std::unique_ptr<WindowInput> m_window;
    std::deque<Touch> m_fingerChanges;
    std::deque<KeyChange> m_keyChanges;
    std::string m_pendingText;
    bool m_backPending = false;

    std::vector<Touch> m_touches;
    std::set<std::string, std::less<>> m_heldKeys;
    std::set<std::string, std::less<>> m_pressedKeys;
    std::string m_typedText;
    Vec3 m_acceleration{0.f, -1.f, 0.f};
    float m_keyTilt = 0.f;
    bool m_backPressed = false;
};

}  // namespace Engine
