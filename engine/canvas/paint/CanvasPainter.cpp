/*
 * Turns canvases into batches of quads and draws them with OpenGL ES. Collect walks the canvases
 * and lets their widgets paint into the batcher; Paint then joins the batches in one vertex buffer
 * and draws them in order. Signing and painting share the batcher, and m_signedScreen tells
 * whether it still holds the screen's canvases, so code that refills it must also set or clear
 * that. Prepare must run before painting, as it makes the programs and the vertex array.
 */
#include "engine/canvas/paint/CanvasPainter.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/paint/Brush.h"
#include "engine/content/Content.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace Engine {
namespace {

const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

// The attributes get locations 0 to 5 in the order of the calls, which the shader has to match.
// OpenGL ties each one to the buffer that is bound to GL_ARRAY_BUFFER at that moment and keeps it
// in the bound vertex array, so both must be bound before this runs.
void DescribeVertices() {
    GLuint location = 0;
    const auto attribute = [&location](int count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(location);
        // The fourth argument is true for the byte colors only, which normalizes them: 255 reaches
        // the shader as 1.0.
        glVertexAttribPointer(location++, count, type, type != GL_FLOAT, sizeof(CanvasVertex), BufferOffset(offset));
    };
    attribute(2, GL_FLOAT, offsetof(CanvasVertex, pixel));
    attribute(4, GL_FLOAT, offsetof(CanvasVertex, point));
    attribute(4, GL_FLOAT, offsetof(CanvasVertex, shape));
    attribute(1, GL_FLOAT, offsetof(CanvasVertex, sharpness));
    attribute(4, GL_UNSIGNED_BYTE, offsetof(CanvasVertex, color));
    attribute(4, GL_UNSIGNED_BYTE, offsetof(CanvasVertex, borderColor));
}

// Each quad is four vertices in a row, cut along the diagonal from its first to its third. Two
// quads give 0 1 2 0 2 3, then 4 5 6 4 6 7.
std::vector<std::uint32_t> QuadIndices(std::size_t quads) {
    std::vector<std::uint32_t> indices;
    for (std::uint32_t first = 0; first < quads * 4; first += 4)
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    return indices;
}

/// None for a camera that draws to the screen, which gets every canvas once, after all cameras.
std::vector<Ref<Canvas>> CanvasesInTextureOf(const Camera& camera) {
    auto canvases = Service<Canvases>().InOrder();
    std::erase_if(canvases, [&camera](const Ref<Canvas>& canvas) {
        return !camera.targetTexture || canvas->renderMode != Canvas::RenderMode::ScreenSpaceCamera ||
               canvas->worldCamera != &camera;
    });
    return canvases;
}

}  // namespace

CanvasPainter::CanvasPainter() {
    Service<Graphics>().AddPainter(*this);
}

void CanvasPainter::Prepare(Gl::Device& device) {
    const auto shader = LoadAsset<DataFile>("ui/canvas");
    // Stands in the order of the Pen values, because DrawBatches uses the pen as the index into
    // m_pens. One shader text gives all three programs, and the define picks the variant.
    constexpr std::array names{"SHAPE", "PICTURE", "GLYPH"};
    for (std::size_t i = 0; i < m_pens.size(); ++i) {
        PenProgram& pen = m_pens[i];
        pen.program = {device, shader->AssetName(), fmt::format("#define {}\n{}", names[i], shader->Text())};
        pen.pixelsToClip = pen.program.Uniform("pixelsToClip");
        pen.premultiplied = pen.program.Uniform("premultiplied");
    }
    m_vertexArray = {device, Gl::Kind::VertexArray};
    // The new vertex array has no index buffer bound to it yet. Zero makes the next Upload that
    // has a quad fill and bind one.
    m_indexedQuads = 0;
}

// Only filters the list and leaves the batcher alone, so batches that were signed for the screen
// stay usable.
bool CanvasPainter::PaintsOver(const Camera& camera) {
    return !CanvasesInTextureOf(camera).empty();
}

void CanvasPainter::Sign(const Camera* camera, PixelSize size, FrameSignature& signature) {
    if (camera)
        Collect(CanvasesInTextureOf(*camera), size);
    else
        Collect(Service<Canvases>().InOrder(), size);
    // Collect has just replaced the batches. After a camera they are no longer the screen's, so
    // the mark is cleared.
    m_signedScreen = camera ? std::nullopt : std::optional{size};
    for (const auto& [kind, vertices, pieces] : m_batcher.Batches()) {
        signature.Add(kind.pen);
        signature.Add(kind.clip);
        signature.Add(kind.texture);
        // The same texture object can get new contents, which its pointer alone would not show.
        if (kind.texture)
            signature.Add(kind.texture->Version());
        signature.AddAll(std::span{vertices});
    }
}

