#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/passes/ViewUniforms.h"

namespace Engine {

/// Draws what one camera sees: the sun's shadow if any, then opaque things, the sky, and blended things.
class ScenePass {
public:
    ScenePass(Gl::Device& device, const RenderSettings& settings);

    void Draw(const Camera& camera, const Gl::Framebuffer& target, const QualityLevel& quality);

    /// Draws nothing with the material, in every way in which that quality level may use it.
    void WarmUp(Material& material, const Gl::Framebuffer& target, const QualityLevel& quality);

private:
    /// Returns the matrix from the world into the shadow map.
    Mat4 DrawShadow(const View& cameraView, const Light& sun, const QualityLevel& quality);
    void DrawSky(Material& sky, const View& view);
    void DrawQuads(Material& material, std::span<const DrawList::Instance> instances);
    void DrawBatches(std::span<const DrawList::Batch> batches);
    void DrawBatch(const DrawList::Batch& batch);

    void Upload(const ViewUniforms& uniforms);
    void Upload(std::span<const DrawList::Instance> instances);
    void UseMaterial(const DrawList::Look& look);
    Texture& ChooseTexture(const Shader::Property& property, const DrawList::Look& look);

    Gl::Device& m_device;
    const RenderSettings& m_settings;
    Texture m_white{Bitmap{{1, 1}, PixelFormat::Rgba8, Colors::White}};
    /// One for all meshes. Mesa compiles a vertex shader again for an array that has begun to change often, which with
    /// one for each mesh would happen in the middle of a drive.
    Gl::Handle m_vertexArray{m_device, Gl::Kind::VertexArray};
    Gl::Buffer m_viewBuffer, m_instanceBuffer;
    Gl::ShadowMap m_shadowMap;

    // Of the view that is being drawn.
    Lighting m_lighting = Lighting::PerVertex;
    CubeMap* m_reflection = nullptr;
    const Texture* m_targetTexture = nullptr;
};

}  // namespace Engine
