#include "engine/render/RenderTexture.h"

namespace Engine {

void RenderTexture::Bind(Gl::Device& device, int unit) {
    // Making the framebuffer here would take the drawing away from whoever is in the middle of it.
    if (m_framebuffer)
        return m_framebuffer.BindTexture(unit);
    if (Pixels().IsEmpty())
        SetPixels(Bitmap{{1, 1}, PixelFormat::Rgba8});
    Texture::Bind(device, unit);
}

Bitmap RenderTexture::ReadBack() const {
    return m_framebuffer ? m_framebuffer.Read() : Bitmap{Size(), PixelFormat::Rgba8};
}

Gl::Framebuffer& RenderTexture::GetFramebuffer(Gl::Device& device) {
    m_framebuffer.Require(device, Size(), samples);
    return m_framebuffer;
}

}  // namespace Engine
