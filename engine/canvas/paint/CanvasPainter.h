#pragma once

#include "engine/canvas/paint/Batcher.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/Gl.h"

#include <array>

namespace Engine {

class Canvas;

/// Draws the canvases over the scene, from one stream of vertices.
class CanvasPainter : public Painter {
public:
    CanvasPainter();

    void Prepare(Gl::Device& device) override;
    bool PaintsOver(const Camera& camera) override;
    void Sign(const Camera* camera, PixelSize size, FrameSignature& signature) override;
    void PaintOverCamera(Camera& camera, const Gl::Surface& surface) override;
    void PaintOverScreen(const Gl::Surface& surface) override;

private:
    struct PenProgram {
        Gl::Program program;
        int pixelsToClip = -1;
        int premultiplied = -1;
    };

    void Collect(std::span<const Ref<Canvas>> canvases, PixelSize size);
    void Paint(const Gl::Surface& surface);
    void Upload(Gl::Device& device);
    void DrawBatches(const Gl::Surface& surface);

    Batcher m_batcher;
    /// The batcher holds the screen's canvases at this size, as signed, until they are painted.
    std::optional<PixelSize> m_signedScreen;
    std::vector<CanvasVertex> m_vertices;
    std::size_t m_indexedQuads = 0;
    std::array<PenProgram, 3> m_pens;
    Gl::Handle m_vertexArray;
    Gl::Buffer m_vertexBuffer, m_indexBuffer;
};

}  // namespace Engine
