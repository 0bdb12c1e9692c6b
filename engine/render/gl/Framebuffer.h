#pragma once

#include "engine/math/Bounds.h"
#include "engine/render/Bitmap.h"
#include "engine/render/gl/Gl.h"

namespace Engine::Gl {

/// A colour texture with a depth buffer, to draw into. With several samples per pixel the drawing goes to a buffer of
/// its own, and `Resolve` averages that into the texture.
class Framebuffer {
public:
    Framebuffer() = default;
    /// Starts out transparent black.
    Framebuffer(Device& device, PixelSize size, int samples = 1);

    /// Makes the buffer anew unless it is that already.
    void Require(Device& device, PixelSize size, int samples = 1);

    /// Directs drawing here, to a part that is given as shares of the size from the bottom left.
    Surface Select(Device& device, const Rect& part = {0.f, 0.f, 1.f, 1.f}) const;
    void Resolve() const;

    void BindTexture(int unit) const;
    Bitmap Read() const;
    /// Copies the texture over another's of the same size.
    void CopyTo(const Framebuffer& other) const;
    /// Copies the texture over the window, the right way up.
    void CopyToWindow(PixelSize windowSize) const;

    PixelSize Size() const { return m_size; }
    explicit operator bool() const { return bool(m_texture); }

private:
    PixelSize m_size;
    int m_samples = 1;
    Handle m_texture, m_depth, m_framebuffer;
    Handle m_sampledColor, m_sampledFramebuffer;
};

/// Depth as the sun sees it, for comparing against.
class ShadowMap {
public:
    void Require(Device& device, int side);
    Surface Select(Device& device) const;
    void BindTexture(int unit) const;

private:
    int m_side = 0;
    Handle m_texture, m_framebuffer;
};

/// Directs drawing straight into the window.
Surface SelectWindow(Device& device, PixelSize windowSize);

/// Clears what the surface covers.
void ClearColor(const Surface& surface, Color color);
void ClearDepth(const Surface& surface);

}  // namespace Engine::Gl
