#pragma once

#include "engine/render/Material.h"
#include "engine/render/Pattern.h"

#include <filesystem>

namespace Engine {

class BackgroundJob;

/// A material whose `_MainTex` is painted on the device from a recipe, off the main thread, and cached on disk.
/// One that is shown before anybody prepared it starts by itself, and is plain until the picture is there.
class ProceduralMaterial : public Material {
public:
    Pattern pattern;
    bool mipmaps = true;

    ProceduralMaterial();
    ~ProceduralMaterial() override;

    /// How many threads paint one picture; 1 until it is set.
    static void SetProcessorCount(int count);
    /// Until there is one, pictures are only kept in memory.
    static void SetCacheFolder(std::filesystem::path folder);

    /// Whether the picture is there or can be read from the cache.
    bool IsCachedDataAvailable();
    /// Starts to fetch the picture unless that has happened. The texture is the same object before and after.
    std::shared_ptr<Texture> GetGeneratedTexture();
    /// Paints the picture anew, whatever the cache holds.
    void RebuildTextures();
    virtual bool IsProcessing();

    void HandleSeen() override { GetGeneratedTexture(); }
    void HandleLoaded() override;

    ENGINE_CLASS(ProceduralMaterial, Material, pattern, mipmaps)

private:
    void Start(bool useCache);

    std::shared_ptr<Texture> m_texture;
    bool m_ready = false;
    Bitmap m_painted;  ///< The job's until it is done.
    std::unique_ptr<BackgroundJob> m_job;
};

}  // namespace Engine
