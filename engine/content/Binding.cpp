/*
 * Compiles a document's map into a filler and holds the answers of a binder that has no document
 * behind it. Compile looks up each key and has the field compile its value, so errors surface
 * there, while the filler only locates members and writes them.
 */
#include "engine/content/Binding.h"

#include <fmt/format.h>

namespace Engine {
namespace {

template <class Member>
const Member* FindMember(const Description* description, std::vector<Member> Description::* members,
                         std::string_view name) {
    // Starts at the class itself and goes up, so its own member hides one of the same name in a
    // base.
    for (; description; description = description->base) {
        const auto found = std::ranges::find(description->*members, name, &Member::name);
        if (found != (description->*members).end())
            return &*found;
    }
    return nullptr;
}

}  // namespace

const Field* Description::FindField(std::string_view fieldName) const {
    return FindMember(this, &Description::fields, fieldName);
}

const Operation* Description::FindOperation(std::string_view operationName) const {
    return FindMember(this, &Description::operations, operationName);
}

bool Description::IsOrDerivesFrom(std::string_view className) const {
    return name == className || (base && base->IsOrDerivesFrom(className));
}

Filler Description::Compile(const Node& map, Binder& binder) const {
    // Keeps pointers into the descriptions' field lists, so those must stay unchanged for as long
    // as the filler is used. Fields that the map does not name get no step and keep their value.
    std::vector<std::pair<const Field*, Filler>> steps;
    for (const Node& entry : map.Entries()) {
        const Field* field = FindField(entry.Key());
        if (!field)
            entry.Fail(fmt::format("{} has no such field", name));
        steps.emplace_back(field, field->compile(entry, binder));
    }
    return [steps = std::move(steps)](void* owner, Instance instance) {
        for (const auto& [field, fill] : steps)
            fill(field->locate(owner), instance);
    };
}

// Fail must not return, since neither this nor the other refusals below have a value to give back.
std::size_t Binder::ResolveObject(const Node& reference, const Wanted&) {
    reference.Fail("only a template can refer to a scene object");
}

std::shared_ptr<Asset> Binder::ResolveAsset(const Node& node, const Wanted&) {
    node.Fail("an asset cannot be referred to here");
}

int Binder::ResolveLayer(const Node& name) {
    name.Fail("a layer cannot be named here");
}

Filler Binder::CompileWiring(const Node& wiring, std::span<const std::type_index>) {
    wiring.Fail("an event cannot be wired here");
}

// Takes a name, "all", a list of names, or a map with "except". The last one calls itself, so what
// is excepted can have any of these forms: "except" with a list of two layers gives all layers but
// those two.
LayerMask Binder::ResolveLayers(const Node& names) {
    if (names.IsScalar())
        return names.Text() == "all" ? LayerMask::All() : LayerMask::Of(ResolveLayer(names));
    if (names.IsMap()) {
        names.AllowOnly({"except"});
        return ~ResolveLayers(names.At("except"));
    }
    LayerMask mask;
    for (const Node& name : names.Items())
        mask = mask | LayerMask::Of(ResolveLayer(name));
    return mask;
}

}  // namespace Engine
