#pragma once

#include "engine/content/Asset.h"
#include "engine/render/Bitmap.h"
#include "engine/render/gl/Gl.h"

namespace Engine {

/// How a texture is read. The defaults suit a picture that is shown flat at about its own size.
struct Sampling {
    bool mipmaps = false;
    bool repeat = false;
};

/// A picture for shaders to read; uv (0, 0) is its top left corner. It can be made on any thread and with no GL
/// context: the pixels go to the GPU when it is first bound.
class Texture : public Asset {
public:
    Texture() = default;
    explicit Texture(Bitmap pixels, Sampling sampling = {});

    virtual PixelSize Size() const { return m_pixels.Size(); }
    int Width() const { return Size().x; }
    int Height() const { return Size().y; }

    /// Empty for a texture that only exists on the GPU.
    const Bitmap& Pixels() const { return m_pixels; }
    void SetPixels(Bitmap pixels);
    /// Replaces a part, with its top left corner at (x, y). Only the rows it touches are sent again.
    void Write(int x, int y, const Bitmap& patch);
    /// Changes whenever the pixels do.
    std::uint32_t Version() const { return m_version; }

    /// Whether the colours are already multiplied by alpha, as those of anything drawn are.
    virtual bool IsPremultiplied() const { return false; }

    virtual void Bind(Gl::Device& device, int unit);

    /// "path#tiled" is the same picture, repeating.
    std::shared_ptr<Asset> FindPart(std::string_view name) override;

    ENGINE_CLASS(Texture, Asset)

private:
    void Upload(Gl::Device& device);
    void UploadChangedRows();

    Bitmap m_pixels;
    Sampling m_sampling;
    Gl::Handle m_handle;
    int m_firstChangedRow = 0;
    int m_endOfChangedRows = 0;
    std::uint32_t m_version = 0;
};

}  // namespace Engine
