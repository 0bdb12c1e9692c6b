#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/FrameSignature.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/passes/ViewUniforms.h"

namespace Engine {

/// Draws what one camera sees: the sun's shadow if any, then opaque things, the sky, and blended things.
class ScenePass {
public:
    /// What one camera is to draw in this frame, gathered before anything is drawn.
    struct Plan {
        Plan(const Camera& camera, const QualityLevel& quality);

        struct Shadow {
            DrawList::Batches batches;
            ViewUniforms uniforms;
        };

        View view;
        Surroundings surroundings;
        DrawList::Batches batches;
        ViewUniforms uniforms;
        std::optional<Shadow> shadow;
        Material* sky = nullptr;  ///< When the camera clears to it.
        Lighting lighting = Lighting::PerVertex;
        CubeMap* reflection = nullptr;
    };

    ScenePass(Gl::Device& device, const RenderSettings& settings);

    Plan Prepare(const Camera& camera, const QualityLevel& quality) const;
    /// Adds all that the plan's picture depends on.
    static void Sign(const Plan& plan, FrameSignature& signature);
    void Draw(const Plan& plan, const Gl::Framebuffer& target, const QualityLevel& quality);

    /// Draws nothing with the material, in every way in which that quality level may use it.
    void WarmUp(Material& material, const Gl::Framebuffer& target, const QualityLevel& quality);

private:
    /// Sets the matrix from the world into the shadow map in the view's uniforms.
    static Plan::Shadow PlanShadow(const View& cameraView, const Light& sun, const QualityLevel& quality,
                                   ViewUniforms& uniforms);
    void DrawShadow(const Plan::Shadow& shadow);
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
