#pragma once

#include "core/save/serializer/ContextParameters.h"
#include "core/util/Waits.h"

#include <memory>

namespace RozuVeviviv {

class DataSerializerReader;
class DataSerializerWriter;
class GameApp;

/// One of the application's two saves, the game or the application data, and the rules that keep it from being lost:
/// a file that could not be read is never written over, and a damaged one is kept under another name.
class SaveFile {
public:
    enum class LoadResult {
        Loaded,
        StartAnew,  ///< There is no data, or it is damaged.
        TooNew,     ///< A newer version of the game wrote it.
        Failed,     ///< It may well be intact, but cannot be read now.
    };

    SaveFile(const GameApp& app, std::string workerName, std::string serializerName, std::string context);

    /// Whether there is a file, or may be one that cannot be seen.
    bool Exists() const;

    /// Begins a load. From here on nothing is written until `Read` has shown that doing so loses nothing.
    std::unique_ptr<DataSerializerReader> OpenReader(const ContextParameters& parameters);
    /// Calls `read`, which opens the context and returns whether the data was sound. Throws nothing.
    LoadResult Read(DataSerializerReader& reader, const std::function<bool()>& read);

    /// No load has shown yet that writing the file loses nothing: every write is refused.
    bool IsProtected() const { return m_isProtected; }
    /// A load found the file damaged and moved it aside.
    bool KeptDamagedFile() const { return m_keptDamagedFile; }

    /// Calls `write` at once to take down the values; a worker then encodes and stores them. Throws nothing.
    void StartWriting(const ContextParameters& parameters, const std::function<bool(DataSerializerWriter&)>& write);
    bool IsWriting() { return m_worker && !m_worker->IsDone(); }
    /// A write was started and `FinishWriting` has not been called for it.
    bool HasWriteToFinish() const { return m_worker != nullptr; }
    /// Waits for the worker, cutting its pauses short. True when a write was under way and is now on the disk.
    bool FinishWriting();
    /// Why the latest write failed, from its start to its end; null while it is under way or when it succeeded.
    std::exception_ptr WriteFailure() const { return m_writeFailure; }

private:
    std::unique_ptr<DataSerializerReader> CreateReader(const ContextParameters& parameters) const;
    void KeepDamagedFiles(DataSerializerReader& reader);

    const GameApp& m_app;
    std::string m_workerName;
    std::string m_serializerName;
    std::string m_context;
    bool m_isProtected = false;
    bool m_keptDamagedFile = false;
    std::unique_ptr<Wait4Thread> m_worker;
    std::exception_ptr m_writeFailure;
};

/// The parameters, with the game's data folder as "folder" unless they name another.
ContextParameters WithDataFolder(ContextParameters parameters = {});

}  // namespace RozuVeviviv
