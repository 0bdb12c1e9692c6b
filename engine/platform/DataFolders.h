#pragma once

#include <filesystem>
#include <string>

namespace Engine {

/// Where the game keeps its files; reached as `Service<DataFolders>()`.
struct DataFolders {
    std::filesystem::path Persistent;  ///< Saves and preferences.
    std::filesystem::path Cache;       ///< Whatever can be fetched again; made by whoever first writes there.
    /// Why no file can be written in the persistent folder, in one line; empty when one can.
    std::string Problem;

    /// The user's XDG folders for this application, or `chosen` and a folder inside it when that is given.
    /// Makes the persistent folder, and throws the one line of `Problem` unless a file can be written in it.
    static DataFolders Prepare(const std::filesystem::path& application, const std::filesystem::path& chosen = {});
    /// The same, but a folder that cannot be written is told in `Problem` for the game to show.
    static DataFolders Find(const std::filesystem::path& application, const std::filesystem::path& chosen = {});
};

}  // namespace Engine
