#include "engine/render/passes/ScenePass.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/SceneObject.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine {
namespace {

constexpr GLuint FirstInstanceAttribute = 4;
constexpr GLuint InstanceAttributeCount = sizeof(DrawList::Instance) / sizeof(Vec4);

/// Enough for a driver to settle on the form of a shader that it will use in a busy scene.
constexpr std::size_t WarmUpDraws = 8;

/// Metres towards the sun, and away from it, within which things cast and take a shadow.
constexpr float ShadowDepth = 160.f;
constexpr float ShadowBias = 0.02f;

DrawList::Batches Gather(const View& view, bool isForShadow) {
    DrawList list{view, isForShadow};
    for (Renderer* renderer : Service<Stage>().renderers) {
        const int layer = renderer->GetSceneObject().GetLayer();
        if (!view.camera.cullingMask.Contains(layer))
            continue;
        if (const Bounds bounds = renderer->WorldBounds(); view.Sees(layer, bounds))
            renderer->Collect(list, view.DistanceTo(bounds));
    }
    return list.Arrange();
}

Gl::State StateOf(const DrawList::Look& look) {
    const Material& material = *look.material;
    return {.blend = material.blend,
            .cull = material.doubleSided ? Gl::Cull::None
                    : look.mirrored      ? Gl::Cull::Front
                                         : Gl::Cull::Back,
            .depthTest = material.depthTest,
            .depthWrite = material.blend == Gl::Blend::Opaque,
            .decal = material.decal};
}

Lighting LightingOf(const QualityLevel& quality) {
    return quality.shadowDistance > 0.f ? Lighting::PerPixelWithShadow
           : quality.pixelLighting      ? Lighting::PerPixel
                                        : Lighting::PerVertex;
}

}  // namespace

ScenePass::ScenePass(Gl::Device& device, const RenderSettings& settings) : m_device(device), m_settings(settings) {}

void ScenePass::Draw(const Camera& camera, const Gl::Framebuffer& target, const QualityLevel& quality) {
    View view{camera, camera.Aspect()};
    view.detailScale = quality.detailScale;
    const Surroundings surroundings{camera};
    const Environment* environment = surroundings.environment;
    const DrawList::Batches batches = Gather(view, false);
    ViewUniforms uniforms{view, surroundings};

    m_lighting = LightingOf(quality);
    if (environment && environment->pixelLighting)
        m_lighting = std::max(m_lighting, Lighting::PerPixel);
    m_reflection = environment && environment->reflection ? environment->reflection.get() : m_settings.reflection.get();
    m_targetTexture = camera.targetTexture.get();

    if (m_lighting == Lighting::PerPixelWithShadow) {
        m_shadowMap.Require(m_device, quality.shadowMapSize);
        const Light* sun = surroundings.sun;
        if (sun && sun->shadowStrength > 0.f && camera.nearClip < quality.shadowDistance && !batches.opaque.empty()) {
            uniforms.worldToShadow = DrawShadow(view, *sun, quality);
            uniforms.toSun.w = Clamp01(sun->shadowStrength);
        }
        m_shadowMap.BindTexture(Shader::ShadowMapUnit);
    }

    const Gl::Surface surface = target.Select(m_device, camera.viewport);
    Material* sky = camera.clear == Camera::Clear::Sky && !camera.orthographic ? surroundings.sky : nullptr;
    if (camera.clear != Camera::Clear::Depth && !sky)
        Gl::ClearColor(surface, camera.backgroundColor);
    Gl::ClearDepth(surface);

    Upload(uniforms);
    Upload(batches.instances);
    DrawBatches(batches.opaque);
    if (sky) {
        DrawSky(*sky, view);
        Upload(batches.instances);
    }
    DrawBatches(batches.blended);
}

Mat4 ScenePass::DrawShadow(const View& cameraView, const Light& sun, const QualityLevel& quality) {
    const float radius = quality.shadowDistance * 0.6f;
    const Mat4 worldToSun = glm::mat4_cast(glm::conjugate(sun.GetTransform().Rotation()));
    const Vec3 ahead = cameraView.eye + cameraView.rotation * Axis::Forward * (quality.shadowDistance - radius);
    // Moving by whole texels keeps the edges of shadows from crawling as the camera moves.
    const float texel = 2.f * radius / float(quality.shadowMapSize);
    const Vec3 center = glm::round(Vec3{worldToSun * Vec4{ahead, 1.f}} / texel) * texel;

    View view = cameraView;
    view.worldToClip = glm::ortho(center.x - radius, center.x + radius, center.y - radius, center.y + radius,
                                  center.z - ShadowDepth, center.z + ShadowDepth) *
                       worldToSun;
    view.frustum = Frustum{view.worldToClip};
    const DrawList::Batches batches = Gather(view, true);

    ViewUniforms uniforms;
    uniforms.SetWorldToClip(view.worldToClip);
    Upload(uniforms);
    Upload(batches.instances);
    Gl::ClearDepth(m_shadowMap.Select(m_device));
    UseMaterial({.material = m_settings.shadowCaster.get()});
    for (const DrawList::Batch& batch : batches.opaque) {
        // Only the sides that face away from the sun cast. Lit sides then cannot shade themselves, and flat ground
        // costs nothing.
        DrawList::Look inverted = batch.look;
        inverted.mirrored = !inverted.mirrored;
        m_device.SetState(StateOf(inverted));
        DrawBatch(batch);
    }

    const Vec3 offset{0.5f, 0.5f, 0.5f - ShadowBias / (2.f * ShadowDepth)};
    return glm::scale(glm::translate(Mat4{1.f}, offset), Vec3{0.5f}) * uniforms.worldToClip;
}

