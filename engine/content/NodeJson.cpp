/*
 * Turns a node tree into JSON text and back, keeping the order of map entries. Both directions
 * recurse through a `Convert`. Scalars come back as texts, and the line of a value is not kept, so
 * parsed nodes know only their file.
 */
#include "engine/content/Node.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;

Json Convert(const Node& node) {
    if (node.IsNull())
        return nullptr;
    if (node.IsScalar())
        return node.Text();
    Json json = node.IsList() ? Json::array() : Json::object();
    for (const Node& child : node.Children()) {
        if (node.IsList())
            json.push_back(Convert(child));
        else
            json[child.Key()] = Convert(child);
    }
    return json;
}

Node Convert(const Json& json, const Node::Origin& origin) {
    Node node;
    if (json.is_object()) {
        node = Node::Map();
        node.Children().reserve(json.size());
        for (const auto& [key, value] : json.items())
            node[key] = Convert(value, origin);
    } else if (json.is_array()) {
        node = Node::List();
        node.Children().reserve(json.size());
        for (const Json& item : json)
            node.Append(Convert(item, origin));
    } else if (!json.is_null()) {
        // Numbers and booleans become their JSON spelling: 1.5 gives "1.5" and true gives "true".
        node = json.is_string() ? json.get<std::string>() : json.dump();
    }
    // This comes last because assigning to `node` above replaces its origin too.
    node.SetOrigin(origin);
    return node;
}

}  // namespace

std::string ToJson(const Node& document) {
    return Convert(document).dump();
}

Node ParseJson(std::string_view json, std::string file) {
    // With exceptions off, malformed input gives a discarded value instead of a throw.
    const Json parsed = Json::parse(json, nullptr, false);
    if (parsed.is_discarded())
        throw ContentError(fmt::format("{}: not a valid document", file));
    return Convert(parsed, {std::make_shared<const std::string>(std::move(file))});
}

}  // namespace Engine
