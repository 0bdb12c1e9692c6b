#pragma once

#include "engine/runtime/Layers.h"
#include "engine/runtime/Transform.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A named thing in a scene: a transform, and the components that make it something. The engine owns it; hold it by
/// `Ref`. Most are made from templates (`Template::Instantiate`).
class SceneObject final : public Object, public ComponentLookup {
public:
    /// An empty, active object at its parent's origin. Without a parent it joins the current scene.
    static SceneObject& Create(std::string name, Transform* parent = nullptr);

    SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    /// The names from the root down, joined by slashes.
    std::string Path() const;

    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    int GetLayer() const { return m_layer; }
    void SetLayer(int layer);

    Transform& GetTransform() const { return m_transform; }

    /// The object's own switch. It is only really active when all of its ancestors are too.
    bool IsActiveSelf() const { return m_activeSelf; }
    bool IsActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    /// On an active object the component is created and enabled at once, after `configure` has filled its fields.
    template <class T>
    T& AddComponent(const std::function<void(T&)>& configure = {}) {
        auto component = MakeComponent<T>();
        T& added = *component;
        Attach(std::move(component));
        if (configure)
            configure(added);
        Activate(added);
        return added;
    }

    template <class T>
    T& GetOrAddComponent() {
        const Ref<T> existing = GetComponent<T>();
        return existing ? *existing : AddComponent<T>();
    }

    /// All but the transform, in the order in which they were added.
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    /// Makes a guarded call to each component that has been created. They may do anything to the object.
    void ForEachComponent(const std::function<void(Component&)>& call) const;

    /// Lets the object's root, with everything under it, survive when scenes are replaced.
    void KeepAcrossScenes();

    ENGINE_CLASS(SceneObject, Object, SetActive)

private:
    friend class SceneGraph;
    friend class Template;
    friend class Transform;

    /// The steps of making an object that run no callback.
    void Attach(std::unique_ptr<Component> component);
    void AttachTo(Transform* parent);
    void Activate(Component& component);

    std::string m_name;
    std::string m_tag;
    int m_layer = 0;
    int m_scene = 0;  ///< Only that of a root counts.
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_destroyed = false;
    std::uint32_t m_slot = 0;  ///< Its place among all objects.
    mutable Transform m_transform;
    std::vector<std::unique_ptr<Component>> m_components;
};

/// Destroys the object with its components and descendants at the end of the frame.
void Destroy(SceneObject& object);

/// Does nothing for an absent one.
template <class T>
void Destroy(const Ref<T>& reference) {
    if (reference)
        Destroy(*reference);
}

/// These look at active objects only, and at every one of them: keep the result.
Ref<SceneObject> FindObjectNamed(std::string_view name);
Ref<SceneObject> FindObjectWithTag(std::string_view tag);
std::vector<Ref<SceneObject>> FindObjectsWithTag(std::string_view tag);

namespace Detail {
std::vector<Component*> FindComponents(bool (*matches)(Component&), Inactive inactive);
}

/// Every component of that class or interface in the loaded scenes.
template <class T>
std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> found;
    const auto matches = [](Component& component) { return CastTo<T>(&component) != nullptr; };
    for (Component* component : Detail::FindComponents(matches, inactive))
        found.emplace_back(CastTo<T>(component), *component);
    return found;
}

template <class T>
Ref<T> FindFirst(Inactive inactive = Inactive::Skip) {
    const auto all = FindAll<T>(inactive);
    return all.empty() ? nullptr : all.front();
}

}  // namespace Engine
