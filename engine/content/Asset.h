#pragma once

#include "engine/platform/Bytes.h"
#include "engine/runtime/Object.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Engine {

class Content;

/// A piece of content that is loaded once and shared: a configuration, a template, a model, a sound. It stays loaded
/// for the whole run, changes included. It may be loaded on a worker thread and by the bake, so loading must touch
/// neither scene objects nor services nor devices.
class Asset : public Object {
public:
    /// The last part of its path, unless its document names it otherwise.
    const std::string& AssetName() const { return m_assetName; }
    void SetAssetName(std::string name) { m_assetName = std::move(name); }

    /// Its document has filled the fields. What this throws fails the bake, with the document's file and line.
    /// An asset that refers back to this one may not be filled yet.
    virtual void HandleLoaded() {}

    /// It was made from a file, and may now load the other assets that the file names.
    virtual void ResolveNames(Content& content) {}

    /// What the path "this/asset#name" stands for: a mesh of a model, a sprite of an atlas. Null if there is none.
    virtual std::shared_ptr<Asset> FindPart(std::string_view name) { return nullptr; }

private:
    std::string m_assetName;
};

/// A file of the pack that has no asset class of its own, as it is.
class DataFile : public Asset {
public:
    explicit DataFile(std::span<const std::uint8_t> bytes) : m_bytes(bytes.begin(), bytes.end()) {}

    std::span<const std::uint8_t> Data() const { return m_bytes; }
    std::string_view Text() const { return AsText(m_bytes); }

private:
    Bytes m_bytes;
};

}  // namespace Engine
