/*
 * Makes live scene objects from a compiled plan. `Build` creates, attaches and fills the whole
 * tree but does not refresh its activity, so the callers can still change pose, active flag or
 * scene. The refresh follows as the last step, through `Activate` for ordinary instances and
 * directly for the roots of a scene.
 */
#include "engine/content/Template.h"

#include "engine/content/TypeRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/SceneGraph.h"

namespace Engine {

SceneObject& Template::Build(Transform* parent) const {
    SceneGraph& graph = Runtime::Current().Objects();
    // Indexed by slot. If the root has two components, slots 0 to 3 are the root's and its first
    // child starts at 4.
    std::vector<Object*> instance;
    for (const ObjectPlan& plan : m_objects) {
        SceneObject& object = graph.Add();
        object.m_name = plan.name;
        object.m_tag = plan.tag;
        object.m_layer = plan.layer;
        object.m_activeSelf = plan.active;
        // Parents come earlier in `m_objects`, so this one already exists; its slot + 1 is its
        // transform.
        object.AttachTo(plan.parent ? static_cast<Transform*>(instance[m_objects[*plan.parent].slot + 1]) : parent);

        Transform& transform = object.GetTransform();
        transform.SetLocalPosition(plan.position);
        transform.SetLocalRotation(plan.rotation);
        transform.SetLocalScale(plan.scale);

        instance.insert(instance.end(), {&object, &transform});
        for (const ComponentPlan& component : plan.components) {
            object.Attach(component.info->makeComponent());
            instance.push_back(object.Components().back().get());
        }
    }

    // Filling is a second pass so that a field can refer to an object or component later in the
    // tree.
    for (const ObjectPlan& plan : m_objects)
        for (std::size_t slot = plan.slot + 2; const ComponentPlan& component : plan.components)
            component.fill(instance[slot++], instance);
    return static_cast<SceneObject&>(*instance.at(0));
}

SceneObject& Template::Activate(SceneObject& root) {
    Runtime::Current().Objects().RefreshActivity(root);
    if (const Transform* parent = root.GetTransform().Parent())
        parent->GetSceneObject().ForEachComponent(&Component::HandleChildrenChanged);
    return root;
}

SceneObject& Template::Instantiate(Transform* parent) const {
    return Activate(Build(parent));
}

SceneObject& Template::Instantiate(const Vec3& position, const Quat& rotation, Transform* parent) const {
    SceneObject& root = Build(parent);
    // Replaces the position and rotation that came from the plan; the scale stays.
    root.GetTransform().SetPositionAndRotation(position, rotation);
    return Activate(root);
}

SceneObject& Template::InstantiateInactive(Transform* parent) const {
    SceneObject& root = Build(parent);
    // Overrides the plan's own flag, and must do so before activity is refreshed.
    root.m_activeSelf = false;
    return Activate(root);
}

void Template::InstantiateAsScene(int scene) const {
    SceneObject& holder = Build(nullptr);
    holder.m_scene = scene;
    if (!holder.Components().empty())
        ReportError(holder, "a scene has no components of its own; put them on a child");

    std::vector<SceneObject*> roots;
    // The loop walks a copy, because detaching a child takes it out of the holder's list.
    for (Transform* child : std::vector(holder.GetTransform().Children()))
        roots.emplace_back(&child->GetSceneObject())->AttachTo(nullptr);
    Destroy(holder);
    Runtime::Current().Objects().RefreshActivity(roots);
}

}  // namespace Engine
