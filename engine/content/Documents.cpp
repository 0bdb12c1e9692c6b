/*
 * Finds documents by path and expands them into plain ones that need no other document. Find keeps
 * them as written; Expand works on a copy, putting in parameters, laying the document over the one
 * its "from" names, and putting in theme values last. Expand, Apply and ExpandBase call one
 * another for each step down a chain of bases, with m_expanding as their shared stack of paths. It
 * takes no lock itself.
 */
#include "engine/content/Documents.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace Engine {
namespace {

bool IsRemoval(const Node& node) {
    return node.IsScalar() && node.Text() == "remove";
}

void RemoveInherited(Node& map, std::string_view key, const Node& removal) {
    // Removing what is not there is an error, so a misspelt name does not pass unnoticed.
    if (!map.Has(key))
        removal.Fail("there is nothing of that name to remove");
    map.Remove(key);
}

/// Replaces every value that is "$name" by that parameter's.
void Substitute(Node& node, const std::function<const Node*(std::string_view)>& findParameter) {
    if (node.IsScalar() && node.Text().starts_with('$')) {
        // Only a whole value counts, so "a$size" stays as it is. Unknown names are left too: what
        // the parameters do not supply is looked up in the theme later.
        if (const Node* value = findParameter(std::string_view{node.Text()}.substr(1)))
            node = *value;
        return;
    }
    for (Node& child : node.Children())
        Substitute(child, findParameter);
}

void ApplyToComponents(Node& components, const Node& overrides) {
    for (const Node& component : overrides.Entries()) {
        // An entry without a value adds the component where it is missing and leaves an existing
        // one alone.
        if (IsRemoval(component))
            RemoveInherited(components, component.Key(), component);
        else if (!component.IsNull() || !components.Has(component.Key()))
            components[component.Key()].Merge(component);
    }
}

}  // namespace

const Node* Documents::Find(std::string_view path) {
    auto found = m_found.find(path);
    if (found == m_found.end()) {
        std::optional<Node> document;
        // The first '#' divides here: "a#b#c" is the entry "b#c" of the bundle "a".
        if (const auto hash = path.find('#'); hash == path.npos) {
            document = m_find(path);
        } else if (const Node* bundle = Find(path.substr(0, hash)); bundle && bundle->Has("assets")) {
            if (const Node* entry = bundle->At("assets").Find(path.substr(hash + 1))) {
                // The bundle's "each" holds defaults that the entry is merged over. An entry
                // without a value takes them as they are.
                document = bundle->Has("each") ? bundle->At("each") : Node::Map();
                if (!entry->IsNull())
                    document->Merge(*entry);
                document->SetOrigin(entry->GetOrigin());
            }
        }
        // Misses are stored too, so the source is asked for a path only once.
        found = m_found.emplace(path, std::move(document)).first;
    }
    return found->second ? &*found->second : nullptr;
}

Node Documents::Expand(const Node& document) {
    // An expansion that failed leaves its paths on the stack, and they would look like a loop to
    // the next one.
    m_expanding.clear();
    Node expanded = Expand(document, {});
    // Looked up only on demand, so that a generator that uses none of the theme need not run again when it changes.
    Substitute(expanded, [this](std::string_view name) {
        const Node* theme = Find("theme");
        return theme ? theme->At("params").Find(name) : nullptr;
    });
    return expanded;
}

Node Documents::Expand(Node document, const Node& arguments) {
    // Holds the defaults, which arguments replace: with params {size: 1} and an argument size of
    // 3, "$size" becomes 3.
    Node parameters = document.Has("params") ? document.At("params") : Node{};
    for (const Node& argument : arguments.Entries()) {
        // Arguments come only by way of ExpandBase, which has pushed the path by then, so back()
        // names the document they are meant for.
        if (!parameters.Has(argument.Key()))
            argument.Fail(fmt::format("{} has no such parameter", m_expanding.back()));
        parameters[argument.Key()] = argument;
    }
    document.Remove("params");
    document.Remove("abstract");
    // Comes before Apply, so that "from" and "with" can use parameters as well.
    if (!parameters.IsNull())
        Substitute(document, [&parameters](std::string_view name) { return parameters.Find(name); });

    Node result = Node::Map();
    Apply(result, document);
    result.SetOrigin(document.GetOrigin());
    return result;
}

Node Documents::ExpandBase(const Node& from, const Node& arguments) {
    const std::string& path = from.Text();
    const Node* base = Find(path);
    if (!base)
        from.Fail(fmt::format("there is no document '{}'", path));
    // If a starts from b and b from a, expanding a pushes b, then a, and fails on meeting b again
    // with "b > a > b".
    if (std::ranges::find(m_expanding, path) != m_expanding.end())
        from.Fail(fmt::format("a document starts from itself: {} > {}", fmt::join(m_expanding, " > "), path));

    m_expanding.push_back(path);
    Node expanded = Expand(*base, arguments);
    m_expanding.pop_back();
    // A name belongs to the base alone and is not passed on to what starts from it.
    expanded.Remove("name");
    return expanded;
}

void Documents::Apply(Node& target, const Node& overrides) {
    // The base replaces whatever the target held, so it has to come before the other entries,
    // which are laid over it.
    if (const Node* from = overrides.Find("from"))
        target = ExpandBase(*from, overrides.Has("with") ? overrides.At("with") : Node{});
    else if (const Node* arguments = overrides.Find("with"))
        arguments->Fail("goes with 'from'");

    for (const Node& entry : overrides.Entries()) {
        if (entry.Key() == "components") {
            // Short for the RectTransform component. A "rect" that is not a map is merged as an
            // ordinary entry further down.
            ApplyToComponents(target["components"], entry);
        } else if (entry.Key() == "rect" && entry.IsMap()) {
            target["components"]["RectTransform"].Merge(entry);
        } else if (entry.Key() == "children") {
            target["children"];
            for (const Node& child : entry.Entries())
                ApplyToChild(target, child.Key(), child);
        } else if (entry.Key() != "from" && entry.Key() != "with") {
            target[entry.Key()].Merge(entry);
        }
    }
}

void Documents::ApplyToChild(Node& parent, std::string_view path, const Node& overrides) {
    Node& children = parent["children"];
    // "panel/title" goes to the existing child "panel" and applies the rest there. Children on the
    // way must exist; only the last one may be new.
    if (const auto slash = path.find('/'); slash != path.npos) {
        Node* next = children.Find(path.substr(0, slash));
        if (!next)
            overrides.Fail(fmt::format("there is no child '{}'", path.substr(0, slash)));
        ApplyToChild(*next, path.substr(slash + 1), overrides);
    } else if (IsRemoval(overrides)) {
        RemoveInherited(children, path, overrides);
    } else {
        Node& child = children[path];
        // Goes through Apply, not a plain merge, so that a child can have its own "from",
        // components and children.
        Apply(child, overrides);
        child.SetOrigin(overrides.GetOrigin());
    }
}

}  // namespace Engine
