#include "engine/content/Content.h"
#include "engine/content/TypeRegistry.h"
#include "tools/bake/pipeline/Baker.h"
#include "tools/bake/pipeline/MemorySource.h"
#include "tools/bake/ui/Generators.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace Bake {
namespace {

using Engine::Node;

/// Two controls on one object would both take its taps; it happens when a template names the base class of the control
/// that it starts from, which adds a second one rather than changing the first.
void CheckObject(const Node& object, const std::string& where, const Engine::TypeRegistry& types,
                 std::vector<std::string>& faults) {
    if (const Node* components = object.Find("components")) {
        std::vector<std::string> controls;
        for (const Node& component : components->Entries()) {
            const std::string_view name = std::string_view{component.Key()}.substr(0, component.Key().find('#'));
            if (types.Require(name, component).Answers("Selectable"))
                controls.emplace_back(name);
        }
        if (controls.size() > 1)
            faults.push_back(
                fmt::format("{}: one object has {} controls: {}", where, controls.size(), fmt::join(controls, ", ")));
    }
    if (const Node* children = object.Find("children"))
        for (const Node& child : children->Entries())
            if (child.IsMap())
                CheckObject(child, where + "/" + child.Key(), types, faults);
}

void CheckControls(Engine::Content& content, const MemorySource& baked) {
    Engine::Documents documents{[&baked](std::string_view path) -> std::optional<Node> {
        const auto found = baked.documents.find(path);
        return found != baked.documents.end() ? std::optional{found->second} : std::nullopt;
    }};
    std::vector<std::string> faults;
    for (const auto& [path, document] : baked.documents)
        if (document.IsMap() && !document.Has("class") && !document.Has("assets") && !document.Has("abstract"))
            CheckObject(documents.Expand(*documents.Find(path)), path, content.Types(), faults);
    if (!faults.empty())
        throw Engine::ContentError(fmt::format("{}", fmt::join(faults, "\n")));
}

}  // namespace

void AddControlChecks(Baker& baker) {
    baker.AddCheck(CheckControls);
}

}  // namespace Bake
