#pragma once

#include "core/save/serializer/ContextParameters.h"
#include "core/save/serializer/DataSerializerCapa.h"
#include "core/save/serializer/Routine.h"
#include "engine/platform/DateTime.h"
#include "engine/runtime/Ref.h"

#include <filesystem>

namespace RozuVeviviv {

class SerializerBackendAddon;

/// Who saved a source, and when: what a conflict resolver decides by.
struct ResolveConflictData {
    std::string InstallId;
    Engine::DateTime LastUpdated;
};

/// What the reading and the writing side of every serializer family have in common.
class SerializerFamily {
public:
    static constexpr const char* CONTEXT_TOKEN = "context";
    static constexpr const char* INSTALL_ID_TOKEN = "installId";
    static constexpr const char* NESTED_CHILDS_TOKEN = "nestedChilds";
    static constexpr int NESTED_CHILDS_DEFAULT_COUNT = 10;

    virtual ~SerializerFamily() = default;

    /// Keeps the defaults for every context. With "installId" among them this is a save, and a family that keeps a
    /// stamp notes the installation and the time in its add-on's data.
    void SetParameters(ContextParameters parameters);
    std::vector<std::string> GetValidCreateContextParameters() const;

    void DeleteContext(const std::string& name) { DeleteContextImpl(Merge(name, {})); }
    /// The files that a context is stored in, whether or not they exist.
    std::vector<std::filesystem::path> GetFilePaths(const std::string& name) const {
        return GetFilePathsImpl(Merge(name, {}));
    }

    /// Whether the family keeps two sources, between which a load must choose.
    virtual bool CanResolveConflict() const { return false; }
    /// The last step of closing a serializer, after its contexts were closed.
    virtual Routine Close() = 0;

    std::shared_ptr<DataSerializerCapa> CAPA;
    ResolveConflictData ConflictData;
    /// The add-on that registered the family, if one did. The application cannot be asked for it, since that no longer
    /// answers during the last save at shutdown.
    Engine::Ref<SerializerBackendAddon> BackendAddon;

protected:
    explicit SerializerFamily(std::shared_ptr<DataSerializerCapa> capa) : CAPA(std::move(capa)) {}

    /// Whether the family's conflict data is kept in its add-on's data. Only then is the add-on looked at, and the
    /// serializer must be made on the main thread.
    virtual bool KeepsStamp() const { return false; }

    virtual void SetParametersImpl() {}
    virtual std::vector<std::string> GetValidCreateContextParametersImpl() const { return {}; }
    virtual void DeleteContextImpl(const ContextParameters& parameters) = 0;
    virtual std::vector<std::filesystem::path> GetFilePathsImpl(const ContextParameters& parameters) const = 0;

    static std::string ContextName(const ContextParameters& merged) {
        return FindParameter<std::string>(merged, CONTEXT_TOKEN).value();
    }
    /// The caller's parameters, the context's name, and the serializer's defaults for the rest.
    ContextParameters Merge(const std::string& name, ContextParameters parameters) const;

    ContextParameters m_parameters;
};

/// One side of a serializer family: makes its contexts, which are DataContextReaders or DataContextWriters.
template <class Context>
class DataSerializerImpl : public SerializerFamily {
public:
    std::unique_ptr<Context> CreateContext(const std::string& name, ContextParameters parameters) {
        const ContextParameters merged = Merge(name, std::move(parameters));
        return CreateContextImpl(merged,
                                 FindParameter<int>(merged, NESTED_CHILDS_TOKEN).value_or(NESTED_CHILDS_DEFAULT_COUNT));
    }

protected:
    using SerializerFamily::SerializerFamily;

    /// `nestedChilds` is the depth of nesting to make room for; it is no limit.
    virtual std::unique_ptr<Context> CreateContextImpl(const ContextParameters& parameters, int nestedChilds) = 0;
};

}  // namespace RozuVeviviv
