/*
 * Reads, writes and rearranges files through POSIX calls and std::filesystem, turning failures
 * into FileError with the path and cause. Each read, write or sync opens its own descriptor, which
 * OpenFile closes again. Replace writes the new content under a staged name, syncs it, renames it
 * over the target and syncs the folder, so the target is never seen half written. Stage and Commit
 * are its two halves, to be called in that order, and Discard drops what was staged.
 */
#include "engine/platform/FileSystem.h"

#include "engine/runtime/Service.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <utility>

namespace Engine {
namespace {

// The default cause reads errno at the moment of the call, so nothing that may change errno can
// come between the failed system call and Fail.
[[noreturn]] void Fail(std::string_view operation, const Path& path,
                       std::error_code cause = {errno, std::generic_category()}) {
    throw FileError(fmt::format("cannot {} {}: {}", operation, path.string(), cause.message()), cause);
}

/// Repeats a system call for as long as signals interrupt it.
auto Uninterrupted(auto call) {
    auto result = call();
    while (result < 0 && errno == EINTR)
        result = call();
    return result;
}

// Owns one descriptor. Copying is barred because two owners would close the same number twice, and
// by then it might belong to another file.
class OpenFile {
public:
    // O_CLOEXEC keeps child programs from inheriting the descriptor. The mode matters only when a
    // file is created, and the process's umask narrows it.
    OpenFile(const Path& path, int flags)
        : m_path(path), m_descriptor(Uninterrupted([&] { return ::open(path.c_str(), flags | O_CLOEXEC, 0666); })) {
        if (m_descriptor < 0)
            Fail("open", path);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }

    /// Stops as soon as the file proves to hold more than `limit` bytes, so that memory never follows its size.
    Bytes ReadToEnd(std::size_t limit) const {
        // A regular file tells its size at once; the loop below still holds for one that grows while it is read.
        struct stat status{};
        if (::fstat(m_descriptor, &status) == 0 && static_cast<std::uintmax_t>(status.st_size) > limit)
            Fail("read", m_path, std::make_error_code(std::errc::file_too_large));
        Bytes bytes;
        std::array<std::uint8_t, 32768> block;
        // Zero means the end of the file and stops the loop; a negative count still enters the
        // body, where it is reported.
        while (const auto count = Uninterrupted([&] { return ::read(m_descriptor, block.data(), block.size()); })) {
            if (count < 0)
                Fail("read", m_path);
            // The bytes held never exceed the limit, so the subtraction cannot wrap. With a limit
            // of 10 and 8 held, a block of 3 is refused before it is stored.
            if (static_cast<std::size_t>(count) > limit - bytes.size())
                Fail("read", m_path, std::make_error_code(std::errc::file_too_large));
            bytes.insert(bytes.end(), block.begin(), block.begin() + count);
        }
        return bytes;
    }

    // A write may take only part of the bytes, so the rest is offered again. The descriptor is set
    // to -1 before closing, which keeps the destructor from closing it a second time even when
    // this throws. An interrupted close is not repeated, since Linux has released the descriptor
    // by then.
    void WriteAndClose(ByteView bytes) {
        while (!bytes.empty()) {
            const auto count = Uninterrupted([&] { return ::write(m_descriptor, bytes.data(), bytes.size()); });
            if (count < 0)
                Fail("write", m_path);
            bytes = bytes.subspan(static_cast<std::size_t>(count));
        }
        // Some file systems report a full disk only now.
        if (::close(std::exchange(m_descriptor, -1)) != 0 && errno != EINTR)
            Fail("write", m_path);
    }

