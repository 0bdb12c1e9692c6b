#pragma once

#include "engine/content/Binding.h"
#include "engine/runtime/SceneObject.h"

namespace Engine {

class Content;
struct ClassInfo;

/// A tree of scene objects with their components, ready to be made any number of times. All fields of a new instance
/// are filled before any of its components is created and enabled.
class Template : public Asset {
public:
    /// With the pose that the template gives it, relative to `parent`.
    SceneObject& Instantiate(Transform* parent = nullptr) const;
    /// At a pose in the world.
    SceneObject& Instantiate(const Vec3& position, const Quat& rotation, Transform* parent = nullptr) const;
    /// Switched off, so that it can be prepared before its components run.
    SceneObject& InstantiateInactive(Transform* parent = nullptr) const;

private:
    friend class Content;
    friend class Scenes;
    friend class TemplateCompiler;

    struct ComponentPlan {
        const ClassInfo* info;
        Filler fill;
    };

    /// In an `Instance` an object is followed by its transform, and then by its components.
    struct ObjectPlan {
        std::string name;
        std::string tag;
        int layer = 0;
        bool active = true;
        Vec3 position;
        Quat rotation;
        Vec3 scale{1.f};
        std::optional<std::size_t> parent;  ///< Its place in `m_objects`.
        std::size_t slot = 0;
        std::vector<ComponentPlan> components;
    };

    void Compile(const Node& document, Content& content);
    SceneObject& Build(Transform* parent) const;
    static SceneObject& Activate(SceneObject& root);
    void InstantiateAsScene(int scene) const;

    std::vector<ObjectPlan> m_objects;  ///< Depth first.
};

}  // namespace Engine
