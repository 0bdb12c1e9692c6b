/*
 * Turns one camera's view into draw calls, in stages. Prepare gathers the renderers in sight into
 * batches, chooses lighting, reflection and sky, and plans the shadow; Sign reduces that plan to a
 * signature, so that a caller can tell whether the picture would change; Draw carries the plan out
 * on a target. Lighting, reflection and target texture are held in members that UseMaterial and
 * ChooseTexture read, so Draw and WarmUp set them before using a material. Shadow, sky and batches
 * share one instance buffer, so each must upload its own instances before drawing.
 */
#include "engine/render/passes/ScenePass.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/SceneObject.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine {
namespace {

constexpr GLuint FirstInstanceAttribute = 4;
// Derived from the struct's size, so Instance has to stay made of whole Vec4s: the division drops
// a remainder, and the last few bytes would not reach the shader.
constexpr GLuint InstanceAttributeCount = sizeof(DrawList::Instance) / sizeof(Vec4);

/// Enough for a driver to settle on the form of a shader that it will use in a busy scene.
constexpr std::size_t WarmUpDraws = 8;

/// Metres towards the sun, and away from it, within which things cast and take a shadow.
constexpr float ShadowDepth = 160.f;
// In metres as well. PlanShadow divides it by the depth range of 320, so 0.02 becomes 0.0000625 of
// the map's depth.
constexpr float ShadowBias = 0.02f;

// For a shadow, the view has the sun's matrix and frustum but still the camera's eye and culling
// mask. Things outside the picture can thus cast into it, while layers hidden from the camera cast
// nothing.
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

// Mirroring turns the winding of triangles round, so the front faces are culled instead of the
// back ones; a double-sided material overrides both. Blended surfaces write no depth, so they do
// not hide what is drawn after them.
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

// A shadow distance above zero implies lighting per pixel, whatever `pixelLighting` says.
Lighting LightingOf(const QualityLevel& quality) {
    return quality.shadowDistance > 0.f ? Lighting::PerPixelWithShadow
           : quality.pixelLighting      ? Lighting::PerPixel
                                        : Lighting::PerVertex;
}

}  // namespace

ScenePass::Plan::Plan(const Camera& camera, const QualityLevel& quality)
    : view(camera, camera.Aspect()), surroundings(camera) {
    // Has to be set before Prepare gathers, as the renderers collect into a list made from this
    // view.
    view.detailScale = quality.detailScale;
}

ScenePass::ScenePass(Gl::Device& device, const RenderSettings& settings) : m_device(device), m_settings(settings) {}

// Draws nothing yet. The plan keeps plain pointers to materials and the reflection, so these must
// outlive its drawing.
ScenePass::Plan ScenePass::Prepare(const Camera& camera, const QualityLevel& quality) const {
    Plan plan{camera, quality};
    const Environment* environment = plan.surroundings.environment;
    plan.batches = Gather(plan.view, false);
    plan.uniforms = ViewUniforms{plan.view, plan.surroundings};
    plan.lighting = LightingOf(quality);
    // Relies on the order of the Lighting enumerators: PerVertex is raised to PerPixel, while
    // PerPixelWithShadow stays as it is.
    if (environment && environment->pixelLighting)
        plan.lighting = std::max(plan.lighting, Lighting::PerPixel);
    plan.reflection =
        environment && environment->reflection ? environment->reflection.get() : m_settings.reflection.get();
    // If a camera asks for a sky but gets none here, Draw fills the background with its colour
    // instead.
    if (camera.clear == Camera::Clear::Sky && !camera.orthographic)
        plan.sky = plan.surroundings.sky;

    const Light* sun = plan.surroundings.sun;
    // A shadow is planned only if it could be seen: with a near plane at 100 and a shadow distance
    // of 80, everything in view lies beyond it. The lighting stays PerPixelWithShadow even so, and
    // Draw still binds a shadow map.
    if (plan.lighting == Lighting::PerPixelWithShadow && sun && sun->shadowStrength > 0.f &&
        camera.nearClip < quality.shadowDistance && !plan.batches.opaque.empty()) {
        plan.shadow = PlanShadow(plan.view, *sun, quality, plan.uniforms);
        plan.uniforms.toSun.w = Clamp01(sun->shadowStrength);
    }

    // A material may make its textures when it is about to be seen, which is before they are signed.
    const Material* last = nullptr;
    // Calls HandleSeen once for each run of batches with the same material, so a material that
    // comes up in several runs is told several times.
    for (const auto* batches : {&plan.batches.opaque, &plan.batches.blended})
        for (const DrawList::Batch& batch : *batches)
            if (std::exchange(last, batch.look.material) != batch.look.material)
                batch.look.material->HandleSeen();
    if (plan.sky)
        plan.sky->HandleSeen();
    return plan;
}

