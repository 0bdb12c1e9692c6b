/*
 * Gives a material its picture from the disk cache or by painting the recipe, in a background job.
 * HandleLoaded first puts in a small grey texture, and Start launches the job, which leaves its
 * pixels in m_painted. The first IsProcessing call after the job ends moves them into that same
 * texture, so a finished picture shows only once something polls.
 */
#include "engine/render/ProceduralMaterial.h"

#include "engine/runtime/BackgroundJob.h"
#include "engine/runtime/Service.h"

#include <fmt/format.h>

#include <fstream>

namespace Engine {
namespace {

namespace fs = std::filesystem;

struct Workshop {
    int threads = 1;
    fs::path cacheFolder;
};

/// Empty when the game has no cache folder.
fs::path CacheFile(const Pattern& pattern) {
    const fs::path& folder = Service<Workshop>().cacheFolder;
    // The fingerprint is the file name, so a changed recipe looks for another file; 255 would give
    // 00000000000000ff.rgba.
    return folder.empty() ? folder : folder / fmt::format("{:016x}.rgba", pattern.Fingerprint());
}

/// A file that was cut short is as good as none.
bool IsCached(const fs::path& file, const Pattern& pattern) {
    std::error_code ignored;
    // The file holds bare RGBA pixels, so a size of 256 needs 262144 bytes. On an error, as with
    // an empty path, file_size returns the largest value, which matches no picture.
    return fs::file_size(file, ignored) == std::uintmax_t(pattern.size) * std::uintmax_t(pattern.size) * 4;
}

std::optional<Bitmap> ReadCache(const fs::path& file, const Pattern& pattern) {
    Bitmap bitmap{PixelSize{pattern.size}, PixelFormat::Rgba8};
    std::ifstream stream{file, std::ios::binary};
    stream.read(reinterpret_cast<char*>(bitmap.Bytes().data()), std::streamsize(bitmap.Bytes().size()));
    // A short read sets the fail bit, as does a file that did not open; either way the caller
    // paints instead.
    return stream ? std::optional{std::move(bitmap)} : std::nullopt;
}

/// A failure only means painting again next time.
void WriteCache(const fs::path& file, const Bitmap& bitmap) {
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    std::ofstream stream{file, std::ios::binary};
    stream.write(reinterpret_cast<const char*>(bitmap.Bytes().data()), std::streamsize(bitmap.Bytes().size()));
}

}  // namespace

// Defaulted here because the unique_ptr needs BackgroundJob to be a complete type.
ProceduralMaterial::ProceduralMaterial() = default;
ProceduralMaterial::~ProceduralMaterial() = default;

void ProceduralMaterial::SetProcessorCount(int count) {
    Service<Workshop>().threads = std::max(count, 1);
}

void ProceduralMaterial::SetCacheFolder(fs::path folder) {
    Service<Workshop>().cacheFolder = std::move(folder);
}

void ProceduralMaterial::HandleLoaded() {
    if (pattern.size < 1 || pattern.size > 2048 || pattern.cells < 1 || pattern.cells > pattern.size)
        throw std::runtime_error("a pattern needs a size of 1 to 2048, and between one cell and one for each pixel");
    const Color neutral{0.5f, 0.5f, 0.5f, 0.f};
    m_texture = std::make_shared<Texture>(Bitmap{{4, 4}, PixelFormat::Rgba8, neutral}, Sampling{mipmaps, true});
    SetTexture("_MainTex", m_texture);
    Material::HandleLoaded();
}

bool ProceduralMaterial::IsCachedDataAvailable() {
    // IsProcessing has to come first, since it may set m_ready.
    return !IsProcessing() && (m_ready || IsCached(CacheFile(pattern), pattern));
}

std::shared_ptr<Texture> ProceduralMaterial::GetGeneratedTexture() {
    if (!m_ready && !m_job)
        Start(true);
    IsProcessing();
    return m_texture;
}

void ProceduralMaterial::RebuildTextures() {
    if (!IsProcessing())
        Start(false);
}

void ProceduralMaterial::Start(bool useCache) {
    m_job = std::make_unique<BackgroundJob>(
        [this, useCache, recipe = pattern, file = CacheFile(pattern), threads = Service<Workshop>().threads] {
            std::optional<Bitmap> cached = useCache ? ReadCache(file, recipe) : std::nullopt;
            m_painted = cached ? std::move(*cached) : recipe.Paint(threads);
            if (!cached && !file.empty())
                WriteCache(file, m_painted);
        });
}

bool ProceduralMaterial::IsProcessing() {
    if (m_job && m_job->IsDone()) {
        // Set even when the job failed, so that GetGeneratedTexture does not start it again; the
        // texture then keeps the pixels it had.
        m_ready = true;
        if (const std::exception_ptr error = std::exchange(m_job, nullptr)->Error())
            std::rethrow_exception(error);
        m_texture->SetPixels(std::move(m_painted));
    }
    return m_job != nullptr;
}

}  // namespace Engine
