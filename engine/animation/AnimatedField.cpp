/*
 * Resolves the names in an animation target to something that can be written or called. A lookup
 * goes from the root to an object, then to the object itself, its transform or a component, and
 * ends in a setter that takes a Vec4 whatever the real type. Widen and Narrow convert at that
 * boundary, and a name that can't be resolved ends in a ContentError.
 */
#include "engine/animation/AnimatedField.h"

#include "engine/content/Content.h"
#include "engine/content/TypeRegistry.h"
#include "engine/runtime/SceneObject.h"

#include <fmt/format.h>

namespace Engine {
namespace {

[[noreturn]] void Fail(const AnimationTarget& target, std::string_view cause) {
    throw ContentError(fmt::format("an animation names './{}:{}{}{}', but {}", target.path, target.className,
                                   target.className.empty() ? "" : ".", target.member, cause));
}

SceneObject& ObjectOf(Transform& root, const AnimationTarget& target) {
    // An empty path means the root itself.
    const Ref<Transform> found = target.path.empty() ? &root : root.Find(target.path);
    if (!found)
        Fail(target, "there is no such object");
    return found->GetSceneObject();
}

std::pair<Component&, const Description&> ComponentOf(SceneObject& object, const AnimationTarget& target) {
    for (const auto& owned : object.Components()) {
        Component& component = *owned;
        const ClassInfo* info = Service<Content>().Types().Find(typeid(component));
        // The first component that answers to the name wins, and those whose class is not
        // registered are passed over.
        if (info && info->Answers(target.className))
            return {component, *info->description};
    }
    Fail(target, "the object has no such component");
}

Vec4 Widen(bool value) {
    return Vec4{value ? 1.f : 0.f};
}
Vec4 Widen(float value) {
    return Vec4{value};
}
Vec4 Widen(const Vec2& value) {
    return {value, 0.f, 0.f};
}
Vec4 Widen(const Vec3& value) {
    return {value, 0.f};
}
Vec4 Widen(const Vec4& value) {
    return value;
}
Vec4 Widen(const Color& value) {
    return value.Rgba();
}

template <class T>
T Narrow(const Vec4& value) {
    // A switch flips halfway between its two widened values: 0.49 reads as off, 0.5 as on.
    if constexpr (std::same_as<T, bool>)
        return value.x >= 0.5f;
    else if constexpr (std::same_as<T, float>)
        return value.x;
    else if constexpr (std::same_as<T, Color>)
        return Color::FromVec4(value);
    else
        return T{value};
}

// Widens the present value as the rest value and wraps the setter. The reference is tested at
// every write, so a write does nothing once it no longer refers to the owner.
template <class Owner, class T, class Setter>
AnimatedField Through(const AnimationTarget& target, Owner& owner, const T& rest, Setter set) {
    return {target, Widen(rest), [alive = Ref<Owner>{owner}, set](const Vec4& value) {
                if (alive)
                    std::invoke(set, *alive, Narrow<T>(value));
            }};
}

template <class T, class... Others>
AnimatedField Direct(const AnimationTarget& target, Component& component, const Field& field) {
    // The type must match exactly; each mismatch recurses with one candidate fewer until none is
    // left.
    if (*field.type == typeid(T)) {
        T* place = static_cast<T*>(field.locate(static_cast<Object*>(&component)));
        // `place` points into the component, so it may only be used behind the liveness test that
        // Through makes before calling this setter.
        return Through(target, component, *place, [place](Component& owner, const T& value) {
            *place = value;
            // Comes after the assignment, so that the component sees the new value.
            owner.HandleAnimated();
        });
    }
    if constexpr (sizeof...(Others) > 0)
        return Direct<Others...>(target, component, field);
    else
        Fail(target, "only numbers, vectors, colours and switches can be animated");
}

}  // namespace

AnimatedField AnimatedField::Find(Transform& root, const AnimationTarget& target) {
    SceneObject& object = ObjectOf(root, target);
    // Without a class name the target is the object itself or its transform.
    if (target.className.empty()) {
        Transform& transform = object.GetTransform();
        if (target.member == "position")
            return Through(target, transform, transform.LocalPosition(), &Transform::SetLocalPosition);
        if (target.member == "rotation")
            return Through(target, transform, transform.LocalEulerAngles(), &Transform::SetLocalEulerAngles);
        if (target.member == "scale")
            return Through(target, transform, transform.LocalScale(), &Transform::SetLocalScale);
        // The active state is the remaining case, so a further member has to be tested above this
        // line.
        return Through(target, object, object.IsActiveSelf(), &SceneObject::SetActive);
    }

    const auto [component, description] = ComponentOf(object, target);
    // Tested before the described fields, so that the change goes through SetEnabled.
    if (target.member == "enabled")
        return Through(target, component, component.IsEnabled(), &Component::SetEnabled);
    const Field* field = description.FindField(target.member);
    if (!field)
        Fail(target, "the component has no such field");
    return Direct<float, Vec2, Vec3, Vec4, Color, bool>(target, component, *field);
}

void CallAnimationTarget(Transform& root, const AnimationTarget& target) {
    const auto [component, description] = ComponentOf(ObjectOf(root, target), target);
    const Operation* operation = description.FindOperation(target.member);
    // Operations with parameters are refused because the call below passes no arguments.
    if (!operation || !operation->parameters.empty())
        Fail(target, "the component has no such operation without parameters");
    operation->call(component, nullptr);
}

}  // namespace Engine