namespace {

// The address alone would miss new contents in the same texture, hence the version. A null texture
// is signed as a null pointer.
void SignTexture(const Texture* texture, FrameSignature& signature) {
    signature.Add(texture);
    if (texture)
        signature.Add(texture->Version());
}

// Names go in with the values, so that moving the same value from one property to another counts
// as a change.
void SignValues(const ShaderValues& values, FrameSignature& signature) {
    for (const auto& [name, value] : values.floats) {
        signature.Add(name);
        signature.Add(value);
    }
    for (const auto& [name, value] : values.colors) {
        signature.Add(name);
        signature.Add(value);
    }
    for (const auto& [name, value] : values.textures) {
        signature.Add(name);
        SignTexture(value.get(), signature);
    }
}

// Everything StateOf reads from a material has to be signed here too, or changing it would leave
// the signature as it was.
void SignMaterial(const Material& material, FrameSignature& signature) {
    signature.Add(&material);
    signature.Add(material.shader.get());
    signature.Add(material.blend);
    signature.Add(material.doubleSided);
    signature.Add(material.depthTest);
    signature.Add(material.decal);
    SignValues(material, signature);
}

// `readsTime` is only ever raised, so one flag can gather the answer over several calls; the
// caller starts it at false.
void SignBatches(const DrawList::Batches& batches, FrameSignature& signature, bool& readsTime) {
    signature.AddAll(std::span{batches.instances});
    const Material* last = nullptr;
    for (const auto* list : {&batches.opaque, &batches.blended}) {
        // The size marks where one list ends, so a batch that moves from opaque to blended changes
        // the signature.
        signature.Add(list->size());
        for (const DrawList::Batch& batch : *list) {
            const DrawList::Look& look = batch.look;
            signature.Add(look.mesh);
            signature.Add(look.mesh->Version());
            signature.Add(look.section);
            SignTexture(look.picture, signature);
            signature.Add(look.mirrored);
            signature.Add(batch.firstInstance);
            signature.Add(batch.instanceCount);
            if (std::exchange(last, look.material) != look.material) {
                SignMaterial(*look.material, signature);
                readsTime = readsTime || look.material->shader->ReadsTime();
            }
        }
    }
}

}  // namespace

// Has to cover whatever Draw takes from the plan, the camera and the globals. Anything new that
// affects the picture must be added here.
void ScenePass::Sign(const Plan& plan, FrameSignature& signature) {
    const Camera& camera = plan.view.camera;
    signature.Add(&camera);
    signature.Add(camera.clear);
    signature.Add(camera.backgroundColor);
    signature.Add(camera.viewport);
    signature.Add(camera.targetTexture.get());
    signature.Add(plan.lighting);
    SignTexture(plan.reflection, signature);
    // Where a material leaves a property unset.
    SignValues(Service<ShaderGlobals>(), signature);

    bool readsTime = false;
    SignBatches(plan.batches, signature, readsTime);
    if (plan.shadow) {
        SignBatches(plan.shadow->batches, signature, readsTime);
        signature.Add(plan.shadow->uniforms);
    }
    if (plan.sky) {
        SignMaterial(*plan.sky, signature);
        readsTime = readsTime || plan.sky->shader->ReadsTime();
    }
    // Clears the time in a copy, as the plan's own uniforms are still to be drawn with. Left in,
    // it would make each frame's signature differ even when no shader reads it.
    ViewUniforms uniforms = plan.uniforms;
    if (!readsTime)
        uniforms.eye.w = 0.f;
    signature.Add(uniforms);
}