void CanvasPainter::PaintOverCamera(Camera& camera, const Gl::Surface& surface) {
    // The next line overwrites the batches that may have been signed for the screen; with the mark
    // left in place, PaintOverScreen would draw this camera's canvases instead.
    m_signedScreen.reset();
    Collect(CanvasesInTextureOf(camera), surface.size);
    Paint(surface);
}

void CanvasPainter::PaintOverScreen(const Gl::Surface& surface) {
    // Walking the canvases once more would lay them out again for nothing.
    if (std::exchange(m_signedScreen, std::nullopt) != surface.size)
        Collect(Service<Canvases>().InOrder(), surface.size);
    Paint(surface);
}

void CanvasPainter::Collect(std::span<const Ref<Canvas>> canvases, PixelSize size) {
    m_batcher.Clear();
    Brush brush{m_batcher};
    const auto paint = [&brush](RectTransform&, std::span<Widget* const> widgets, const Placement& placement) {
        brush.MoveTo(placement);
        for (Widget* widget : widgets)
            widget->Paint(brush);
    };
    for (const Ref<Canvas>& canvas : canvases)
        canvas->Walk(size, Canvas::Purpose::Drawing, paint);
}

// The vertex array is bound before Upload because it records the attribute layout and the index
// buffer. It is unbound at the end so that later buffer bindings elsewhere do not change it.
void CanvasPainter::Paint(const Gl::Surface& surface) {
    if (m_batcher.Batches().empty())
        return;

    glBindVertexArray(m_vertexArray.Id());
    Upload(surface.device);
    DrawBatches(surface);
    glBindVertexArray(0);
}

void CanvasPainter::Upload(Gl::Device& device) {
    // Joins the batches in the order in which DrawBatches walks them; its running index relies on
    // that.
    m_vertices.clear();
    for (const Batcher::Batch& batch : m_batcher.Batches())
        m_vertices.insert(m_vertices.end(), batch.vertices.begin(), batch.vertices.end());
    m_vertexBuffer.Upload(device, GL_ARRAY_BUFFER, std::as_bytes(std::span{m_vertices}), Gl::Buffer::Use::Stream);
    DescribeVertices();

    // The index pattern does not depend on what is drawn, so the buffer is only replaced when it
    // is too short. If 100 quads do not fit, 200 are indexed, and no further upload is needed
    // until a frame has more than 200.
    if (const std::size_t quads = m_vertices.size() / 4; quads > m_indexedQuads) {
        m_indexedQuads = quads * 2;
        const auto indices = QuadIndices(m_indexedQuads);
        m_indexBuffer.Upload(device, GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(std::span{indices}),
                             Gl::Buffer::Use::Static);
    }
}

void CanvasPainter::DrawBatches(const Gl::Surface& surface) {
    const Mat4 pixelsToClip = surface.PixelsToClip();
    surface.Select();
    surface.device.SetState({.blend = Gl::Blend::Premultiplied});
    std::size_t firstIndex = 0;
    for (const auto& [kind, vertices, pieces] : m_batcher.Batches()) {
        const PenProgram& pen = m_pens[static_cast<std::size_t>(kind.pen)];
        pen.program.Use();
        // Uniforms belong to a program, so the matrix is set after Use.
        glUniformMatrix4fv(pen.pixelsToClip, 1, GL_FALSE, &pixelsToClip[0][0]);
        if (kind.texture) {
            kind.texture->Bind(surface.device, 0);
            glUniform1f(pen.premultiplied, kind.texture->IsPremultiplied() ? 1.f : 0.f);
        }
        surface.Clip(kind.clip.Min(), kind.clip.Max());

        // Four vertices make six indices: a first batch of 8 vertices draws 12 indices, or 4
        // triangles. The second batch then starts at index 12, byte 48, where the value is 8, its
        // own first vertex.
        const auto count = static_cast<int>(vertices.size() / 4 * 6);
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, BufferOffset(firstIndex * sizeof(std::uint32_t)));
        surface.device.CountDraw(count / 3);
        firstIndex += count;
    }
    surface.Select();
}

}  // namespace Engine