void ScenePass::DrawSky(Material& sky, const View& view) {
    const Vec2 extent = 2.f * view.camera.HalfExtentAt(1.f, view.aspect);
    sky.HandleSeen();
    const Mat4 rays = glm::scale(glm::translate(glm::mat4_cast(view.rotation), Axis::Forward), Vec3{extent, 1.f});
    DrawQuads(sky, std::array{DrawList::Instance{rays, Colors::White}});
}

void ScenePass::WarmUp(Material& material, const Gl::Framebuffer& target, const QualityLevel& quality) {
    m_lighting = LightingOf(quality);
    m_reflection = m_settings.reflection.get();
    m_targetTexture = nullptr;
    if (m_lighting == Lighting::PerPixelWithShadow) {
        m_shadowMap.Require(m_device, quality.shadowMapSize);
        m_shadowMap.BindTexture(Shader::ShadowMapUnit);
    }
    target.Select(m_device).Clip({}, Vec2{1.f});
    Upload(ViewUniforms{});
    DrawQuads(material, std::vector(WarmUpDraws, DrawList::Instance{Mat4{1.f}, Colors::White}));
}

void ScenePass::DrawQuads(Material& material, std::span<const DrawList::Instance> instances) {
    Mesh& quad = *Service<Stage>().quad;
    const DrawList::Look look{&quad, &quad.Sections().front(), &material};
    Upload(instances);
    UseMaterial(look);
    m_device.SetState(StateOf(look));
    for (std::size_t i = 0; i < instances.size(); ++i)
        DrawBatch({look, i, 1});
}

void ScenePass::DrawBatches(std::span<const DrawList::Batch> batches) {
    const DrawList::Look* last = nullptr;
    for (const DrawList::Batch& batch : batches) {
        if (!last || last->material != batch.look.material || last->picture != batch.look.picture) {
            batch.look.material->HandleSeen();
            UseMaterial(batch.look);
        }
        last = &batch.look;
        m_device.SetState(StateOf(batch.look));
        DrawBatch(batch);
    }
}

void ScenePass::DrawBatch(const DrawList::Batch& batch) {
    glBindVertexArray(m_vertexArray.Id());
    batch.look.mesh->Bind(m_device);
    m_instanceBuffer.Bind(GL_ARRAY_BUFFER);
    for (GLuint i = 0; i < InstanceAttributeCount; ++i) {
        const std::size_t offset = batch.firstInstance * sizeof(DrawList::Instance) + i * sizeof(Vec4);
        glEnableVertexAttribArray(FirstInstanceAttribute + i);
        glVertexAttribDivisor(FirstInstanceAttribute + i, 1);
        glVertexAttribPointer(FirstInstanceAttribute + i, 4, GL_FLOAT, GL_FALSE, sizeof(DrawList::Instance),
                              Gl::BufferOffset(offset));
    }
    const Mesh::Section& section = *batch.look.section;
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(section.indexCount), GL_UNSIGNED_INT,
                            Gl::BufferOffset(section.firstIndex * sizeof(std::uint32_t)), GLsizei(batch.instanceCount));
    m_device.CountDraw(int(section.indexCount / 3 * batch.instanceCount));
}

void ScenePass::Upload(const ViewUniforms& uniforms) {
    m_viewBuffer.Upload(m_device, GL_UNIFORM_BUFFER, std::as_bytes(std::span{&uniforms, 1}), Gl::Buffer::Use::Stream);
    glBindBufferBase(GL_UNIFORM_BUFFER, Shader::ViewBlockBinding, m_viewBuffer.Id());
}

void ScenePass::Upload(std::span<const DrawList::Instance> instances) {
    m_instanceBuffer.Upload(m_device, GL_ARRAY_BUFFER, std::as_bytes(instances), Gl::Buffer::Use::Stream);
}

void ScenePass::UseMaterial(const DrawList::Look& look) {
    const Material& material = *look.material;
    const ShaderGlobals& globals = Service<ShaderGlobals>();
    const Shader::Compiled& compiled = material.shader->Use(m_device, m_lighting);
    int unit = Shader::ShadowMapUnit;
    for (std::size_t i = 0; const Shader::Property& property : material.shader->Properties()) {
        const GLint location = compiled.locations[i++];
        const std::string& name = property.name;
        if (location < 0)
            continue;
        if (property.type == Shader::Property::Type::Float) {
            glUniform1f(location,
                        material.FindFloat(name).value_or(globals.FindFloat(name).value_or(property.fallback.x)));
        } else if (property.type == Shader::Property::Type::Color) {
            const Color fallback = globals.FindColor(name).value_or(Color::FromVec4(property.fallback));
            const Color color = material.FindColor(name).value_or(fallback);
            glUniform4f(location, color.r, color.g, color.b, color.a);
        } else {
            ChooseTexture(property, look).Bind(m_device, ++unit);
            glUniform1i(location, unit);
        }
    }
}

Texture& ScenePass::ChooseTexture(const Shader::Property& property, const DrawList::Look& look) {
    const bool wantsCube = property.type == Shader::Property::Type::CubeMap;
    for (Texture* texture :
         {property.name == "_MainTex" ? look.picture : nullptr, look.material->GetTexture(property.name).get(),
          Service<ShaderGlobals>().GetTexture(property.name).get()})
        if (texture && texture != m_targetTexture && wantsCube == (dynamic_cast<CubeMap*>(texture) != nullptr))
            return *texture;
    return wantsCube ? *m_reflection : m_white;
}

}  // namespace Engine