void ScenePass::Draw(const Plan& plan, const Gl::Framebuffer& target, const QualityLevel& quality) {
    const Camera& camera = plan.view.camera;
    m_lighting = plan.lighting;
    m_reflection = plan.reflection;
    m_targetTexture = camera.targetTexture.get();

    // The map is made and bound even if no shadow was planned, since the programs for this
    // lighting have a sampler for it. This comes before the target is selected, because DrawShadow
    // selects the map to draw into.
    if (m_lighting == Lighting::PerPixelWithShadow) {
        m_shadowMap.Require(m_device, quality.shadowMapSize);
        if (plan.shadow)
            DrawShadow(*plan.shadow);
        m_shadowMap.BindTexture(Shader::ShadowMapUnit);
    }

    const Gl::Surface surface = target.Select(m_device, camera.viewport);
    // A camera that clears only depth keeps the colours already there, and a sky is drawn later,
    // so neither needs the fill.
    if (camera.clear != Camera::Clear::Depth && !plan.sky)
        Gl::ClearColor(surface, camera.backgroundColor);
    Gl::ClearDepth(surface);

    Upload(plan.uniforms);
    Upload(plan.batches.instances);
    DrawBatches(plan.batches.opaque);
    // Between the two lists, so that blended surfaces mix with the sky behind them.
    if (plan.sky) {
        DrawSky(*plan.sky, plan.view);
        // DrawSky has put its single quad into the shared instance buffer, and the blended batches
        // index the plan's instances.
        Upload(plan.batches.instances);
    }
    DrawBatches(plan.batches.blended);
}

// Fits a square box around the ground ahead of the camera. At a shadow distance of 100 the radius
// is 60 and the centre lies 40 ahead, so the map reaches from 20 behind the eye to 100 in front.
// Also writes `worldToShadow` into the camera's uniforms.
ScenePass::Plan::Shadow ScenePass::PlanShadow(const View& cameraView, const Light& sun, const QualityLevel& quality,
                                              ViewUniforms& uniforms) {
    const float radius = quality.shadowDistance * 0.6f;
    // Rotation only, the conjugate being the inverse of a unit quaternion. Without the sun's
    // position, the texel grid below stays fixed to the world.
    const Mat4 worldToSun = glm::mat4_cast(glm::conjugate(sun.GetTransform().Rotation()));
    const Vec3 ahead = cameraView.eye + cameraView.rotation * Axis::Forward * (quality.shadowDistance - radius);
    // Moving by whole texels keeps the edges of shadows from crawling as the camera moves.
    const float texel = 2.f * radius / float(quality.shadowMapSize);
    // With a radius of 60 and a map of 2000 texels, a texel is 0.06: a coordinate of 10.10 is
    // 168.33 texels, rounded to 168, which gives 10.08.
    const Vec3 center = glm::round(Vec3{worldToSun * Vec4{ahead, 1.f}} / texel) * texel;

    View view = cameraView;
    view.worldToClip = glm::ortho(center.x - radius, center.x + radius, center.y - radius, center.y + radius,
                                  center.z - ShadowDepth, center.z + ShadowDepth) *
                       worldToSun;
    view.frustum = Frustum{view.worldToClip};
    Plan::Shadow shadow{.batches = Gather(view, true)};
    shadow.uniforms.SetWorldToClip(view.worldToClip);

    // Takes clip space, -1 to 1, to the 0 to 1 of texture coordinates and depth: halved first,
    // then shifted by a half. The bias comes off the depth alone.
    const Vec3 offset{0.5f, 0.5f, 0.5f - ShadowBias / (2.f * ShadowDepth)};
    uniforms.worldToShadow = glm::scale(glm::translate(Mat4{1.f}, offset), Vec3{0.5f}) * shadow.uniforms.worldToClip;
    return shadow;
}

