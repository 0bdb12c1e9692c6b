/*
 * Packs a folder tree into one zip file and unpacks such a file over many frames. Packing holds
 * the whole archive in memory and writes it out once it is finished. Unpacking is a coroutine that
 * moves each entry block by block from its stream into a `PartialFile`, which is renamed to its
 * target after the stream has ended without an error and is otherwise deleted.
 */
#include "core/export/ZipHelper.h"

#include "engine/platform/FileSystem.h"

namespace RozuVeviviv::ZipHelper {
namespace {

using Engine::Files;
using Engine::Path;

Path TargetOf(const std::string& entryName, const Path& outPath) {
    // Normalising moves any ".." that is left to the front, so testing the first element is
    // enough: "a/../b" becomes "b" and passes, while "a/../../b" becomes "../b" and is refused. An
    // absolute path must be refused as well, since joining it would replace `outPath`.
    const Path relative = Path(entryName).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == ".." || relative == ".")
        throw ZipException("[ZipHelper] - Decompress: The entry leads outside the folder: " + entryName);
    return outPath / relative;
}

/// A file that grows beside its target, and takes the target's place only when it is complete.
class PartialFile {
public:
    // The initialiser of `m_partial` reads `m_target`, which must stay declared before it.
    explicit PartialFile(Path target) : m_target(std::move(target)), m_partial(Path(m_target) += ".part") {
        // The archive may well hold a file of that very name.
        while (m_files.Exists(m_partial))
            m_partial += "~";
        m_files.CreateFolders(m_target.parent_path());
        // Creating the file at once gives an entry without any bytes its file too, as `Append` is
        // never called for it.
        m_files.Write(m_partial, {});
    }
    PartialFile(const PartialFile&) = delete;
    PartialFile& operator=(const PartialFile&) = delete;
    // Also runs after `Complete`, when the partial file has already been moved. No exception may
    // leave a destructor, least of all during unwinding.
    ~PartialFile() {
        try {
            m_files.Delete(m_partial);
        } catch (const Engine::FileError&) {  // NOLINT(bugprone-empty-catch)
            // The error that ended the extraction is the one worth hearing.
        }
    }

    void Append(Engine::ByteView block) { m_files.Append(m_partial, block); }
    void Complete() { m_files.Move(m_partial, m_target); }

private:
    Engine::FileSystem& m_files = Files();
    Path m_target;
    Path m_partial;
};

}  // namespace

void CompressOutPut(const Path& inPath, const Path& outPath, const std::string& password, int compressionLevel) {
    ZipWriter zipStream(password, compressionLevel);
    CompressFolder(inPath, zipStream, inPath);
    Files().Replace(outPath, zipStream.Close());
}

void CompressFolder(const Path& path, ZipWriter& zipStream, const Path& root) {
    std::vector<Path> subFolders;
    // With the root "data", the file "data/a/b.txt" is named "a/b.txt", with forward slashes on
    // every platform. Only files are added, so an empty folder leaves no entry.
    for (const Path& item : Files().List(path)) {
        if (Files().IsFolder(item))
            subFolders.push_back(item);
        else
            zipStream.Add(item.lexically_relative(root).generic_string(), Files().ReadAllBytes(item),
                          Files().LastWriteTimeUtc(item));
    }
    for (const Path& subFolder : subFolders)
        CompressFolder(subFolder, zipStream, root);
}

// The parameters are taken by value because the coroutine resumes in later frames, when the
// caller's own objects may be gone.
Engine::Task Decompress(Path inPath, Path outPath, std::string password, Engine::Ref<IZipNotify> notify) {
    ZipReader archive(Files().ReadAllBytes(inPath), password);
    const std::int64_t totalFiles = std::ssize(archive.Entries());
    for (std::int64_t index = 0; index < totalFiles; ++index) {
        const ZipReader::Entry& entry = archive.Entries()[static_cast<std::size_t>(index)];
        // Folders come into being with the files inside them, so an entry for an empty folder
        // creates nothing.
        if (entry.IsFolder())
            continue;

        // Opened before the partial file is made, so an entry that cannot be opened leaves nothing
        // on the disk.
        ZipReader::EntryStream stream = archive.Open(static_cast<std::size_t>(index));
        PartialFile file(TargetOf(entry.name, outPath));
        std::int64_t currentFilePos = 0;
        for (Engine::Bytes block; !(block = stream.Read(BuffSize)).empty();) {
            file.Append(block);
            currentFilePos += std::ssize(block);
            if (notify)
                notify->UnZipProgress(index + 1, totalFiles, currentFilePos, entry.size);
            co_await Engine::EndOfFrame{};
        }
        file.Complete();
        co_await Engine::EndOfFrame{};
    }
    if (notify)
        notify->UnZipReady(true, outPath.string());
}

}  // namespace RozuVeviviv::ZipHelper
