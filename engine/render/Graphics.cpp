#include "engine/render/Graphics.h"

#include "engine/content/Content.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/passes/Compositor.h"
#include "engine/runtime/Runtime.h"

#include <GLES3/gl3.h>
#include <SDL_events.h>

namespace Engine {

Graphics::Graphics() {
    // Services end in reverse order, and the context has to outlast what is made in it.
    Service<Window>().OnEvent.AddListener(this, &Graphics::HandleWindowEvent);
    Runtime::Current().On(FramePhase::Draw).AddListener(this, &Graphics::HandleDrawPhase);
}

Graphics::~Graphics() = default;

int Graphics::MemorySize() const {
    if (m_pretendedMemory || !Service<Window>().IsShown())
        return m_pretendedMemory.value_or(0);
    const std::string_view driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    for (const std::string_view software : {"llvmpipe", "softpipe", "SwiftShader", "Software"})
        if (driver.find(software) != std::string_view::npos)
            return 0;
    // OpenGL ES has no way to ask. A desktop GPU that runs it has at least this much to draw on.
    return 2048;
}

void Graphics::AddPainter(Painter& painter) {
    m_newPainters.emplace_back(painter);
}

Compositor& Graphics::Start() {
    if (!m_compositor) {
        if (Window& window = Service<Window>(); !window.IsOpen())
            window.OpenOffscreen();
        m_compositor = std::make_unique<Compositor>(LoadAsset<RenderSettings>(RenderSettings::AssetPath));
    }
    m_compositor->SetQualityLevel(m_qualityLevel);
    for (const Ref<Painter>& painter : std::exchange(m_newPainters, {}))
        if (painter)
            m_compositor->AddPainter(*painter);
    return *m_compositor;
}

void Graphics::DrawFrame() {
    Compositor& compositor = Start();
    compositor.Prepare();
    m_counters = compositor.DrawPrepared();
}

void Graphics::HandleDrawPhase() {
    Window& window = Service<Window>();
    if (m_drawing != Drawing::EveryFrame || window.IsMinimized())
        return;
    Compositor& compositor = Start();
    // Each warm-up costs a frame some time, which a paced frame has to spare and a loading one has not.
    if (window.IsPaced())
        compositor.WarmUpNextMaterial();
    // Behind a loading window frames come faster than the window's pace, and only so many of them are drawn.
    if (!window.IsPictureDue()) {
        ShowWaitingFrame();
        return;
    }
    // The window keeps the last picture, so one that would come out the same is not drawn again. That is the whole
    // cost of a menu or a pause over a still world on a software driver.
    const FrameSignature signature = compositor.Prepare();
    if (std::exchange(m_shown, signature) == signature && !compositor.IsWindowBehind()) {
        ShowWaitingFrame();
        return;
    }
    ++m_framesDrawn;
    if (window.IsShown()) {
        m_counters = compositor.DrawPreparedIntoWindow(window.Size(), [this] { ShowWaitingFrame(); });
        m_frameWaiting = true;
        if (!compositor.OverlapsFrames())
            ShowWaitingFrame();
    } else {
        m_counters = compositor.DrawPrepared();
        // With no window to wait for, frames would queue up and seem to cost nothing.
        glFinish();
    }
}

void Graphics::ShowWaitingFrame() {
    if (std::exchange(m_frameWaiting, false))
        Service<Window>().Present();
}

void Graphics::HandleWindowEvent(const SDL_Event& event) {
    // Shown again, uncovered or resized: what the window held may be gone.
    if (event.type == SDL_WINDOWEVENT)
        m_shown.reset();
}

Bitmap Graphics::Screenshot() {
    m_drawing = std::max(m_drawing, Drawing::OnRequest);
    DrawFrame();
    return m_compositor->Picture().Read().Converted(PixelFormat::Rgb8);
}

void Graphics::Render(Camera& camera) {
    if (m_drawing != Drawing::Never && camera.targetTexture) {
        Start().DrawIntoTexture(camera);
        // The texture may be on show.
        m_shown.reset();
    }
}

std::shared_ptr<Texture> Graphics::Capture(Camera& camera, PixelSize size) {
    const auto target = std::make_shared<RenderTexture>(size);
    const auto previous = std::exchange(camera.targetTexture, target);
    Render(camera);
    camera.targetTexture = previous;
    return std::make_shared<Texture>(m_drawing == Drawing::Never ? Bitmap{target->Size(), PixelFormat::Rgb8}
                                                                 : target->ReadBack().Converted(PixelFormat::Rgb8));
}

}  // namespace Engine
