#pragma once

#include "engine/canvas/Placement.h"
#include "engine/runtime/SceneObject.h"

#include <optional>

namespace Engine {

/// Something on the screen that answers to a finger, and where to put one.
struct Control {
    Ref<SceneObject> object;
    std::string name;  ///< The object's; the second of that name is "Name[2]".
    Vec2 point;
    Rect bounds;
};

/// What fingers would meet on the screen as it is now. Make one, ask it, and drop it before anything changes.
class TouchTargets {
public:
    TouchTargets();

    /// The foremost object that stops a finger there, or null.
    SceneObject* At(Vec2 pixel) const;

    /// The controls that are in view, interactable and not covered, from back to front.
    std::vector<Control> Controls() const;
    /// By its name in `Controls`, or by the end of its path: "Panel/Ok".
    std::optional<Control> FindControl(std::string_view name) const;

private:
    struct Target {
        SceneObject* object = nullptr;
        Placement placement;
        bool isControl = false;
    };

    std::optional<Control> Reach(const Target& target) const;

    std::vector<Target> m_targets;
};

/// Whether one of the object's enabled components is such a handler.
template <class Handler>
bool Handles(const SceneObject& object) {
    return std::ranges::any_of(object.Components(), [](const std::unique_ptr<Component>& component) {
        return component->IsActiveAndEnabled() && CastTo<Handler>(component.get());
    });
}

/// `object` or its nearest ancestor that has such a handler, or null.
template <class Handler>
SceneObject* NearestHandler(SceneObject* object) {
    while (object && !Handles<Handler>(*object)) {
        const Transform* parent = object->GetTransform().Parent();
        object = parent ? &parent->GetSceneObject() : nullptr;
    }
    return object;
}

/// What the labels in view say, from back to front.
std::vector<std::string> VisibleTexts();

}  // namespace Engine
