/*
 * Turns paths and nodes into assets and keeps what was loaded by path. FindAsset tries the loaded
 * assets first, then documents, then a part of another asset after '#', then files. Documents go
 * through Build, which expands them, has Construct make an empty object and Fill set its fields;
 * files go through LoadFile. Filling may ask for further assets on the same thread, which is why
 * the mutex is recursive.
 */
#include "engine/content/Content.h"

#include "engine/content/DocumentBinder.h"
#include "engine/content/Template.h"
#include "engine/content/TypeRegistry.h"

#include <fmt/format.h>

namespace Engine {

int ProjectSettings::LayerNamed(std::string_view name) const {
    const auto found = std::ranges::find(layers, name);
    return found == layers.end() ? -1 : static_cast<int>(found - layers.begin());
}

Content::Content(std::shared_ptr<const ContentSource> source, std::shared_ptr<const TypeRegistry> types)
    : m_source(std::move(source)), m_types(std::move(types)),
      m_documents([this](std::string_view path) { return m_source->FindDocument(path); }) {
    // Without a project document the settings stay empty, so LayerNamed gives -1 for every name.
    if (const Node* project = m_documents.Find("project")) {
        m_project = Read<ProjectSettings>(*project);
        if (m_project.layers.size() > LayerCount)
            project->At("layers").Fail(fmt::format("there can be no more than {}", LayerCount));
    }
}

// Assets may hold each other in a ring, as windows that lead to one another do. Emptying their fields breaks it.
Content::~Content() {
    // m_built keeps its share of each asset until the loop is over, so emptying one cannot destroy
    // another that is still to be visited.
    for (const auto& asset : m_built) {
        if (auto* source = dynamic_cast<Template*>(asset.get()))
            source->m_objects.clear();
        Object& object = *asset;
        // Walks from the asset's actual class up through its bases, so that inherited fields are
        // released too.
        for (const Description* part = m_types->Find(typeid(object))->description; part; part = part->base)
            for (const Field& field : part->fields)
                if (field.release)
                    field.release(field.locate(&object));
    }
}

std::map<std::string, std::shared_ptr<Asset>, std::less<>> Content::Loaded() {
    const std::lock_guard lock{m_mutex};
    // The copy is made under the lock, so the caller can go through it while other threads load.
    return m_assets;
}

std::shared_ptr<Asset> Content::Resolve(const Node& node, const Wanted& wanted) {
    const std::lock_guard lock{m_mutex};
    // A map describes a new asset in place: it gets no path, so each call builds another. Anything
    // else is taken as a path and shares the loaded asset.
    auto asset = node.IsMap() ? Build(node, {}, wanted) : FindAsset(node.Text());
    if (!asset)
        node.Fail(fmt::format("there is no asset '{}'", node.Text()));
    if (!wanted.accepts(*asset))
        node.Fail(fmt::format("expected a {} but found a {}", ShortClassName(*wanted.type), asset->GetClassName()));
    return asset;
}

std::shared_ptr<Asset> Content::FindAsset(std::string_view path) {
    const std::lock_guard lock{m_mutex};
    // This has to come before the documents. An asset that is still being filled is already here,
    // and a ring of references ends by finding it instead of building it again.
    if (const auto loaded = m_assets.find(path); loaded != m_assets.end())
        return loaded->second;
    // A document with "assets" is a bundle and no asset itself; its entries have paths of their
    // own, as in "bundle#entry". A document that names no class becomes a Template.
    if (const Node* document = m_documents.Find(path))
        return document->Has("assets") ? nullptr : Build(*document, path, Wanted::Of<Template>());

    std::shared_ptr<Asset> asset;
    // The last '#' divides, so "a#b#c" asks the asset "a#b" for its part "c".
    if (const auto hash = path.rfind('#'); hash != path.npos) {
        if (const auto whole = FindAsset(path.substr(0, hash)))
            asset = whole->FindPart(path.substr(hash + 1));
    } else if (const auto file = m_source->FindFile(path)) {
        // For "ui/click" the source may give "ui/click.wav". The inner call loads it under that
        // name and the line below adds the short path, so both lead to one asset.
        asset = file->name == path ? LoadFile(*file) : FindAsset(file->name);
    }
    if (asset)
        m_assets.emplace(path, asset);
    return asset;
}

std::shared_ptr<Asset> Content::LoadFile(const ContentSource::File& file) {
    const std::filesystem::path name = file.name;
    try {
        const TypeRegistry::FileLoader load = m_types->FindFileType(name.extension().string());
        // A file type without a loader becomes a DataFile over the file's bytes.
        const std::shared_ptr<Asset> asset = load ? load(file) : std::make_shared<DataFile>(file.bytes);
        m_source->LetGo(file);
        asset->SetAssetName(name.stem());
        asset->ResolveNames(*this);
        return asset;
    } catch (const std::exception& error) {
        throw ContentError(fmt::format("{}: {}", file.name, error.what()));
    }
}

std::shared_ptr<Asset> Content::Build(const Node& document, std::string_view path, const Wanted& wanted) {
    Node expanded = m_documents.Expand(document);
    auto asset = Construct(expanded, wanted);
    // A written name wins. Otherwise "ui/menu#title" gives "title", and an asset written in place
    // takes the key it stands under.
    asset->SetAssetName(expanded.Get("name", path.empty() ? document.Key() : std::string{LastPathPart(path)}));
    // The entry stays even if filling fails, so the destructor also releases a partly filled
    // asset.
    m_built.push_back(asset);

    // It can be found before it is filled, so that assets may refer to each other.
    if (!path.empty())
        m_assets.emplace(path, asset);
    try {
        Fill(*asset, std::move(expanded));
    } catch (...) {
        // Takes the path out again, so that the next request builds afresh and does not get a
        // half-filled asset.
        m_assets.erase(std::string{path});
        throw;
    }
    return asset;
}

std::shared_ptr<Asset> Content::Construct(const Node& expanded, const Wanted& wanted) const {
    const Node* className = expanded.Find("class");
    const ClassInfo* info = className ? &m_types->Require(className->Text(), *className) : m_types->Find(*wanted.type);
    if (!info)
        expanded.Fail("'class' is missing");
    auto asset = std::dynamic_pointer_cast<Asset>(info->makeObject ? info->makeObject() : nullptr);
    // Covers both a class that has no makeObject and one whose object is no Asset. The error
    // points at the written class if there is one.
    if (!asset)
        (className ? *className : expanded).Fail(fmt::format("a document cannot make an asset of {}", info->name));
    return asset;
}

void Content::Fill(Asset& asset, Node expanded) {
    expanded.Remove("class");
    if (auto* source = dynamic_cast<Template*>(&asset))
        return source->Compile(expanded, *this);

    const ClassInfo& info = *m_types->Find(typeid(asset));
    // Build has already used the name; it stays only for a class with a field called that.
    if (!info.description->FindField("name"))
        expanded.Remove("name");
    DocumentBinder binder{*this};
    info.description->Compile(expanded, binder)(static_cast<Object*>(&asset), {});
    try {
        // Runs once the asset's own fields are set. In a ring, the assets it refers to may still
        // be waiting for theirs.
        asset.HandleLoaded();
    } catch (const ContentError&) {
        // A ContentError goes on unchanged; other exceptions are reported at the document's node
        // below.
        throw;
    } catch (const std::exception& error) {
        expanded.Fail(error.what());
    }
}

}  // namespace Engine
