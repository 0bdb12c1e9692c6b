#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/FrameSignature.h"
#include "engine/render/gl/Gl.h"
#include "engine/runtime/Ref.h"

union SDL_Event;

namespace Engine {

class Camera;
class Compositor;
class Texture;

/// Draws in its own way on top of the scene: the canvas. It may leave any program, vertex array and texture bound,
/// and changes the fixed-function state only through the surface's device.
class Painter : public Tracked {
public:
    virtual ~Painter() = default;

    /// Before its first painting in each GL context: the time to compile.
    virtual void Prepare(Gl::Device& device) {}

    virtual bool PaintsOver(const Camera& camera) { return false; }
    /// Adds all that its painting over the camera, or over the screen when there is none, depends on. `size` is the
    /// surface's, in pixels.
    virtual void Sign(const Camera* camera, PixelSize size, FrameSignature& signature) {}
    /// After the camera has drawn. The surface is its viewport, on the screen or in its texture.
    virtual void PaintOverCamera(Camera& camera, const Gl::Surface& surface) {}
    /// After all cameras.
    virtual void PaintOverScreen(const Gl::Surface& surface) {}
};

/// Decides when pictures are drawn, and draws them; reached as `Service<Graphics>()`. No GL context is made until the
/// first one is.
class Graphics : public Tracked {
public:
    enum class Drawing {
        Never,       ///< Cameras' textures stay empty. Only `Screenshot` draws, and changes this to `OnRequest`.
        OnRequest,   ///< `Camera::Render` draws too.
        EveryFrame,  ///< So does each frame, into the window if it is open.
    };

    static constexpr bool DrawsOnThreadOfItsOwn = false;

    Graphics();
    ~Graphics();

    void SetDrawing(Drawing drawing) { m_drawing = drawing; }

    /// An index into the render settings' levels; one beyond them means the nearest.
    int GetQualityLevel() const { return m_qualityLevel; }
    void SetQualityLevel(int level) { m_qualityLevel = level; }

    /// Megabytes; 0 for a software driver, and with no window on a display.
    int MemorySize() const;
    void PretendMemorySize(int megabytes) { m_pretendedMemory = megabytes; }

    /// It paints until it is destroyed.
    void AddPainter(Painter& painter);

    /// Draws the frame as things stand, and reads it back as RGB.
    Bitmap Screenshot();

    void Render(Camera& camera);
    /// What the camera sees, as an RGB texture of that size. Black in a game that draws no pictures.
    std::shared_ptr<Texture> Capture(Camera& camera, PixelSize size);

    /// Of the frame that was last drawn, with its render textures and its interface. Over a world that is kept from
    /// the frame before, only the interface.
    Gl::Counters LastFrameCounters() const { return m_counters; }
    /// How many frames have been drawn for the window. One that would look as the last is not.
    std::uint64_t FramesDrawn() const { return m_framesDrawn; }

private:
    Compositor& Start();
    void DrawFrame();
    void HandleDrawPhase();
    /// Presents what was drawn into the window last, unless that is on show.
    void ShowWaitingFrame();
    void HandleWindowEvent(const SDL_Event& event);

    Drawing m_drawing = Drawing::Never;
    int m_qualityLevel = 0;
    std::optional<int> m_pretendedMemory;
    std::vector<Ref<Painter>> m_newPainters;
    std::unique_ptr<Compositor> m_compositor;
    Gl::Counters m_counters;
    /// What the window shows, unless the system has spoiled it since.
    std::optional<FrameSignature> m_shown;
    std::uint64_t m_framesDrawn = 0;
    bool m_frameWaiting = false;
};

}  // namespace Engine
