/*
 * Tells the type registry which render classes exist and which function turns a file of a given
 * extension into an asset. Textures, models and shaders are missing from the class lists because
 * they are made from files.
 */
#include "engine/render/Register.h"

#include "engine/content/TypeRegistry.h"
#include "engine/render/BasicMesh.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProceduralMaterial.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/StripRenderer.h"

namespace Engine {
namespace {

// Serves asset types whose constructor takes the file's bytes alone.
template <class T>
std::shared_ptr<Asset> LoadFile(const ContentSource::File& file) {
    return std::make_shared<T>(file.bytes);
}

// Separate from LoadFile because a texture takes the whole file entry and its sampling.
std::shared_ptr<Asset> LoadPicture(const ContentSource::File& file) {
    return std::make_shared<Texture>(file, Sampling{.mipmaps = true});
}

}  // namespace

void RegisterRenderClasses(TypeRegistry& types) {
    types.Add<RenderTexture, Sprite, CubeMap, Material, ProceduralMaterial, BasicMesh, RenderSettings>();
    types.Add<Camera, BlurEffect, Light, Environment, Clouds>();
    types.Add<MeshRenderer, SpriteRenderer, StripRenderer, ParticleSystem, LensFlare>();

    types.AddFileType(".png", LoadPicture);
    types.AddFileType(".jpg", LoadPicture);
    types.AddFileType(".glb", LoadFile<Model>);
    types.AddFileType(".glsl", LoadFile<Shader>);
}

}  // namespace Engine
