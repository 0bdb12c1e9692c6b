#include "engine/render/Texture.h"

#include "engine/platform/MappedFile.h"
#include "engine/render/GpuHolders.h"
#include "engine/runtime/BackgroundJob.h"

#include <GLES3/gl3.h>

#include <unordered_set>

namespace Engine {
namespace {

GLenum Layout(PixelFormat format) {
    return format == PixelFormat::R8 ? GL_RED : format == PixelFormat::Rgb8 ? GL_RGB : GL_RGBA;
}

GLint Storage(PixelFormat format, bool compact) {
    if (format == PixelFormat::Rgb8 && compact)
        return GL_RGB565;
    return format == PixelFormat::R8 ? GL_R8 : format == PixelFormat::Rgb8 ? GL_RGB8 : GL_RGBA8;
}

/// The pictures from files that are on a GPU. They may be dropped on any thread, and are let go of on the main one.
using Uploaded = GpuHolders<Texture>;

/// A pack maps the file; its pages need not stay in memory once it has been read, however often that is.
Bitmap DecodeFile(const ContentSource::File& file) {
    Bitmap pixels = Bitmap::Decode(file.bytes, Bitmap::Layout::AsStored);
    MappedFile::LetGo(file.bytes);
    return pixels;
}

}  // namespace

Texture::Texture(Bitmap pixels, Sampling sampling)
    : m_pixels(std::move(pixels)), m_size(m_pixels.Size()), m_sampling(sampling) {}

Texture::Texture(const ContentSource::File& file, Sampling sampling) : m_sampling(sampling) {
    const Bitmap::Header header = Bitmap::ReadHeader(file.bytes, Bitmap::Layout::AsStored);
    m_size = header.size;
    m_isGrey = header.format == PixelFormat::R8;
    m_isCompact = glm::all(glm::lessThanEqual(Bitmap::SignificantBits(file.bytes), Bitmap::Rgb565));
    if (file.keeper)
        m_file = file;
    // A job that reads a scene is there so that the frames need not decode its pictures.
    if (file.keeper && !BackgroundJob::IsCalledFromOne())
        m_isUndecoded = true;
    else
        m_pixels = DecodeFile(file);
}

Texture::~Texture() {
    Uploaded::All().Remove(this);
}

bool Texture::LetGoOfIdle(const Gl::Device& device, std::uint64_t frames) {
    return Uploaded::All().With([&](std::unordered_set<Texture*>& textures) {
        bool any = false;
        std::erase_if(textures, [&](Texture* texture) {
            if (texture->m_device != &device || device.frame - texture->m_boundInFrame <= frames)
                return false;
            // One that has been written to since holds its own pixels, and the driver has them.
            if (texture->m_file) {
                texture->m_handle = {};
                any = true;
            }
            texture->m_device = nullptr;
            return true;
        });
        return any;
    });
}

const Bitmap& Texture::Pixels() const {
    if (m_isUndecoded)
        m_pixels = DecodeFile(*m_file);
    m_isUndecoded = false;
    return m_pixels;
}

void Texture::SetPixels(Bitmap pixels) {
    m_pixels = std::move(pixels);
    m_size = m_pixels.Size();
    m_file.reset();
    m_isUndecoded = m_isGrey = m_isCompact = false;
    m_handle = {};
    ++m_version;
}

void Texture::Write(int x, int y, const Bitmap& patch) {
    RestorePixels();
    m_file.reset();
    m_pixels.Paste(x, y, patch);
    m_firstChangedRow = m_endOfChangedRows > 0 ? std::min(m_firstChangedRow, y) : y;
    m_endOfChangedRows = std::max(m_endOfChangedRows, y + patch.Height());
    ++m_version;
}

std::shared_ptr<Asset> Texture::FindPart(std::string_view name) {
    if (name != "tiled")
        return nullptr;
    const Sampling tiled{.mipmaps = true, .repeat = true};
    // From the file rather than from the pixels, which the main thread may be letting go of.
    auto part = m_file ? std::make_shared<Texture>(*m_file, tiled) : std::make_shared<Texture>(m_pixels, tiled);
    part->m_isGrey = m_isGrey;
    part->m_isCompact = m_isCompact;
    return part;
}

void Texture::Bind(Gl::Device& device, int unit) {
    m_boundInFrame = device.frame;
    glActiveTexture(GL_TEXTURE0 + unit);
    if (m_handle)
        glBindTexture(GL_TEXTURE_2D, m_handle.Id());
    else
        Upload(device);
    if (m_endOfChangedRows > m_firstChangedRow)
        UploadChangedRows();
}

void Texture::Upload(Gl::Device& device) {
    RestorePixels();
    m_handle = Gl::Handle{device, Gl::Kind::Texture};
    if (m_file) {
        Uploaded::All().Add(this);
        m_device = &device;
    }
    glBindTexture(GL_TEXTURE_2D, m_handle.Id());
    glTexImage2D(GL_TEXTURE_2D, 0, Storage(m_pixels.Format(), m_isCompact), m_pixels.Width(), m_pixels.Height(), 0,
                 Layout(m_pixels.Format()), GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, m_sampling.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, m_sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    if (m_isGrey)
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    m_firstChangedRow = 0;
    m_endOfChangedRows = m_pixels.IsEmpty() ? 0 : m_pixels.Height();
}

void Texture::UploadChangedRows() {
    const std::size_t rowLength = m_pixels.Bytes().size() / std::size_t(m_pixels.Height());
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, m_firstChangedRow, m_pixels.Width(), m_endOfChangedRows - m_firstChangedRow,
                    Layout(m_pixels.Format()), GL_UNSIGNED_BYTE, &m_pixels.Bytes()[m_firstChangedRow * rowLength]);
    if (m_sampling.mipmaps)
        UploadSmallerLevels();
    m_firstChangedRow = m_endOfChangedRows = 0;
    // The driver has its own copy now.
    if (m_file)
        m_pixels = {};
}

void Texture::UploadSmallerLevels() const {
    // Made here rather than by the driver, which on a software one compiles a shader for each format the first
    // time, a tenth of a second each before the first picture.
    const Bitmap* larger = &m_pixels;
    Bitmap level;
    for (int index = 1; !larger->IsEmpty() && larger->Size() != PixelSize{1}; ++index, larger = &level) {
        level = larger->Halved();
        glTexImage2D(GL_TEXTURE_2D, index, Storage(level.Format(), m_isCompact), level.Width(), level.Height(), 0,
                     Layout(level.Format()), GL_UNSIGNED_BYTE, level.Bytes().data());
    }
}

void Texture::RestorePixels() {
    if (m_file && m_pixels.IsEmpty())
        m_pixels = DecodeFile(*m_file);
    m_isUndecoded = false;
}

}  // namespace Engine
