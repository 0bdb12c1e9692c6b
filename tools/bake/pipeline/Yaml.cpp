/*
 * Turns YAML text into the engine's nodes by walking yaml-cpp's tree and giving each value its
 * file and line.
 */
#include "tools/bake/pipeline/Yaml.h"

#include <yaml-cpp/yaml.h>

namespace Bake {
namespace {

using Engine::Node;

Node Convert(const YAML::Node& yaml, const Node::Origin& origin) {
    const auto at = [&](const YAML::Node& place) { return Node::Origin{origin.file, place.Mark().line + 1}; };

    // A null matches no branch below and stays a default node.
    Node node;
    if (yaml.IsScalar()) {
        node = yaml.Scalar();
    } else if (yaml.IsSequence()) {
        node = Node::List();
        for (const YAML::Node& item : yaml)
            node.Append(Convert(item, at(item)));
    } else if (yaml.IsMap()) {
        node = Node::Map();
        for (const auto& entry : yaml) {
            const std::string key = entry.first.as<std::string>();
            const bool duplicate = node.Has(key);
            // Stored before the duplicate is reported, so that Fail names the line of the second
            // key.
            node[key] = Convert(entry.second, at(entry.first));
            if (duplicate)
                node.At(key).Fail("duplicate key");
        }
    }
    node.SetOrigin(origin);
    return node;
}

}  // namespace

Node ParseYaml(std::string_view text, std::string file) {
    const auto name = std::make_shared<const std::string>(std::move(file));
    try {
        return Convert(YAML::Load(std::string{text}), {name, 1});
    } catch (const YAML::Exception& error) {
        Node place;
        place.SetOrigin({name, error.mark.line + 1});
        // Fail throws, so nothing is returned here.
        place.Fail(error.msg);
    }
}

}  // namespace Bake
