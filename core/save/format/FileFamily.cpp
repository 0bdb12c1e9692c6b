/*
 * Maps context parameters to a memory stream, which is either the caller's own or the content of a
 * file in a folder. Readers load the file as soon as the context is created. Writers collect their
 * streams in a list, and nothing reaches the disk until Close stages and commits the whole list.
 * Contexts must therefore have put all their output into their streams before the serializer is
 * closed.
 */
#include "core/save/format/FileFamily.h"

#include "engine/platform/FileSystem.h"

namespace RozuVeviviv {

template <class Context>
FileFamily<Context>::FileFamily(std::string familyName, std::string extension)
    : DataSerializerImpl<Context>(std::make_shared<DataSerializerCapa>(true)), m_familyName(std::move(familyName)),
      m_extension(std::move(extension)) {}

// A given file name is used whole, extension included. Otherwise folder "saves", context
// "ZEPHON_Wallet" and extension "dat" give "saves/ZEPHON_Wallet.dat".
template <class Context>
Engine::Path FileFamily<Context>::GetFileName(const ContextParameters& parameters) const {
    const auto folder = FindParameter<std::string>(parameters, FOLDER_TOKEN);
    if (!folder)
        throw InvalidOperationException("Please provide a [folder]");
    if (const auto fileName = FindParameter<std::string>(parameters, FILENAME_TOKEN))
        return Engine::Path(*folder) / *fileName;

    // A child's context may be named by a dictionary key, which comes from the save itself.
    const std::string context = SerializerFamily::ContextName(parameters);
    // A slash would turn part of the name into a folder, and a null character would end the path
    // early in system calls.
    if (context.find('/') != std::string::npos || context.find('\0') != std::string::npos)
        throw InvalidContextException("The given context is not valid " + context);
    return Engine::Path(*folder) / (context + "." + m_extension);
}

template <class Context>
std::vector<std::string> FileFamily<Context>::GetValidCreateContextParametersImpl() const {
    return {STREAM_TOKEN, FILENAME_TOKEN, FOLDER_TOKEN};
}

template <class Context>
std::unique_ptr<Context> FileFamily<Context>::CreateContextImpl(const ContextParameters& parameters, int nestedChilds) {
    const auto stream = FindParameter<std::shared_ptr<MemoryStream>>(parameters, STREAM_TOKEN);
    if (stream && !*stream)
        throw InvalidOperationException(
            "[" + m_familyName + "DataContext] - Constructor: " +
            (std::same_as<Context, DataContextReader> ? "Can read from the buffer" : "Can write to the buffer"));
    // A given stream takes precedence: no file is opened then, and no folder is needed.
    return CreateInstanceImpl(stream ? *stream : OpenFile(GetFileName(parameters)), parameters, nestedChilds);
}

template <class Context>
void FileFamily<Context>::DeleteContextImpl(const ContextParameters& parameters) {
    for (const Engine::Path& path : GetFilePathsImpl(parameters))
        Engine::Files().Delete(path);
}

template <class Context>
std::vector<Engine::Path> FileFamily<Context>::GetFilePathsImpl(const ContextParameters& parameters) const {
    // A caller's stream has no file behind it, so DeleteContextImpl finds nothing to delete.
    if (parameters.contains(STREAM_TOKEN))
        return {};
    return {GetFileName(parameters)};
}

// The member templates are defined only in this source file, so both instantiations must be made
// here for the extern declarations in the header to link.
template class FileFamily<DataContextReader>;
template class FileFamily<DataContextWriter>;

std::shared_ptr<MemoryStream> FileFamilyReader::OpenFile(const Engine::Path& path) {
    Engine::FileSystem& files = Engine::Files();
    if (!files.Exists(path))
        throw NoDataException("[" + m_familyName + "SerializerReader] - OpenFile: File does not exists!");
    // Only the first file that exists sets the time. It is taken before the content is read, so a
    // file replaced in between is not credited with the newer time.
    if (std::exchange(m_firstFile, false))
        ConflictData.LastUpdated = files.LastWriteTimeUtc(path);
    try {
        return std::make_shared<MemoryStream>(files.ReadAllBytes(path, MaxFileSize));
    } catch (const Engine::FileError& error) {
        // Only excessive size counts as damage. Other read errors pass through unchanged, so that
        // the caller does not mistake an unreadable file for a corrupt one.
        if (error.Cause() == std::errc::file_too_large)
            throw CorruptDataException("[" + m_familyName + "SerializerReader] - OpenFile: " + path.string() +
                                       " is larger than any save");
        throw;
    }
}

Routine FileFamilyReader::Close() {
    // Files are read whole on opening, so nothing is left to do; the yield makes this function a
    // coroutine.
    co_yield {};
}

std::shared_ptr<MemoryStream> FileFamilyWriter::OpenFile(const Engine::Path& path) {
    // Each context has its own stream, so with a shared path the later commit would replace the
    // earlier content. Paths are compared as spelled.
    if (std::ranges::count(m_files, path, &PendingFile::path) > 0)
        throw InvalidOperationException("[" + m_familyName +
                                        "SerializerWriter] - OpenFile: Two contexts share the file " + path.string());
    m_files.push_back({path, std::make_shared<MemoryStream>()});
    // The list shares ownership, so the content survives until Close even if the context is
    // destroyed first.
    return m_files.back().content;
}

Routine FileFamilyWriter::Close() {
    ReplaceFiles();
    co_yield {};
}

void FileFamilyWriter::ReplaceFiles() const {
    try {
        for (const PendingFile& file : m_files)
            Engine::Files().Stage(file.path, file.content->Content());
        for (const PendingFile& file : m_files)
            Engine::Files().Commit(file.path);
    } catch (const Engine::FileError&) {
        // The failure may have come at any file in either loop, so every path is discarded,
        // including those that were never staged.
        for (const PendingFile& file : m_files)
            Engine::Files().Discard(file.path);
        throw;
    }
}

}  // namespace RozuVeviviv
