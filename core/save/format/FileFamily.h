#pragma once

#include "core/save/format/DataContext.h"
#include "core/save/serializer/DataSerializerImpl.h"
#include "core/save/serializer/MemoryStream.h"

namespace RozuVeviviv {

/// A family whose contexts are each a file named after them in the "folder" parameter, or a "stream" that the caller
/// hands over. Contexts only ever see memory: a file is read whole when it is opened and written whole at the close.
template <class Context>
class FileFamily : public DataSerializerImpl<Context> {
public:
    static constexpr const char* STREAM_TOKEN = "stream";
    static constexpr const char* FILENAME_TOKEN = "fileName";
    static constexpr const char* FOLDER_TOKEN = "folder";

    std::filesystem::path GetFileName(const ContextParameters& parameters) const;

protected:
    FileFamily(std::string familyName, std::string extension);

    virtual std::shared_ptr<MemoryStream> OpenFile(const std::filesystem::path& path) = 0;
    virtual std::unique_ptr<Context> CreateInstanceImpl(std::shared_ptr<MemoryStream> stream,
                                                        const ContextParameters& parameters, int nestedChilds) = 0;
    std::vector<std::string> GetValidCreateContextParametersImpl() const override;

    const std::string m_familyName;

private:
    std::unique_ptr<Context> CreateContextImpl(const ContextParameters& parameters, int nestedChilds) final;
    void DeleteContextImpl(const ContextParameters& parameters) final;
    std::vector<std::filesystem::path> GetFilePathsImpl(const ContextParameters& parameters) const final;

    const std::string m_extension;
};

/// Opening a context throws NoDataException when its file does not exist, and Engine::FileError when it exists but
/// cannot be read.
class FileFamilyReader : public FileFamily<DataContextReader> {
public:
    /// A file larger than this is no save of the game, however it came to be, and is damaged: an image unpacks to at
    /// most 16 MiB, and a whole save of a rich game is well under 1 MiB.
    static constexpr std::size_t MaxFileSize = std::size_t{64} << 20;

    Routine Close() final;

protected:
    using FileFamily::FileFamily;

private:
    std::shared_ptr<MemoryStream> OpenFile(const std::filesystem::path& path) final;

    bool m_firstFile = true;
};

/// Never writes a file in place: the close puts every new file beside its target, and only then moves them over.
class FileFamilyWriter : public FileFamily<DataContextWriter> {
public:
    Routine Close() final;

protected:
    using FileFamily::FileFamily;

private:
    struct PendingFile {
        std::filesystem::path path;
        std::shared_ptr<MemoryStream> content;
    };

    std::shared_ptr<MemoryStream> OpenFile(const std::filesystem::path& path) final;
    void ReplaceFiles() const;

    std::vector<PendingFile> m_files;
};

extern template class FileFamily<DataContextReader>;
extern template class FileFamily<DataContextWriter>;

}  // namespace RozuVeviviv
