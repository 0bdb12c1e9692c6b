#pragma once

#include "engine/runtime/Ref.h"

#include <cstdint>
#include <map>

union SDL_Event;

namespace Engine {

class Input;

/// Feeds `Input` from the window: the touch screen, the accelerometer, the keyboard, and the mouse as one finger.
class WindowInput : public Tracked {
public:
    explicit WindowInput(Input& input);

private:
    void HandleEvent(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);

    Input& m_input;
    std::map<std::int64_t, int> m_fingerIds;  ///< By the system's.
};

}  // namespace Engine
