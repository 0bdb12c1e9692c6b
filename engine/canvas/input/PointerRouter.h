#pragma once

#include "engine/canvas/input/Pointer.h"
#include "engine/runtime/SceneObject.h"

#include <map>

namespace Engine {

struct Touch;

/// Turns the frame's touches into calls to the handlers under them, each finger by itself.
class PointerRouter : public Tracked {
public:
    PointerRouter();

private:
    struct Finger {
        Vec2 pressPosition;
        Ref<SceneObject> pressed, draggable;
        bool dragging = false;
    };

    struct Hover {
        Ref<SceneObject> object;
        PointerEvent pointer;
    };

    void Route();
    void Move(Finger& finger, const PointerEvent& pointer);
    void Lift(const Finger& finger, const PointerEvent& pointer, SceneObject* liftedOver);
    void ChangeHovers(std::vector<Hover> hovers);

    std::map<int, Finger> m_fingers;
    std::vector<Hover> m_hovers;
};

}  // namespace Engine
