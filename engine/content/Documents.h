#pragma once

#include "engine/content/ContentSource.h"

#include <functional>
#include <map>

namespace Engine {

/// Puts documents together from those they start from: works out `from`, `params` and `with`, overrides by path, and
/// `remove`. What comes out stands on its own. docs/content.md describes the form.
class Documents {
public:
    using Finder = std::function<std::optional<Node>(std::string_view path)>;

    explicit Documents(Finder find) : m_find(std::move(find)) {}

    /// The document as it was written, or null. "PATH#NAME" is one entry of a document's `assets`.
    const Node* Find(std::string_view path);

    /// `document` is one that `Find` gave, or one that is written in place.
    Node Expand(const Node& document);

private:
    Node Expand(Node document, const Node& arguments);
    Node ExpandBase(const Node& from, const Node& arguments);
    void Apply(Node& target, const Node& overrides);
    void ApplyToChild(Node& parent, std::string_view path, const Node& overrides);

    Finder m_find;
    std::map<std::string, std::optional<Node>, std::less<>> m_found;
    std::vector<std::string> m_expanding;  ///< The chain of `from` that leads to the current document.
};

}  // namespace Engine
