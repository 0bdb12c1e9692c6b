/*
 * Compiles a document into the list of object plans that `Template::Build` follows. `AddObject`
 * walks the tree depth first and gives each object, transform and component a slot in `m_members`;
 * `Build` fills its instance in the same order, so a slot found here is an index there. Fields are
 * compiled afterwards with this class as the binder, whose overrides search from `m_current` and
 * answer with slots. Nodes are held by pointer and keys by view, so the document must stay alive
 * and unchanged meanwhile.
 */
#include "engine/content/DocumentBinder.h"
#include "engine/content/Template.h"

#include <fmt/format.h>

namespace Engine {
namespace {

/// A key may end in "#anything", which tells apart two children of one name or two components of one class.
std::string_view WithoutSuffix(std::string_view key) {
    // Without a '#', `find` gives npos and the whole key remains. "Wheel#2" gives "Wheel".
    return key.substr(0, key.find('#'));
}

}  // namespace

/// Turns an expanded document into a template's plan: first the objects and their classes, so that everything has a
/// place to be referred to, then the fields.
class TemplateCompiler : public DocumentBinder {
public:
    using DocumentBinder::DocumentBinder;

    // The loop adds no plans or members, so references into both vectors hold. The plans are moved
    // out at the end, so one compiler serves one document.
    std::vector<Template::ObjectPlan> Compile(const Node& document, std::string_view name) {
        AddObject(document, name, std::nullopt);
        for (m_current = 0; m_current < m_plans.size(); ++m_current) {
            std::size_t slot = m_plans[m_current].slot + 2;
            for (Template::ComponentPlan& component : m_plans[m_current].components)
                component.fill = component.info->description->Compile(*m_members[slot++].fields, *this);
        }
        return std::move(m_plans);
    }

    // `reference` is a path with an optional class: "../Turret:Gun" looks on the sibling Turret
    // for a member that answers to Gun and is also a `wanted`. Without a class, the first member
    // of the wanted type is taken.
    std::size_t ResolveObject(const Node& reference, const Wanted& wanted) override {
        const std::string_view text = reference.Text();
        const auto colon = text.find(':');
        const std::string_view className = colon == text.npos ? "" : text.substr(colon + 1);
        const auto slot = FindMember(reference, text.substr(0, colon), [&](const Member& member) {
            return (className.empty() || member.Answers(className)) && Types().IsA(*member.info, wanted);
        });
        if (!slot)
            reference.Fail(fmt::format("there is no {} at '{}'", ShortClassName(*wanted.type), text));
        return *slot;
    }

private:
    /// An entry of the instance: an object, its transform, or one of its components.
    struct Member {
        const ClassInfo* info;
        const Node* fields = nullptr;

        // The whole key counts too, so "Gun#left" picks one of two Gun components.
        bool Answers(std::string_view name) const { return info->Answers(name) || (fields && fields->Key() == name); }
    };

    struct Child {
        std::string_view key;
        std::size_t object;
    };

    using Test = std::function<bool(const Member&)>;

    void AddObject(const Node& node, std::string_view name, std::optional<std::size_t> parent) {
        node.AllowOnly({"name", "tag", "layer", "active", "position", "rotation", "scale", "components", "children"});
        // The slot is taken before any member of this object is added. A child without a layer of
        // its own takes its parent's; the root falls back to 0.
        Template::ObjectPlan plan{.name = node.Get("name", std::string{name}),
                                  .tag = node.Get("tag", std::string{}),
                                  .layer = parent ? m_plans[*parent].layer : 0,
                                  .active = node.Get("active", true),
                                  .position = node.Get("position", Vec3{}),
                                  .rotation = node.Get("rotation", Quat{}),
                                  .scale = node.Get("scale", Vec3{1.f}),
                                  .parent = parent,
                                  .slot = m_members.size()};
        if (const Node* layer = node.Find("layer"))
            plan.layer = ResolveLayer(*layer);

        m_members.push_back({Types().Find(typeid(SceneObject))});
        m_members.push_back({Types().Find(typeid(Transform))});
        if (const Node* components = node.Find("components"))
            for (const Node& component : components->Entries())
                plan.components.push_back({&AddComponent(component)});

        // The plan goes in after its components and before its children, so an object's slots form
        // one run and parents precede their children.
        const std::size_t index = m_plans.size();
        m_plans.push_back(std::move(plan));
        m_children.emplace_back();
        if (const Node* children = node.Find("children")) {
            for (const Node& child : children->Entries()) {
                // `m_plans.size()` is the place that the child is about to get. The key keeps its
                // suffix here, so a path must say "Wheel#2" although the object is named "Wheel"
                // by default.
                m_children[index].push_back({child.Key(), m_plans.size()});
                AddObject(child, WithoutSuffix(child.Key()), index);
            }
        }
    }

