/*
 * Gives game code its handle on single objects, and leaves the life cycle to the SceneGraph of the
 * current Runtime. Changes are made to the object's own fields first, and the graph is then asked
 * to bring components in line. Destruction is only scheduled here, so references stay valid until
 * the graph carries it out.
 */
#include "engine/runtime/SceneObject.h"

#include "engine/runtime/Runtime.h"
#include "engine/runtime/SceneGraph.h"

namespace Engine {
namespace {

SceneGraph& Graph() {
    return Runtime::Current().Objects();
}

// A lazy view over the graph's own list: no object may be added or freed while it is in use. Its
// order is that of the slots, which destruction shuffles.
auto ActiveObjects(const std::string& (SceneObject::*property)() const, std::string_view value) {
    return Graph().Objects() | std::views::filter([=](const auto& object) {
               return object->IsActiveInHierarchy() && (*object.*property)() == value;
           });
}

}  // namespace

SceneObject::SceneObject() {
    m_sceneObject = m_transform.m_sceneObject = this;
}

SceneObject& SceneObject::Create(std::string name, Transform* parent) {
    SceneObject& object = Graph().Add();
    object.m_name = std::move(name);
    object.AttachTo(parent);
    // Must follow the linking, because the active flag depends on the parent. With no components
    // yet, this runs no callback.
    Graph().RefreshActivity(object);
    if (parent)
        parent->GetSceneObject().ForEachComponent(&Component::HandleChildrenChanged);
    return object;
}

std::string SceneObject::Path() const {
    const Transform* parent = m_transform.Parent();
    return parent ? parent->GetSceneObject().Path() + '/' + m_name : m_name;
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= LayerCount)
        throw std::out_of_range(Path() + ": there is no layer " + std::to_string(layer));
    m_layer = layer;
}

void SceneObject::SetActive(bool active) {
    if (active != std::exchange(m_activeSelf, active))
        Graph().RefreshActivity(*this);
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    component->m_sceneObject = this;
    Graph().AddComponent(*m_components.emplace_back(std::move(component)));
}

// Under a dying parent the object is scheduled too, and so does not outlive it as a stray.
void SceneObject::AttachTo(Transform* parent) {
    m_transform.Link(parent);
    if (parent && parent->GetSceneObject().m_destroyed)
        Destroy(*this);
}

void SceneObject::Activate(Component& component) {
    Graph().RefreshActivity(component);
}

// A call may add components and move the vector's storage, hence the index and the fixed count:
// with three at the start, a fourth added on the way is not visited.
void SceneObject::ForEachComponent(const std::function<void(Component&)>& call) const {
    for (std::size_t i = 0, count = m_components.size(); i < count; ++i) {
        Component& component = *m_components[i];
        if (component.m_created && !component.m_destroyed)
            Guarded(&component, [&] { call(component); });
    }
}

// Set on the root, since DestroyRoots asks for the scene of roots only.
void SceneObject::KeepAcrossScenes() {
    m_transform.Root().GetSceneObject().m_scene = SceneGraph::NoScene;
}

void Destroy(SceneObject& object) {
    Graph().ScheduleDestruction(object);
}

Ref<SceneObject> FindObjectNamed(std::string_view name) {
    auto found = ActiveObjects(&SceneObject::Name, name);
    return found.empty() ? nullptr : found.front().get();
}

Ref<SceneObject> FindObjectWithTag(std::string_view tag) {
    auto found = ActiveObjects(&SceneObject::Tag, tag);
    return found.empty() ? nullptr : found.front().get();
}

std::vector<Ref<SceneObject>> FindObjectsWithTag(std::string_view tag) {
    std::vector<Ref<SceneObject>> found;
    for (const auto& object : ActiveObjects(&SceneObject::Tag, tag))
        found.emplace_back(*object);
    return found;
}

std::vector<Component*> Detail::FindComponents(bool (*matches)(Component&), Inactive inactive) {
    return Graph().FindComponents(matches, inactive);
}

}  // namespace Engine
