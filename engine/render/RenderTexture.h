#pragma once

#include "engine/render/Texture.h"
#include "engine/render/gl/Framebuffer.h"

namespace Engine {

/// A texture that a camera draws into. It is transparent until one has.
class RenderTexture : public Texture {
public:
    int width = 256;
    int height = 256;
    int samples = 1;  ///< 4 smooths the edges, which costs little at these sizes.

    RenderTexture() = default;
    explicit RenderTexture(PixelSize size) : width(size.x), height(size.y) {}

    PixelSize Size() const override { return glm::max(PixelSize{width, height}, 1); }
    bool IsPremultiplied() const override { return true; }
    void Bind(Gl::Device& device, int unit) override;

    /// What was last drawn, as RGBA.
    Bitmap ReadBack() const;

    Gl::Framebuffer& GetFramebuffer(Gl::Device& device);

    ENGINE_CLASS(RenderTexture, Texture, width, height, samples)

private:
    Gl::Framebuffer m_framebuffer;
};

}  // namespace Engine
