#pragma once

#include <filesystem>

namespace Engine {

/// Where the game keeps its files; reached as `Service<DataFolders>()`.
struct DataFolders {
    std::filesystem::path Persistent;  ///< Saves and preferences.
    std::filesystem::path Cache;       ///< Whatever can be fetched again; made by whoever first writes there.

    /// The user's XDG folders for this application, or `chosen` and a folder inside it when that is given.
    /// Makes the persistent folder, and throws a one-line error unless a file can be written in it.
    static DataFolders Prepare(const std::filesystem::path& application, const std::filesystem::path& chosen = {});
};

}  // namespace Engine
