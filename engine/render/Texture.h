#pragma once

#include "engine/content/Asset.h"
#include "engine/content/ContentSource.h"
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
    /// A PNG or JPEG file, which throws when its header is damaged. A grey one is kept as R8 and read as grey, one
    /// without alpha as RGB; one whose colours mean no more than 5, 6 and 5 bits (as its "sBIT" chunk says) is held in
    /// 16 bits a pixel on the GPU. With a keeper it is decoded only when its pixels are first wanted, mostly when it
    /// is first drawn, so that a picture that is never shown costs neither the time nor the memory, unless it is read
    /// in a background job, which decodes it at once so that the frame that first draws it need not; once its pixels
    /// are on the GPU it lets go of them, and decodes the file again when they are wanted: in a new GL context or to
    /// be written to. Without a keeper it is decoded at once and holds on to its pixels.
    Texture(const ContentSource::File& file, Sampling sampling);
    ~Texture() override;

    virtual PixelSize Size() const { return m_size; }
    int Width() const { return Size().x; }
    int Height() const { return Size().y; }

    /// Empty for a texture that only exists on the GPU, and for a picture from a file once it has gone there. A
    /// picture from a file that has not been decoded yet is decoded here.
    const Bitmap& Pixels() const;
    /// The texture keeps these.
    void SetPixels(Bitmap pixels);
    /// Replaces a part, with its top left corner at (x, y). Only the rows it touches are sent again. From then on
    /// the texture keeps its pixels.
    void Write(int x, int y, const Bitmap& patch);
    /// Changes whenever the pixels do.
    std::uint32_t Version() const { return m_version; }

    /// Whether the colours are already multiplied by alpha, as those of anything drawn are.
    virtual bool IsPremultiplied() const { return false; }

    virtual void Bind(Gl::Device& device, int unit);
    /// Whether its pixels are on the GPU of a device that is still there.
    bool IsOnGpu() const { return bool(m_handle); }
    /// Lets the device's copies of pictures from files go, where no frame has bound them for more than `frames`:
    /// they are decoded from the file again when they are next drawn. Pictures of their own are kept. Returns whether
    /// it let go of any.
    static bool LetGoOfIdle(const Gl::Device& device, std::uint64_t frames);

    /// "path#tiled" is the same picture, repeating.
    std::shared_ptr<Asset> FindPart(std::string_view name) override;

    ENGINE_CLASS(Texture, Asset)

private:
    void Upload(Gl::Device& device);
    void UploadChangedRows();
    /// Every level below the first, from the pixels, down to 1 by 1.
    void UploadSmallerLevels() const;
    /// Decodes the file again if the pixels were let go of.
    void RestorePixels();

    /// Decoded from `m_file` when first wanted.
    mutable Bitmap m_pixels;
    /// Whether the pixels of `m_file` are still to be decoded for the first time.
    mutable bool m_isUndecoded = false;
    PixelSize m_size{0};
    /// Where the pixels can be decoded from again; null while they are the texture's own.
    std::optional<ContentSource::File> m_file;
    Sampling m_sampling;
    bool m_isGrey = false;  ///< Its red is read in green and blue too.
    bool m_isCompact = false;
    Gl::Handle m_handle;
    const Gl::Device* m_device = nullptr;  ///< Where `m_handle` is.
    std::uint64_t m_boundInFrame = 0;      ///< Of that device.
    int m_firstChangedRow = 0;
    int m_endOfChangedRows = 0;
    std::uint32_t m_version = 0;
};

}  // namespace Engine
