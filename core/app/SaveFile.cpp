/*
 * Loads and stores one save through a named serializer, with a flag that forbids writing from the
 * opening of a load until overwriting is known to lose nothing. A load goes through `OpenReader`
 * and then `Read`, which clears the flag after a sound load or once damaged files are moved aside.
 * A save goes through `StartWriting`, which collects the values on the calling thread and leaves
 * the encoding to a worker, and then `FinishWriting`, which collects the outcome.
 */
#include "core/app/SaveFile.h"

#include "core/app/GameApp.h"
#include "core/save/serializer/DataSerializerFactory.h"
#include "engine/platform/DataFolders.h"
#include "engine/platform/FileSystem.h"

namespace RozuVeviviv {

ContextParameters WithDataFolder(ContextParameters parameters) {
    // `try_emplace` leaves a "folder" that the caller has already given untouched.
    parameters.try_emplace("folder", Engine::Service<Engine::DataFolders>().Persistent.string());
    return parameters;
}

SaveFile::SaveFile(const GameApp& app, std::string workerName, std::string serializerName, std::string context)
    : m_app(app), m_workerName(std::move(workerName)), m_serializerName(std::move(serializerName)),
      m_context(std::move(context)) {}

std::unique_ptr<DataSerializerReader> SaveFile::CreateReader(const ContextParameters& parameters) const {
    return DataSerializerFactory::CreateReader(m_serializerName, parameters, m_app.GetOverrideCAPA(m_serializerName));
}

bool SaveFile::Exists() const {
    try {
        // `CreateReader` is used instead of `OpenReader`, because merely asking must not forbid
        // later writes.
        return std::ranges::any_of(CreateReader(WithDataFolder())->GetFilePaths(m_context),
                                   [](const Engine::Path& path) { return Engine::Files().Exists(path); });
    } catch (const Engine::FileError&) {
        return true;
    } catch (const InvalidProgramException&) {
        // The serializer's add-on has not been started yet.
        return false;
    }
}

std::unique_ptr<DataSerializerReader> SaveFile::OpenReader(const ContextParameters& parameters) {
    // Set before the reader is made, so that writing stays forbidden even if making it throws.
    m_isProtected = true;
    return CreateReader(parameters);
}

SaveFile::LoadResult SaveFile::Read(DataSerializerReader& reader, const std::function<bool()>& read) {
    try {
        // A false result falls through to `KeepDamagedFiles`, just as the two empty handlers do.
        // The other handlers return first and leave the save protected.
        if (read()) {
            m_isProtected = false;
            return LoadResult::Loaded;
        }
    } catch (const NoDataException&) {  // NOLINT(bugprone-empty-catch)
        // Also thrown for a file that is there, but empty or unrecognisable: the same care is taken of it.
    } catch (const CorruptDataException&) {  // NOLINT(bugprone-empty-catch): kept as damaged below
    } catch (const FutureDataException& error) {
        Logger::LogWarning(error.what());
        return LoadResult::TooNew;
    } catch (const std::exception& error) {
        Logger::LogError("{0} cannot be loaded: {1}", m_context, error.what());
        return LoadResult::Failed;
    }
    KeepDamagedFiles(reader);
    return LoadResult::StartAnew;
}

void SaveFile::KeepDamagedFiles(DataSerializerReader& reader) {
    try {
        // Without an existing file the loop does nothing and the protection ends, so a first run
        // can save. If the second of two files cannot be moved, the first stays aside and the save
        // stays protected, although `Read` still returns `StartAnew`.
        for (const Engine::Path& path : reader.GetFilePaths(m_context))
            if (Engine::Files().Exists(path)) {
                Logger::LogWarning("{0} is damaged, and is kept as {1}", m_context,
                                   Engine::Files().KeepAside(path).string());
                m_keptDamagedFile = true;
            }
        m_isProtected = false;
    } catch (const std::exception& error) {
        Logger::LogError("{0} is damaged, and cannot be moved aside: {1}", m_context, error.what());
    }
}

void SaveFile::StartWriting(const ContextParameters& parameters,
                            const std::function<bool(DataSerializerWriter&)>& write) {
    m_writeFailure = nullptr;
    try {
        if (m_isProtected)
            throw InvalidOperationException("it would replace a save that has not been loaded");
        const std::shared_ptr writer =
            DataSerializerFactory::CreateWriter(m_serializerName, parameters, m_app.GetOverrideCAPA(m_serializerName));
        writer->DeferUntilClose();
        writer->CreateContext(m_context);
        if (!write(*writer))
            throw InvalidOperationException("its data could not be written");
        // The lambda's copy of the pointer keeps the writer alive after this function returns. A
        // failure before this line leaves `m_worker` as it was.
        m_worker = std::make_unique<Wait4Thread>(m_workerName, [writer] { GameApp::ConsumeIterator(writer->Close()); });
    } catch (const std::exception& error) {
        m_writeFailure = std::current_exception();
        Logger::LogError("{0} is not saved: {1}", m_context, error.what());
    }
}

bool SaveFile::FinishWriting() {
    // Emptying the member makes a second call return false without waiting. That early return also
    // leaves a failure recorded by `StartWriting` in place.
    const std::unique_ptr<Wait4Thread> worker = std::move(m_worker);
    if (!worker)
        return false;
    worker->Finish();
    m_writeFailure = worker->Error();
    if (worker->Error())
        Logger::LogError("{0} is not saved: {1}", m_context, worker->ErrorMessage());
    return !worker->Error();
}

}  // namespace RozuVeviviv
