#pragma once

#include "engine/content/TypeRegistry.h"

namespace Engine {

class Content;

/// Resolves what any document may refer to: assets, layers, and the operations that events are wired to.
class DocumentBinder : public Binder {
public:
    explicit DocumentBinder(Content& content) : m_content(content) {}

    std::shared_ptr<Asset> ResolveAsset(const Node& node, const Wanted& wanted) override;
    int ResolveLayer(const Node& name) override;
    Filler CompileWiring(const Node& wiring, std::span<const std::type_index> arguments) override;

protected:
    /// The receiver of a wired call: a place in the instance, or an asset.
    struct Target {
        const ClassInfo* info = nullptr;
        std::size_t slot = 0;
        std::shared_ptr<Asset> asset;
    };

    /// `path` is empty when the call names none.
    virtual Target ResolveTarget(const Node& call, std::string_view path, std::string_view className);

    const TypeRegistry& Types() const;

private:
    Filler CompileCall(const Node& call, const Node* constant, std::span<const std::type_index> arguments);

    Content& m_content;
};

}  // namespace Engine