void ScenePass::DrawShadow(const Plan::Shadow& shadow) {
    Upload(shadow.uniforms);
    Upload(shadow.batches.instances);
    Gl::ClearDepth(m_shadowMap.Select(m_device));
    // One material serves all casters, so it is set once. The look needs no mesh, as UseMaterial
    // reads only the material and the picture.
    UseMaterial({.material = m_settings.shadowCaster.get()});
    for (const DrawList::Batch& batch : shadow.batches.opaque) {
        // Only the sides that face away from the sun cast. Lit sides then cannot shade themselves, and flat ground
        // costs nothing.
        DrawList::Look inverted = batch.look;
        // The state still comes from the batch's own material, so a double-sided one casts with
        // both sides regardless of this flip.
        inverted.mirrored = !inverted.mirrored;
        m_device.SetState(StateOf(inverted));
        DrawBatch(batch);
    }
}

// Stretches a quad across the view at distance 1: half extents of 1.6 by 0.9 make it 3.2 by 1.8.
// The eye's position is left out, so its corners are directions from the eye, not places in the
// world.
void ScenePass::DrawSky(Material& sky, const View& view) {
    const Vec2 extent = 2.f * view.camera.HalfExtentAt(1.f, view.aspect);
    const Mat4 rays = glm::scale(glm::translate(glm::mat4_cast(view.rotation), Axis::Forward), Vec3{extent, 1.f});
    DrawQuads(sky, std::array{DrawList::Instance{rays, Colors::White}});
}

// Uses the lighting the quality level gives by itself, so that the program warmed up is the one
// scenes at that level use. An environment that raises the lighting in Prepare is not taken into
// account.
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
    // One call per instance rather than one for all, so WarmUp's eight instances become eight
    // draws.
    for (std::size_t i = 0; i < instances.size(); ++i)
        DrawBatch({look, i, 1});
}

// Sets a material again only when it or the picture differs from the batch before. `last` starts
// empty for each list, because the sky or the shadow may have left another program in use. The
// state is set for each batch, as mirroring can differ within one material.
void ScenePass::DrawBatches(std::span<const DrawList::Batch> batches) {
    const DrawList::Look* last = nullptr;
    for (const DrawList::Batch& batch : batches) {
        if (!last || last->material != batch.look.material || last->picture != batch.look.picture)
            UseMaterial(batch.look);
        last = &batch.look;
        m_device.SetState(StateOf(batch.look));
        DrawBatch(batch);
    }
}

// OpenGL ES 3.0 has no base instance for a draw, so the attributes are pointed at the batch's
// first instance each time. If an instance took 80 bytes, attribute 1 of a batch starting at
// instance 3 would begin at 3 * 80 + 16 = 256.
void ScenePass::DrawBatch(const DrawList::Batch& batch) {
    glBindVertexArray(m_vertexArray.Id());
    batch.look.mesh->Bind(m_device);
    // Must come after the mesh is bound and right before the pointers are set:
    // glVertexAttribPointer records whichever buffer is bound to GL_ARRAY_BUFFER at that moment.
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

// Replaces what the buffer held. A batch's `firstInstance` counts from the start of the latest
// upload, so batches must be drawn while their own instances are in it.
void ScenePass::Upload(std::span<const DrawList::Instance> instances) {
    m_instanceBuffer.Upload(m_device, GL_ARRAY_BUFFER, std::as_bytes(instances), Gl::Buffer::Use::Stream);
}

// Looks for each value in the material, then in the globals, then in the property's fallback.
// Needs `m_lighting` set, which picks the compiled variant.
void ScenePass::UseMaterial(const DrawList::Look& look) {
    const Material& material = *look.material;
    const ShaderGlobals& globals = Service<ShaderGlobals>();
    const Shader::Compiled& compiled = material.shader->Use(m_device, m_lighting);
    // Raised before each use, so the textures take the units after the shadow map's and leave it
    // bound.
    int unit = Shader::ShadowMapUnit;
    for (std::size_t i = 0; const Shader::Property& property : material.shader->Properties()) {
        // `locations` runs parallel to the shader's properties, so the index must advance even for
        // those skipped below. A negative location means the program has no such active uniform.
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

// Takes the first candidate that fits: the look's picture for `_MainTex`, then the material's
// texture, then the global one. The texture being drawn into is passed over, since OpenGL leaves
// reading from the current target undefined, and so is one of the wrong kind for the sampler. A
// cube map falls back on `m_reflection`, which must therefore not be null then.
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
