/*
 * Takes components from creation through enabling, starting and updates to destruction.
 * RefreshActivity settles the active flags of whole subtrees first, then creates, then enables or
 * disables. Enabling enters a component in the update lists and queues it for HandleStarted, which
 * Update sees to before it walks a list. ScheduleDestruction only takes note; DestroyScheduled
 * does the work. Objects and components remember their slots in the lists, so whatever moves an
 * entry must rewrite its slot too.
 */
#include "engine/runtime/SceneGraph.h"

// Memory is only freed in DestroyScheduled, which no callback can reach. Plain pointers are therefore safe across
// callbacks, whatever those create, switch or destroy.
namespace Engine {
namespace {

// Indexed by the value of a Callback, as m_updates is, so the order here must match that of the
// enumerators.
constexpr std::array UpdateCallbacks{&Component::HandleFixedUpdate, &Component::HandleUpdate,
                                     &Component::HandleLateUpdate};

void CollectSubtree(SceneObject& object, std::vector<SceneObject*>& objects) {
    objects.push_back(&object);
    for (Transform* child : object.GetTransform().Children())
        CollectSubtree(child->GetSceneObject(), objects);
}

}  // namespace

SceneObject& SceneGraph::Add() {
    SceneObject& object = *m_objects.emplace_back(std::make_unique<SceneObject>());
    object.m_slot = static_cast<std::uint32_t>(m_objects.size() - 1);
    object.m_scene = m_currentScene;
    return object;
}

// A class keeps its entry when its last component is gone, so positions in m_classes stay fixed,
// which the verdicts in FindComponents rely on.
std::vector<Component*>& SceneGraph::ClassMates(const Component& component) {
    const auto found = std::ranges::find(m_classes, &typeid(component), &ClassList::type);
    return (found != m_classes.end() ? *found : m_classes.emplace_back(ClassList{&typeid(component)})).components;
}

void SceneGraph::AddComponent(Component& component) {
    std::vector<Component*>& mates = ClassMates(component);
    component.m_classSlot = static_cast<std::uint32_t>(mates.size());
    mates.push_back(&component);
}

// Runs no callback, and expects the parent's flag to be up to date. The walk ends where the flag
// stays the same, since nothing else from above matters to the descendants.
void SceneGraph::Propagate(SceneObject& object, std::vector<Component*>& affected) {
    const Transform* parent = object.m_transform.Parent();
    const bool active =
        object.m_activeSelf && !object.m_destroyed && (!parent || parent->GetSceneObject().m_activeInHierarchy);
    if (active == std::exchange(object.m_activeInHierarchy, active))
        return;
    for (const auto& component : object.m_components)
        affected.push_back(component.get());
    for (Transform* child : object.m_transform.Children())
        Propagate(child->GetSceneObject(), affected);
}

// The flags are settled before the first callback, and creation is done for the whole group before
// this call enables any of it. Callbacks may switch things again, so both loops read the current
// flags.
void SceneGraph::RefreshActivity(std::span<SceneObject* const> objects) {
    std::vector<Component*> affected;
    for (SceneObject* object : objects)
        Propagate(*object, affected);
    for (Component* component : affected) {
        if (!component->GetSceneObject().m_activeInHierarchy)
            component->StopAllTasks();
        CreateIfDue(*component);
    }
    for (Component* component : affected)
        EnableOrDisable(*component);
}

void SceneGraph::RefreshActivity(Component& component) {
    CreateIfDue(component);
    EnableOrDisable(component);
}

// A component that is switched off is still created once its object is active. The flag is set
// before the call, so a refresh from within HandleCreated cannot create it twice.
void SceneGraph::CreateIfDue(Component& component) {
    if (component.m_created || component.m_destroyed || !component.GetSceneObject().m_activeInHierarchy)
        return;
    component.m_created = true;
    Guarded(&component, [&] { component.HandleCreated(); });
}

void SceneGraph::EnableOrDisable(Component& component) {
    const bool live = component.m_created && component.m_enabled && !component.m_destroyed &&
                      component.GetSceneObject().m_activeInHierarchy;
    // Changed before the callback, so that a nested call finds the new state and does not repeat
    // it.
    if (live == std::exchange(component.m_live, live))
        return;
    Subscribe(component, live);
    if (live && !component.m_started)
        m_toStart.emplace_back(component);
    Guarded(&component, [&] { live ? component.HandleEnabled() : component.HandleDisabled(); });
}

void SceneGraph::Subscribe(Component& component, bool subscribed) {
    for (std::size_t kind = 0; kind < m_updates.size(); ++kind) {
        if (!component.Overrides(static_cast<Callback>(kind)))
            continue;
        UpdateList& list = m_updates[kind];
        if (subscribed) {
            component.m_updateSlots[kind] = static_cast<std::uint32_t>(list.components.size());
            list.components.push_back(&component);
        } else {
            // Erasing would shift the entries under the index of an Update that may be walking
            // this list.
            list.components[component.m_updateSlots[kind]] = nullptr;
            list.hasGaps = true;
        }
    }
}

// HandleStarted may enable others, hence the rounds. One that is disabled before its turn keeps
// m_started false, and is queued again when it is enabled.
void SceneGraph::StartNewComponents() {
    while (!m_toStart.empty())
        for (const Ref<Component>& component : std::exchange(m_toStart, {}))
            if (component && component->m_live && !std::exchange(component->m_started, true))
                Guarded(component.Get(), [&] { component->HandleStarted(); });
}

void SceneGraph::Update(Callback callback) {
    StartNewComponents();

    const auto kind = static_cast<std::size_t>(callback);
    auto& [components, hasGaps] = m_updates.at(kind);
    // Closing the gaps moves entries, so the slots are written anew: in A, null, C the last goes
    // from slot 2 to 1.
    if (std::exchange(hasGaps, false)) {
        std::erase(components, nullptr);
        for (std::uint32_t slot = 0; slot < components.size(); ++slot)
            components[slot]->m_updateSlots[kind] = slot;
    }

    // Whatever is enabled on the way is added behind `count`, and waits for the next frame.
    for (std::size_t i = 0, count = components.size(); i < count; ++i)
        if (Component* component = components[i])
            Guarded(component, [&] { (component->*UpdateCallbacks[kind])(); });
}

// Callbacks may schedule more while a round runs. That lands in the emptied lists, and goes in the
// next round.
void SceneGraph::DestroyScheduled() {
    while (!m_doomedObjects.empty() || !m_doomedComponents.empty()) {
        for (const Ref<Component>& component : std::exchange(m_doomedComponents, {}))
            if (component)
                DestroyComponent(*component);
        DestroyObjects(std::exchange(m_doomedObjects, {}));
    }
}

void SceneGraph::DestroyRoots(const std::function<bool(int scene)>& inScene) {
    for (const auto& object : m_objects)
        if (!object->m_transform.Parent() && inScene(object->m_scene))
            ScheduleDestruction(*object);
    DestroyScheduled();
}

// The whole group is disabled before any of it gets HandleDestroyed. Nothing is freed here, so the
// callbacks can still reach one another's components.
void SceneGraph::Retire(std::span<Component* const> components) {
    for (Component* component : components) {
        component->m_destroyed = true;
        EnableOrDisable(*component);
    }
    for (Component* component : components) {
        component->StopAllTasks();
        component->CancelDelayedCalls();
        if (component->m_created)
            Guarded(component, [&] { component->HandleDestroyed(); });
    }
}

// The last entry fills the hole: forgetting A in A, B, C leaves C, B, with C now at slot 0. It
// also works when the component is itself the last.
void SceneGraph::Forget(Component& component) {
    std::vector<Component*>& mates = ClassMates(component);
    mates.back()->m_classSlot = component.m_classSlot;
    mates[component.m_classSlot] = mates.back();
    mates.pop_back();
    component.Expire();
}

void SceneGraph::DestroyComponent(Component& component) {
    Retire(std::array{&component});
    Forget(component);
    std::erase_if(component.GetSceneObject().m_components,
                  [&](const auto& owned) { return owned.get() == &component; });
}

void SceneGraph::DestroyObjects(std::span<const Ref<SceneObject>> doomed) {
    std::vector<SceneObject*> objects;
    for (const Ref<SceneObject>& object : doomed)
        if (object)
            CollectSubtree(*object, objects);
    // With a parent and its child both scheduled, the child is collected twice; the second time
    // its flag is already set, and the entry is dropped.
    std::erase_if(objects, [](SceneObject* object) { return std::exchange(object->m_destroyed, true); });

    std::vector<Component*> components;
    for (SceneObject* object : objects) {
        object->m_activeInHierarchy = false;
        for (const auto& component : object->m_components)
            components.push_back(component.get());
    }
    Retire(components);

    std::vector<Ref<SceneObject>> bereaved;
    for (SceneObject* object : objects) {
        Transform& transform = object->m_transform;
        // A callback above may have put a live object under a dying one. It goes in the next round.
        for (Transform* child : std::vector(transform.Children())) {
            if (!child->GetSceneObject().m_destroyed) {
                child->Link(nullptr);
                ScheduleDestruction(child->GetSceneObject());
            }
        }
        if (transform.Parent() && !transform.Parent()->GetSceneObject().m_destroyed) {
            bereaved.emplace_back(transform.Parent()->GetSceneObject());
            transform.Link(nullptr);
        }
        // Read again, since callbacks may have added components to a dying object. Those were
        // never created, as the object is inactive, so they need no Retire.
        for (const auto& component : object->m_components)
            Forget(*component);
        transform.Expire();
        object->Expire();
    }

    // The last object takes the freed place: among five, removing slot 1 brings the one from slot
    // 4 there.
    for (SceneObject* object : objects) {
        const std::uint32_t slot = object->m_slot;
        m_objects.back()->m_slot = slot;
        std::swap(m_objects[slot], m_objects.back());
        m_objects.pop_back();
    }
    // Told last, when the lists are whole again. A parent that lost two children is told twice.
    for (const Ref<SceneObject>& parent : bereaved)
        parent->ForEachComponent(&Component::HandleChildrenChanged);
}

// The verdicts are kept by the address of `matches`, so its answer must depend on the class alone.
// Results come class by class, not in scene order.
std::vector<Component*> SceneGraph::FindComponents(bool (*matches)(Component&), Inactive inactive) const {
    std::vector<Component*> found;
    auto verdicts = std::ranges::find(m_verdicts, matches, &Verdicts::matches);
    if (verdicts == m_verdicts.end())
        verdicts = m_verdicts.insert(m_verdicts.end(), {matches, {}});
    std::vector<signed char>& ofClass = verdicts->ofClass;
    ofClass.resize(m_classes.size(), -1);
    for (std::size_t i = 0; i < m_classes.size(); ++i) {
        const ClassList& list = m_classes[i];
        if (ofClass[i] == 0 || list.components.empty())
            continue;
        if (ofClass[i] < 0)
            ofClass[i] = matches(*list.components.front()) ? 1 : 0;
        if (ofClass[i] == 0)
            continue;
        std::ranges::copy_if(list.components, std::back_inserter(found), [inactive](const Component* component) {
            return !component->m_destroyed &&
                   (inactive == Inactive::Include || component->GetSceneObject().m_activeInHierarchy);
        });
    }
    return found;
}

void SceneGraph::ForEachComponent(const std::function<void(Component&)>& call) const {
    // A call may add objects and so move the vector's storage, hence the index. Those added are
    // not visited.
    for (std::size_t i = 0, count = m_objects.size(); i < count; ++i)
        m_objects[i]->ForEachComponent(call);
}

}  // namespace Engine
