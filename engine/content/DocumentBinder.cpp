/*
 * Resolves assets and layers, and compiles event wiring in two stages. Compiling finds the
 * receiver and the operation and reports mistakes at the node; the Filler it returns can then run
 * for each instance and adds the listeners to that instance's event. Calls find their receivers
 * through ResolveTarget, which is virtual so that a derived binder can answer with a slot of the
 * instance, where this one knows only assets.
 */
#include "engine/content/DocumentBinder.h"

#include "engine/content/Content.h"

#include <fmt/format.h>

namespace Engine {

const TypeRegistry& DocumentBinder::Types() const {
    return m_content.Types();
}

std::shared_ptr<Asset> DocumentBinder::ResolveAsset(const Node& node, const Wanted& wanted) {
    return m_content.Resolve(node, wanted);
}

int DocumentBinder::ResolveLayer(const Node& name) {
    const int layer = m_content.GetProject().LayerNamed(name.Text());
    // The -1 for an unknown name stops here, so callers get only real indices.
    if (layer < 0)
        name.Fail(fmt::format("there is no layer '{}'", name.Text()));
    return layer;
}

Filler DocumentBinder::CompileWiring(const Node& wiring, std::span<const std::type_index> arguments) {
    std::vector<Filler> calls;
    // Lists may nest, so that a template can put a parameter's calls beside its own.
    if (wiring.IsList()) {
        for (const Node& call : wiring.Items())
            calls.push_back(CompileWiring(call, arguments));
    } else if (wiring.IsMap()) {
        wiring.AllowOnly({"call", "with"});
        calls.push_back(CompileCall(wiring.At("call"), wiring.Find("with"), arguments));
    } else if (wiring.IsScalar()) {
        calls.push_back(CompileCall(wiring, nullptr, arguments));
    }
    // Wires in the order written. Wiring that is neither a list, a map nor a scalar leaves no
    // calls, and the Filler then does nothing.
    return [calls = std::move(calls)](void* event, Instance instance) {
        for (const Filler& wire : calls)
            wire(event, instance);
    };
}

Filler DocumentBinder::CompileCall(const Node& call, const Node* constant, std::span<const std::type_index> arguments) {
    const std::string_view text = call.Text();
    const auto colon = text.find(':');
    // "ui/menu:Menu.Open" splits into the path "ui/menu", the class "Menu" and the operation
    // "Open". Without a colon, npos + 1 wraps to 0 and the member is the whole text.
    const std::string_view member = text.substr(colon + 1);
    const auto dot = member.rfind('.');
    if (dot == member.npos)
        call.Fail(fmt::format("expected Class.Operation or path:Class.Operation but found '{}'", text));

    const Target target = ResolveTarget(call, colon == text.npos ? "" : text.substr(0, colon), member.substr(0, dot));
    const Operation* operation = target.info->description->FindOperation(member.substr(dot + 1));
    if (!operation)
        call.Fail(fmt::format("{} has no operation '{}'", target.info->name, member.substr(dot + 1)));

    // A value under 'with' takes the place of the event's arguments. Without one, the operation
    // must have no parameters, which suits any event, or exactly the event's types in the same
    // order.
    Filler fillArgument;
    if (constant && !operation->compileArgument)
        constant->Fail(fmt::format("{} takes no value that a document can give", member));
    else if (constant)
        fillArgument = operation->compileArgument(*constant, *this);
    else if (!operation->parameters.empty() && !std::ranges::equal(operation->parameters, arguments))
        call.Fail(fmt::format("{} does not take the event's arguments; give it one with 'with'", member));

    return [target, operation, fillArgument](void* event, Instance instance) {
        // An asset is the same receiver for every instance; a slot is looked up anew in each.
        Object* receiver = target.asset ? target.asset.get() : instance[target.slot];
        // Each run makes an argument of its own, which the listener then keeps alive by its copy
        // of the pointer.
        std::shared_ptr<void> argument = fillArgument ? operation->makeArgument() : nullptr;
        if (argument)
            fillArgument(argument.get(), instance);
        static_cast<EventBase*>(event)->AddWiredListener(*receiver, [=](void* const* raised) {
            void* const given = argument.get();
            // An operation reads an array of pointers to its arguments, so the address of the one
            // constant serves as an array of length one.
            operation->call(*receiver, given ? &given : raised);
        });
    };
}

DocumentBinder::Target DocumentBinder::ResolveTarget(const Node& call, std::string_view path,
                                                     std::string_view className) {
    const auto asset = m_content.Find<Asset>(path);
    Asset* object = asset.get();
    const ClassInfo* info = object ? Types().Find(typeid(*object)) : nullptr;
    // A missing asset and one of another class end in the same error. The slot stays 0 in the
    // result, as the Filler reads it only when there is no asset.
    if (!info || !info->Answers(className))
        call.Fail(fmt::format("there is no {} at '{}'", className, path));
    return {.info = info, .asset = asset};
}

}  // namespace Engine
