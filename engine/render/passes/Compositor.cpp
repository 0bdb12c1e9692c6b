#include "engine/render/passes/Compositor.h"

#include "engine/platform/Memory.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

#include <GLES3/gl3.h>

namespace Engine {
namespace {

/// As `Gl::Framebuffer::Select` makes it.
PixelSize SurfaceSize(const Rect& part, PixelSize target) {
    const PixelSize low{glm::round(part.Min() * Vec2{target})};
    const PixelSize high{glm::round(part.Max() * Vec2{target})};
    return glm::max(high - low, 1);
}

}  // namespace

Compositor::Compositor(std::shared_ptr<RenderSettings> settings)
    : m_settings(std::move(settings)), m_scenePass(m_device, *m_settings) {}

void Compositor::SetQualityLevel(int level) {
    const auto known = std::size_t(Clamp(level, 0, int(m_settings->levels.size()) - 1));
    if (std::exchange(m_level, known) != known)
        m_warmedUp = 0;
}

void Compositor::AddPainter(Painter& painter) {
    painter.Prepare(m_device);
    m_painters.emplace_back(painter);
}

void Compositor::WarmUpNextMaterial() {
    if (m_warmedUp < m_settings->warmUp.size()) {
        m_sceneHolds[m_latest].reset();
        m_scenePass.WarmUp(*m_settings->warmUp[m_warmedUp++], SceneBuffer(), Quality());
    }
}

Gl::Framebuffer& Compositor::SceneBuffer() {
    Gl::Framebuffer& scene = Use(m_scenes[m_latest]);
    scene.Require(m_device, Screen::Resolution(), Quality().samples);
    return scene;
}

QualityLevel Compositor::QualityFor(const Camera& camera) const {
    QualityLevel quality = Quality();
    // These are maps, previews and backgrounds: a shadow of their own is not worth another pass over the scene.
    if (camera.targetTexture)
        quality.shadowDistance = 0.f;
    return quality;
}

FrameSignature Compositor::Prepare() {
    std::erase_if(m_painters, [](const Ref<Painter>& painter) { return !painter; });
    std::vector<Camera*> cameras = Service<Stage>().cameras;
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    m_textureCameras.clear();
    m_screenCameras.clear();
    for (Camera* camera : cameras)
        (camera->targetTexture ? m_textureCameras : m_screenCameras)
            .push_back({camera, m_scenePass.Prepare(*camera, QualityFor(*camera))});

    m_signature = {};
    FrameSignature& signature = m_signature;
    signature.Add(m_level);
    signature.Add(Screen::Size());
    signature.Add(Screen::Resolution());
    for (const Planned& planned : m_textureCameras) {
        SignCamera(planned, planned.camera->targetTexture->Size());
        const auto blur = planned.camera->GetComponent<BlurEffect>();
        signature.Add(blur && blur->IsEnabled());
        if (blur && blur->IsEnabled()) {
            signature.Add(blur->radius);
            signature.Add(blur->tint);
        }
    }
    signature.Add(m_screenCameras.size());
    for (const Planned& planned : m_screenCameras)
        SignCamera(planned, Screen::Size());
    m_world = signature;
    for (const Ref<Painter>& painter : m_painters)
        painter->Sign(nullptr, Screen::Size(), signature);
    return signature;
}

void Compositor::SignCamera(const Planned& planned, PixelSize targetSize) {
    FrameSignature& signature = m_signature;
    ScenePass::Sign(planned.plan, signature);
    const Camera& camera = *planned.camera;
    for (const Ref<Painter>& painter : m_painters)
        if (painter->PaintsOver(camera))
            painter->Sign(&camera, SurfaceSize(camera.viewport, targetSize), signature);
}

void Compositor::CollectGarbage() {
    m_device.CollectGarbage();
    if (m_framesUntilGivingBack > 0 && --m_framesUntilGivingBack == 0)
        GiveBackFreedMemory();
}

Gl::Counters Compositor::DrawPrepared() {
    CollectGarbage();
    m_device.counters = {};
    DrawScreen();
    return Finish();
}

Gl::Counters Compositor::DrawPreparedIntoWindow(PixelSize windowSize, const std::function<void()>& showLast) {
    CollectGarbage();
    m_device.counters = {};
    const bool paintedBetween =
        std::ranges::any_of(m_screenCameras, [this](const Planned& planned) { return IsPaintedOver(*planned.camera); });
    if (m_screenCameras.empty() || paintedBetween || windowSize != Screen::Size()) {
        m_windowBehind = false;
        DrawScreen();
        showLast();
        m_picture.CopyToWindow(windowSize);
    } else {
        showLast();
        DrawWorldIntoWindow(windowSize);
    }
    glFlush();
    return Finish();
}

Gl::Counters Compositor::Finish() {
    LetGoOfIdleBuffers();
    m_textureCameras.clear();
    m_screenCameras.clear();
    return m_device.counters;
}

void Compositor::DrawWorldIntoWindow(PixelSize windowSize) {
    const auto moveAndPaint = [&](const Gl::Framebuffer& scene) {
        const Gl::Surface window = Gl::SelectWindow(m_device, windowSize);
        MoveScene(scene, window);
        for (const Ref<Painter>& painter : m_painters)
            painter->PaintOverScreen(window);
    };
    m_windowBehind = false;
    if (m_sceneHolds[m_latest] == m_world) {
        // A world that changes in every frame is not worth a copy; one that stood still for a frame may stay so.
        if (m_keptWorld != m_world) {
            Use(m_worldPicture).Require(m_device, Screen::Size());
            MoveScene(m_scenes[m_latest], m_worldPicture.Select(m_device));
            m_keptWorld = m_world;
        }
        const Gl::Surface window = Gl::SelectWindow(m_device, windowSize);
        Use(m_worldPicture).CopyToWindow(windowSize);
        for (const Ref<Painter>& painter : m_painters)
            painter->PaintOverScreen(window);
        return;
    }

    for (const Planned& planned : m_textureCameras)
        DrawIntoTexture(planned);
    m_keptWorld.reset();
    if (Quality().overlapFrames && m_sceneHolds[m_latest] && m_scenes[m_latest].Size() == Screen::Resolution()) {
        // The driver draws the interface over the last world while the game hands it this one.
        moveAndPaint(m_scenes[m_latest]);
        glFlush();
        m_latest = 1 - m_latest;
        m_windowBehind = true;
    }
    DrawSceneCameras();
    m_scenes[m_latest].Resolve();
    m_sceneHolds[m_latest] = m_world;
    if (!m_windowBehind)
        moveAndPaint(m_scenes[m_latest]);
}

void Compositor::DrawScreen() {
    Use(m_picture).Require(m_device, Screen::Size());
    if (m_keptWorld == m_world)
        Use(m_worldPicture).CopyTo(m_picture);
    else
        DrawCameras();
    for (const Ref<Painter>& painter : m_painters)
        painter->PaintOverScreen(m_picture.Select(m_device));
}

void Compositor::DrawCameras() {
    ++m_device.frame;
    for (const Planned& planned : m_textureCameras)
        DrawIntoTexture(planned);
    m_keptWorld.reset();
    m_sceneHolds[m_latest].reset();
    const Gl::Framebuffer* target = m_screenCameras.empty() ? &m_picture : &SceneBuffer();
    Gl::ClearColor(target->Select(m_device), Colors::Black);

    bool paintedBetween = false;
    const auto leaveScene = [&] {
        if (std::exchange(target, &m_picture) != &m_picture)
            MoveSceneToPicture();
    };
    for (const auto& [camera, plan] : m_screenCameras) {
        m_scenePass.Draw(plan, *target, Quality());
        if (IsPaintedOver(*camera)) {
            leaveScene();
            PaintOver(*camera, m_picture);
            paintedBetween = true;
        }
    }
    leaveScene();
    if (!m_screenCameras.empty() && !paintedBetween) {
        Use(m_worldPicture).Require(m_device, m_picture.Size());
        m_picture.CopyTo(m_worldPicture);
        m_keptWorld = m_world;
        m_sceneHolds[m_latest] = m_world;
    }
}

void Compositor::DrawSceneCameras() {
    ++m_device.frame;
    Gl::ClearColor(SceneBuffer().Select(m_device), Colors::Black);
    for (const Planned& planned : m_screenCameras)
        m_scenePass.Draw(planned.plan, m_scenes[m_latest], Quality());
}

void Compositor::MoveSceneToPicture() {
    m_scenes[m_latest].Resolve();
    MoveScene(m_scenes[m_latest], m_picture.Select(m_device));
}

void Compositor::MoveScene(const Gl::Framebuffer& scene, const Gl::Surface& surface) {
    if (Quality().smoothEdges)
        Filter(*m_settings->smoothEdges, scene, surface, {1.f / Vec2{scene.Size()}, 0.f, 0.f});
    else
        Filter(*m_settings->copy, scene, surface, Vec4{1.f});
}

void Compositor::DrawIntoTexture(Camera& camera) {
    // The texture may be on show in the scene.
    m_keptWorld.reset();
    m_sceneHolds = {};
    DrawIntoTexture({&camera, m_scenePass.Prepare(camera, QualityFor(camera))});
}

void Compositor::DrawIntoTexture(const Planned& planned) {
    Camera& camera = *planned.camera;
    const Gl::Framebuffer& target = camera.targetTexture->GetFramebuffer(m_device);
    m_scenePass.Draw(planned.plan, target, QualityFor(camera));
    PaintOver(camera, target);
    target.Resolve();
    if (const auto blur = camera.GetComponent<BlurEffect>(); blur && blur->IsEnabled())
        Blur(*blur, target);
}

bool Compositor::IsPaintedOver(const Camera& camera) const {
    return std::ranges::any_of(m_painters, [&](const Ref<Painter>& painter) { return painter->PaintsOver(camera); });
}

void Compositor::PaintOver(Camera& camera, const Gl::Framebuffer& target) {
    for (const Ref<Painter>& painter : m_painters)
        if (painter && painter->PaintsOver(camera))
            painter->PaintOverCamera(camera, target.Select(m_device, camera.viewport));
}

void Compositor::Blur(const BlurEffect& effect, const Gl::Framebuffer& target) {
    // The kernel reaches four texels, so the picture is shrunk until that is the wanted radius.
    const float scale = std::min(4.f / (std::max(effect.radius, 1e-4f) * float(target.Size().y)), 1.f);
    const PixelSize size = glm::max(PixelSize{Vec2{target.Size()} * scale}, 1);
    auto& [across, down] = m_blurBuffers;
    Use(across).Require(m_device, size);
    Use(down).Require(m_device, size);
    for (const Gl::Framebuffer* source : {&target, &std::as_const(down)}) {
        Filter(*m_settings->blur, *source, across, {1.f / float(size.x), 0.f, 0.f, 0.f});
        Filter(*m_settings->blur, across, down, {0.f, 1.f / float(size.y), 0.f, 0.f});
    }
    Filter(*m_settings->copy, down, target, effect.tint.Rgba());
    target.Resolve();
}

Gl::Framebuffer& Compositor::Use(Gl::Framebuffer& buffer) {
    m_lastUsed[&buffer] = m_frame;
    return buffer;
}

void Compositor::LetGoOfIdleBuffers() {
    ++m_frame;
    // The driver frees their memory once it has finished the frames that read them.
    const bool pictures = Texture::LetGoOfIdle(m_device, IdlePictureFrames);
    const bool programs = Shader::LetGoOfIdleLighting(m_device, IdleFrames);
    if (pictures || programs)
        m_framesUntilGivingBack = 3;
    for (auto& [buffer, used] : m_lastUsed) {
        if (!*buffer || m_frame - used <= IdleFrames)
            continue;
        Gl::Framebuffer& held = *buffer;
        held = {};
        // Whatever it held is gone with it.
        if (&held == &m_worldPicture)
            m_keptWorld.reset();
        for (std::size_t i = 0; i < m_scenes.size(); ++i)
            if (&held == &m_scenes[i])
                m_sceneHolds[i].reset();
    }
}

void Compositor::Filter(Shader& shader, const Gl::Framebuffer& from, const Gl::Framebuffer& to, const Vec4& setting) {
    Filter(shader, from, to.Select(m_device), setting);
}

void Compositor::Filter(Shader& shader, const Gl::Framebuffer& from, const Gl::Surface& to, const Vec4& setting) {
    to.Select();
    m_device.SetState({});
    const Gl::Program& program = shader.Use(m_device, Lighting::PerVertex).program;
    glUniform4fv(program.Uniform("setting"), 1, &setting.x);
    glUniform1f(program.Uniform("intoWindow"), to.bottomRowFirst ? 1.f : 0.f);
    from.BindTexture(0);
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    m_device.CountDraw(1);
}

}  // namespace Engine