    const ClassInfo& AddComponent(const Node& component) {
        const ClassInfo& info = Types().Require(WithoutSuffix(component.Key()), component);
        if (!info.makeComponent)
            component.Fail(fmt::format("{} is not a component that can be added", info.name));
        m_members.push_back({&info, &component});
        return info;
    }

    // An empty path acts as '^': the current object first, then each ancestor. Other paths without
    // a leading '.' or '^' are left to the base class.
    Target ResolveTarget(const Node& call, std::string_view path, std::string_view className) override {
        if (!path.empty() && !path.starts_with('.') && !path.starts_with('^'))
            return DocumentBinder::ResolveTarget(call, path, className);
        const auto slot = FindMember(call, path.empty() ? "^" : path,
                                     [&](const Member& member) { return member.Answers(className); });
        if (!slot)
            call.Fail(fmt::format("there is no {} for '{}'", className, call.Text()));
        return {m_members[*slot].info, *slot};
    }

    /// A path that begins with '^' is tried from the current object and then from each of its ancestors.
    std::optional<std::size_t> FindMember(const Node& where, std::string_view path, const Test& test) const {
        if (!path.starts_with('.') && !path.starts_with('^'))
            where.Fail(fmt::format("expected a path that begins with '.' or '^' but found '{}'", path));
        // With "^/Turret", the current object's child Turret is tried, then its parent's, and so
        // on up to the root. The search also goes on when the path leads to an object that has no
        // fitting member.
        for (std::optional start = m_current; start; start = m_plans[*start].parent) {
            if (const auto object = Follow(start, path))
                if (const auto slot = FindOn(m_plans[*object], test))
                    return slot;
            if (!path.starts_with('^'))
                break;
        }
        return std::nullopt;
    }

    // Going above the root or to an unknown child ends the walk with nothing; '.' and '^' stay on
    // the same object. Steps are compared with the children's keys, not with their `name` fields.
    std::optional<std::size_t> Follow(std::optional<std::size_t> object, std::string_view path) const {
        for (const auto part : path | std::views::split('/')) {
            const std::string_view step{part.begin(), part.end()};
            if (step == "..") {
                object = m_plans[*object].parent;
            } else if (step != "." && step != "^") {
                const std::vector<Child>& children = m_children[*object];
                const auto child = std::ranges::find(children, step, &Child::key);
                object = child == children.end() ? std::nullopt : std::optional{child->object};
            }
            if (!object)
                break;
        }
        return object;
    }

    /// The components go before the object and its transform, which would pass for any base class.
    std::optional<std::size_t> FindOn(const Template::ObjectPlan& object, const Test& test) const {
        // With two components the count is 4 and the offsets run 2, 3, 0, 1.
        const std::size_t count = object.components.size() + 2;
        for (std::size_t i = 0; i < count; ++i)
            if (const std::size_t slot = object.slot + (i + 2) % count; test(m_members[slot]))
                return slot;
        return std::nullopt;
    }

    std::vector<Template::ObjectPlan> m_plans;
    std::vector<std::vector<Child>> m_children;  ///< Of each plan.
    std::vector<Member> m_members;
    std::size_t m_current = 0;  ///< The object whose fields are being compiled.
};

void Template::Compile(const Node& document, Content& content) {
    // The root is named after the asset unless the document gives a `name`.
    m_objects = TemplateCompiler{content}.Compile(document, AssetName());
}

}  // namespace Engine