    void Sync() const {
        // EINVAL: this file system has nothing to sync for such a file, as some shared folders say of directories.
        if (Uninterrupted([&] { return ::fsync(m_descriptor); }) != 0 && errno != EINVAL)
            Fail("sync", m_path);
    }

private:
    Path m_path;
    int m_descriptor;
};

// Nothing is returned only when the path does not exist or runs through something that is no
// folder. Other failures, such as a denied permission, throw, so Exists does not answer false for
// them. Links are followed, so one that leads nowhere counts as missing.
std::optional<struct stat> Examine(const Path& path) {
    struct stat status{};
    if (::stat(path.c_str(), &status) == 0)
        return status;
    if (errno != ENOENT && errno != ENOTDIR)
        Fail("examine", path);
    return std::nullopt;
}

// A bare name such as "save.dat" has no parent part, and an empty path could not be opened for
// syncing.
Path FolderOf(const Path& path) {
    return path.has_parent_path() ? path.parent_path() : Path(".");
}

}  // namespace

bool FileSystem::Exists(const Path& path) {
    return Examine(path).has_value();
}

bool FileSystem::IsFolder(const Path& path) {
    const auto status = Examine(path);
    return status && S_ISDIR(status->st_mode);
}

DateTime FileSystem::LastWriteTimeUtc(const Path& path) {
    const auto status = Examine(path);
    if (!status)
        Fail("examine", path, std::make_error_code(std::errc::no_such_file_or_directory));
    // Nanoseconds become ticks of 100 ns: 250 ns gives 2.
    return DateTime::FromUnixTime(
        TimeSpan(status->st_mtim.tv_sec * TimeSpan::TicksPerSecond + status->st_mtim.tv_nsec / 100));
}

std::vector<Path> FileSystem::List(const Path& folder) {
    std::vector<Path> paths;
    // Advancing the iterator can throw as well as opening the folder, so the whole loop is inside.
    try {
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            paths.push_back(entry.path());
    } catch (const std::filesystem::filesystem_error& error) {
        Fail("list", folder, error.code());
    }
    // The system lists entries in no particular order; sorting makes the result repeatable.
    std::ranges::sort(paths);
    return paths;
}

Bytes FileSystem::ReadAllBytes(const Path& path, std::size_t limit) {
    return OpenFile(path, O_RDONLY).ReadToEnd(limit);
}

// The old content is gone as soon as the file is opened, so a failure midway leaves a partial
// file. Replace avoids that.
void FileSystem::Write(const Path& path, ByteView bytes) {
    OpenFile(path, O_WRONLY | O_CREAT | O_TRUNC).WriteAndClose(bytes);
}

void FileSystem::Append(const Path& path, ByteView bytes) {
    OpenFile(path, O_WRONLY | O_CREAT | O_APPEND).WriteAndClose(bytes);
}

void FileSystem::Sync(const Path& path) {
    // Read access is enough for fsync, and a folder can be opened in no other way.
    OpenFile(path, O_RDONLY).Sync();
}

// An existing file at the target is replaced in one step. Moving to another file system fails.
void FileSystem::Move(const Path& from, const Path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0)
        Fail("move", from);
}

// A file that is already missing counts as deleted.
void FileSystem::Delete(const Path& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        Fail("delete", path);
}

void FileSystem::DeleteFolder(const Path& folder) {
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    if (error)
        Fail("delete", folder, error);
}

void FileSystem::CreateFolders(const Path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        Fail("create", folder, error);
}

std::string FileSystem::ReadAllText(const Path& path) {
    return std::string(AsText(ReadAllBytes(path)));
}

void FileSystem::Replace(const Path& path, ByteView bytes) {
    Stage(path, bytes);
    Commit(path);
}

// The content must be on disk before Commit renames it; otherwise a crash could leave the final
// name on an incomplete file. On failure the target is still untouched.
void FileSystem::Stage(const Path& path, ByteView bytes) {
    try {
        Write(StagedName(path), bytes);
        Sync(StagedName(path));
    } catch (const FileError&) {
        Discard(path);
        throw;
    }
}

void FileSystem::Commit(const Path& path) {
    try {
        Move(StagedName(path), path);
    } catch (const FileError&) {
        Discard(path);
        throw;
    }
    // Makes the rename itself last through a crash. It is outside the try because the staged file
    // no longer exists: if this throws, the new content is already in place.
    Sync(FolderOf(path));
}

void FileSystem::Discard(const Path& path) noexcept {
    try {
        Delete(StagedName(path));
    } catch (const FileError&) {  // NOLINT(bugprone-empty-catch)
        // A leftover does no harm: nothing reads it, and the next replacement truncates it.
    }
}

// "save.dat" becomes "save.dat.1". Staying in the same folder lets the rename work, and deriving
// the name from the path alone lets Stage, Commit and Discard find the same file.
Path FileSystem::StagedName(const Path& path) {
    return Path(path) += ".1";
}

Path FileSystem::KeepAside(const Path& path) {
    Path kept = Path(path) += ".corrupt";
    // Move would overwrite an earlier kept file, so a free name is sought first: ".corrupt", then
    // ".corrupt-2", ".corrupt-3" and so on.
    for (int number = 2; Exists(kept); ++number)
        kept = Path(path) += fmt::format(".corrupt-{}", number);
    Move(path, kept);
    Sync(FolderOf(path));
    return kept;
}

FileSystem& Files() {
    return Service<FileSystem>();
}

}  // namespace Engine
