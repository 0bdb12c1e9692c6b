#pragma once

#include "core/export/ZipArchive.h"
#include "engine/runtime/Task.h"

#include <filesystem>

namespace RozuVeviviv {

/// Hears how an extraction is getting on.
class IZipNotify {
public:
    virtual ~IZipNotify() = default;

    /// Only after a complete extraction.
    virtual void UnZipReady(bool result, const std::string& outPath) = 0;
    /// After every block. Files count from 1, and folder entries count too.
    virtual void UnZipProgress(std::int64_t currentFile, std::int64_t totalFiles, std::int64_t currentFilePos,
                               std::int64_t totalFileSize) = 0;
};

/// Packs folders into zip files and unpacks them again. Failures are a ZipException or an Engine::FileError.
namespace ZipHelper {

inline constexpr std::size_t BuffSize = 8192;

/// Writes the archive `outPath` with every file below `inPath`. A failure leaves an older archive as it was.
void CompressOutPut(const std::filesystem::path& inPath, const std::filesystem::path& outPath,
                    const std::string& password, int compressionLevel);

/// Adds the folder's files and then its sub-folders, naming each file by its path from `root`.
void CompressFolder(const std::filesystem::path& path, ZipWriter& zipStream, const std::filesystem::path& root);

/// Extracts one block per frame. An entry that would land outside `outPath` is an error. The files that were
/// complete by the time of an error stay, and the one in progress replaces nothing.
Engine::Task Decompress(std::filesystem::path inPath, std::filesystem::path outPath, std::string password,
                        Engine::Ref<IZipNotify> notify = {});

}  // namespace ZipHelper
}  // namespace RozuVeviviv
