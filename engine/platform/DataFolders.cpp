/*
 * Works out the folders for saves and cache, makes the persistent one and proves it writable by
 * creating a temporary file there. Find does the work and records a failed folder in Problem,
 * which Prepare turns into an exception. When no home folder can be determined, both of them
 * throw.
 */
#include "engine/platform/DataFolders.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <unistd.h>

namespace Engine {
namespace {

namespace fs = std::filesystem;

fs::path XdgFolder(const char* variable, const fs::path& belowHome) {
    // The XDG rules say that a relative path in these variables is to be ignored.
    if (const char* folder = std::getenv(variable); folder && fs::path(folder).is_absolute())
        return folder;
    if (const char* home = std::getenv("HOME"); home && *home)
        return home / belowHome;
    throw std::runtime_error("there is no data folder: HOME is not set; name one with --data-dir");
}

/// Permission bits do not tell of read-only mounts or quotas; only writing does.
std::error_code TryWriting(const fs::path& folder) {
    // mkstemp fills in the six X's in place, so this string then holds the real name that unlink
    // needs.
    std::string probe = folder / ".probe-XXXXXX";
    const int file = mkstemp(probe.data());
    if (file < 0)
        return {errno, std::generic_category()};
    close(file);
    unlink(probe.c_str());
    return {};
}

}  // namespace

DataFolders DataFolders::Prepare(const fs::path& application, const fs::path& chosen) {
    DataFolders folders = Find(application, chosen);
    if (!folders.Problem.empty())
        throw std::runtime_error(folders.Problem);
    return folders;
}

DataFolders DataFolders::Find(const fs::path& application, const fs::path& chosen) {
    DataFolders folders;
    // A relative choice is tied to the present working directory, so a later change of directory
    // does not move the folders.
    if (chosen.empty())
        folders = {XdgFolder("XDG_DATA_HOME", ".local/share") / application,
                   XdgFolder("XDG_CACHE_HOME", ".cache") / application};
    else
        folders = {fs::absolute(chosen), fs::absolute(chosen) / "cache"};

    std::error_code error;
    // A folder that already exists is no error here. The probe runs only after success, so the
    // first failure is the one reported.
    fs::create_directories(folders.Persistent, error);
    if (!error)
        error = TryWriting(folders.Persistent);
    if (error)
        folders.Problem =
            fmt::format("cannot write to the data folder {}: {}", folders.Persistent.string(), error.message());
    return folders;
}

}  // namespace Engine
