#pragma once

#include "engine/content/Binding.h"
#include "engine/content/Documents.h"
#include "engine/runtime/Service.h"

#include <map>
#include <mutex>

namespace Engine {

class TypeRegistry;

/// What content/project.yaml sets for the whole game.
struct ProjectSettings {
    std::vector<std::string> scenes;  ///< Paths, by scene index. The first boots the game.
    std::vector<std::string> layers;  ///< Names, by layer index.

    /// -1 for an unknown name.
    int LayerNamed(std::string_view name) const;

    ENGINE_RECORD(ProjectSettings, scenes, layers)
};

/// Loads assets by path, each of them once. A path is that of the file under content/, without its extension.
/// Any thread may load. Whatever is wrong with an asset is a `ContentError`.
class Content {
public:
    Content(std::shared_ptr<const ContentSource> source, std::shared_ptr<const TypeRegistry> types);
    ~Content();

    /// Null when there is nothing at `path`, or something of another class.
    template <class T>
    std::shared_ptr<T> Find(std::string_view path) {
        return std::dynamic_pointer_cast<T>(FindAsset(path));
    }

    template <class T>
    std::shared_ptr<T> Load(std::string_view path) {
        Node reference = std::string{path};
        reference.SetOrigin({std::make_shared<const std::string>(path)});
        return std::dynamic_pointer_cast<T>(Resolve(reference, Wanted::Of<T>()));
    }

    /// The asset that `node` names by its path, or that it describes in place.
    std::shared_ptr<Asset> Resolve(const Node& node, const Wanted& wanted);

    const ProjectSettings& GetProject() const { return m_project; }
    const TypeRegistry& Types() const { return *m_types; }

    /// Every asset that has been loaded so far, by path.
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> Loaded();

private:
    std::shared_ptr<Asset> FindAsset(std::string_view path);
    std::shared_ptr<Asset> LoadFile(const ContentSource::File& file);
    /// `path` is empty for an asset that is written in place, whose class is then `wanted` unless it names one.
    std::shared_ptr<Asset> Build(const Node& document, std::string_view path, const Wanted& wanted);
    std::shared_ptr<Asset> Construct(const Node& expanded, const Wanted& wanted) const;
    void Fill(Asset& asset, Node expanded);

    std::shared_ptr<const ContentSource> m_source;
    std::shared_ptr<const TypeRegistry> m_types;
    ProjectSettings m_project;

    std::recursive_mutex m_mutex;
    Documents m_documents;
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> m_assets;
    std::vector<std::shared_ptr<Asset>> m_built;  ///< Those that came from documents, and may hold each other.
};

/// The running game's asset at `path`, which must be there and be a `T`.
template <class T>
std::shared_ptr<T> LoadAsset(std::string_view path) {
    return Service<Content>().Load<T>(path);
}

/// Null when it is not.
template <class T>
std::shared_ptr<T> FindAsset(std::string_view path) {
    return Service<Content>().Find<T>(path);
}

}  // namespace Engine
