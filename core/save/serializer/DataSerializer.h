#pragma once

#include "core/save/DataExceptions.h"
#include "core/save/serializer/DataSerializerImpl.h"
#include "core/save/serializer/DataValue.h"
#include "engine/platform/OrderedMap.h"

namespace RozuVeviviv {

class ConflictResolver;
class DataContextReader;
class DataContextWriter;

/// A reader's or writer's table of named contexts, each one stream of its family. A serializer serves one load or one
/// save, on one thread at a time, and is not used again after it was closed or after a failure.
template <class Context>
class DataSerializer {
public:
    /// Objects nest no deeper, so that neither a crafted file nor a cycle of objects can exhaust the stack.
    static constexpr int MaxNesting = 64;

    DataSerializer(std::unique_ptr<DataSerializerImpl<Context>> implementation, ContextParameters parameters);
    ~DataSerializer();

    Context& CreateContext(const std::string& name, ContextParameters parameters = {});
    bool HasContext(const std::string& name) const { return m_contexts.ContainsKey(name); }
    /// Throws InvalidContextException, as does every other operation on an unknown context.
    Context& GetContext(const std::string& name) const;
    /// Removes the stored data of a context.
    void DeleteContext(const std::string& name) { m_Implementation->DeleteContext(name); }
    std::vector<std::filesystem::path> GetFilePaths(const std::string& name) const {
        return m_Implementation->GetFilePaths(name);
    }
    std::vector<std::string> GetValidCreateContextParameters() const {
        return m_Implementation->GetValidCreateContextParameters();
    }

    /// Whether the context holds any data.
    bool IsValid(const std::string& name) const;
    bool CanBeClosed(const std::string& name) const;
    std::int64_t GetPosition(const std::string& name) const;
    void SetPosition(std::int64_t position, const std::string& name);

    const DataSerializerCapa& CAPA() const { return *m_Implementation->CAPA; }
    void SetCAPA(std::shared_ptr<DataSerializerCapa> capa) { m_Implementation->CAPA = std::move(capa); }
    bool CanResolveConflict() const { return m_Implementation->CanResolveConflict(); }
    const ResolveConflictData& ConflictData() const { return m_Implementation->ConflictData; }

    /// The master version of this serializer's streams, whatever other threads read meanwhile.
    std::uint32_t MasterVersion() const { return m_masterVersion; }

    /// Makes this the serializer of an image inside `outer`'s open object, sharing its limit on nesting.
    void NestInside(const DataSerializer& outer);

    /// Records why the read or write failed. The first reason is kept: it is the innermost.
    void Fail(std::string reason);
    /// Empty while nothing has failed.
    const std::string& Failure() const { return m_failure; }

protected:
    /// Counts one more open object; true when it is a root.
    bool EnterObject();
    /// The names of all contexts, or none while an object is open.
    std::vector<std::string> ContextNamesAtRoot() const;
    Routine CloseContexts();

    std::unique_ptr<DataSerializerImpl<Context>> m_Implementation;
    Engine::OrderedMap<std::string, std::unique_ptr<Context>> m_contexts;
    int m_contextLevel = 0;
    std::uint32_t m_masterVersion;

private:
    int m_outerLevel = 0;
    std::string m_failure;
};

/// All that data classes see of a load: objects are opened on a context, and values are read from the open one by key.
class DataSerializerReader : public DataSerializer<DataContextReader> {
public:
    using DataSerializer::DataSerializer;

    void BeginRead(const std::string& context, const std::string& nameInParent);
    void EndRead(const std::string& context, const std::string& nameInParent);

    /// A key must be read as the type it was written with; nothing checks that.
    template <SavedValue T>
    T Read(std::string_view key, const std::string& context) {
        DataValue value(std::in_place_type<StoredAs<T>>);
        ReadValue(key, value, context);
        return static_cast<T>(std::get<StoredAs<T>>(std::move(value)));
    }

    /// Gives the default when a keyed context lacks the key. Every other error is passed on.
    template <SavedValue T>
    T Read(std::string_view key, std::type_identity_t<T> defaultValue, const std::string& context) {
        try {
            return Read<T>(key, context);
        } catch (const MissingKeyException&) {
            return defaultValue;
        }
    }

    std::string ReadBase64(std::string_view key, const std::string& context);
    std::string ReadBase64(std::string_view key, std::string_view defaultValue, const std::string& context);

    /// The names of all contexts; none while an object is open.
    std::vector<std::string> GetUsedContexts() const { return ContextNamesAtRoot(); }

    /// Makes the resolver of that class name and starts it on this reader's two sources.
    std::shared_ptr<ConflictResolver> ResolveConflict(const std::string& typeName, const std::string& context,
                                                      const std::string& rootName, const ContextParameters& parameters);

    /// The reader must outlive the routine.
    Routine Close() { return CloseContexts(); }

private:
    void ReadValue(std::string_view key, DataValue& value, const std::string& context);
};

/// All that data classes see of a save. No file is touched before Close, and none at all once something has failed.
class DataSerializerWriter : public DataSerializer<DataContextWriter> {
public:
    using DataSerializer::DataSerializer;

    /// From now on writes only record copies of their values, and Close does the work: hashing, encoding,
    /// compressing, files. So the main thread takes a consistent snapshot quickly, and a worker stores it without
    /// ever looking at live data.
    void DeferUntilClose() { m_isDeferring = true; }
    /// Runs `work` in its turn among the writes: at once, or during Close when they are deferred.
    void Schedule(std::function<void()> work);

    void BeginWrite(const std::string& context, const std::string& nameInParent);
    void EndWrite(const std::string& context, const std::string& nameInParent);

    template <SavedValue T>
    void Write(std::string_view key, T value, const std::string& context) {
        WriteValue(key, ToDataValue(std::move(value)), context);
    }
    void WriteBase64(std::string_view key, std::string_view text, const std::string& context);

    /// Given the contexts that a root used before, marks those it no longer uses to be deleted once the new data is
    /// in place, and returns the ones it uses now. Does nothing while an object is open.
    std::vector<std::string> CleanUnusedContexts(const std::vector<std::string>& usedContexts);

    /// Stores what was written. The routine throws when a write has failed, when a context holds no finished
    /// object, or when storing fails; the previous data is then still there. The writer must outlive the routine.
    Routine Close();
    /// True once Close has stored everything.
    bool Succeeded() const { return m_succeeded; }

private:
    struct DeferredWork {
        int contextLevel;
        std::function<void()> run;
    };

    void WriteValue(std::string_view key, DataValue value, const std::string& context);
    void FinishWriting();
    void DeleteUnusedContexts();

    bool m_isDeferring = false;
    bool m_succeeded = false;
    std::vector<DeferredWork> m_deferred;
    std::vector<std::string> m_unusedContexts;
};

extern template class DataSerializer<DataContextReader>;
extern template class DataSerializer<DataContextWriter>;

}  // namespace RozuVeviviv
