#pragma once

#include "engine/platform/Bytes.h"
#include "engine/platform/DateTime.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace Engine {

using Path = std::filesystem::path;

/// A file operation failed. The message names the operation, the path and the cause; the code is the cause, when the
/// system gave one.
class FileError : public std::runtime_error {
public:
    explicit FileError(const std::string& message, std::error_code cause = {})
        : std::runtime_error(message), m_cause(cause) {}

    std::error_code Cause() const { return m_cause; }

private:
    std::error_code m_cause;
};

/// The device's files. All of the game's file access goes through the virtual operations, which a test overrides to
/// make them fail. Each throws FileError on failure and may be called from any thread.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    /// False only when nothing is there: a path that cannot be examined is an error.
    virtual bool Exists(const Path& path);
    virtual bool IsFolder(const Path& path);
    virtual DateTime LastWriteTimeUtc(const Path& path);
    /// The files and folders directly inside, sorted by name.
    virtual std::vector<Path> List(const Path& folder);
    /// A file of more than `limit` bytes is a FileError of `std::errc::file_too_large`, found without reading it all.
    virtual Bytes ReadAllBytes(const Path& path, std::size_t limit = SIZE_MAX);

    /// Creates or truncates the file. For data that must survive a failure, use Replace.
    virtual void Write(const Path& path, ByteView bytes);
    virtual void Append(const Path& path, ByteView bytes);
    /// Returns once the file's content, or the folder's list of names, is on the storage medium.
    virtual void Sync(const Path& path);
    /// Atomic; replaces a file that is already at `to`.
    virtual void Move(const Path& from, const Path& to);
    /// Does nothing when there is no such file.
    virtual void Delete(const Path& path);
    /// With all that it holds. Does nothing when there is no such folder.
    virtual void DeleteFolder(const Path& folder);
    virtual void CreateFolders(const Path& folder);

    std::string ReadAllText(const Path& path);

    /// Durable replacement: whatever fails and whenever the power goes, the file holds all of its old content or
    /// all of the new.
    void Replace(const Path& path, ByteView bytes);
    void Replace(const Path& path, std::string_view text) { Replace(path, AsBytes(text)); }

    /// The halves of Replace, for callers who replace several files together. Stage writes "<path>.1", Commit
    /// moves that into place, and Discard removes it if it can. A half that fails leaves no staged file.
    void Stage(const Path& path, ByteView bytes);
    void Commit(const Path& path);
    void Discard(const Path& path) noexcept;
    static Path StagedName(const Path& path);

    /// Renames a damaged file to "<path>.corrupt", or "<path>.corrupt-2" and so on, overwriting nothing.
    Path KeepAside(const Path& path);
};

/// The running game's file system: the device's, unless another was given to `Provide<FileSystem>`.
FileSystem& Files();

}  // namespace Engine
