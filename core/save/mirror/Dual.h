#pragma once

#include "core/save/format/DataContext.h"
#include "core/save/mirror/IConflict.h"
#include "core/save/serializer/DataSerializer.h"

#include <array>

namespace RozuVeviviv {

class DualDataSerializerCapa : public DataSerializerCapa {
public:
    /// For the serializers of the two sources; null leaves them their family's own.
    std::shared_ptr<DataSerializerCapa> CapaA;
    std::shared_ptr<DataSerializerCapa> CapaB;
};

/// The family that keeps a save in two places: it writes everything through two other families, named by its add-on,
/// and reads from the one that a ConflictResolver has chosen.
namespace Dual {

/// The parameters that switch a source on or off; true when absent.
inline constexpr const char* SERIALIZERA_TOKEN = "ActivateSerializerA";
inline constexpr const char* SERIALIZERB_TOKEN = "ActivateSerializerB";

template <class Context>
class SerializerImpl : public DataSerializerImpl<Context> {
public:
    SerializerImpl();

    bool CanResolveConflict() const override { return true; }

protected:
    void SetParametersImpl() override;
    virtual std::unique_ptr<Context> CreateInstanceImpl(const std::string& context) = 0;

    std::array<RozuVeviviv::ConflictData, 2> m_sources;

private:
    bool KeepsStamp() const override { return true; }
    std::unique_ptr<Context> CreateContextImpl(const ContextParameters& parameters, int nestedChilds) override;
    void DeleteContextImpl(const ContextParameters&) override {}
    std::vector<std::filesystem::path> GetFilePathsImpl(const ContextParameters& parameters) const override;
};

/// Has no contexts to offer until a source is chosen.
class SerializerReader final : public SerializerImpl<DataContextReader>, public IConflict {
public:
    const RozuVeviviv::ConflictData& ConflictDataA() const override { return m_sources[0]; }
    const RozuVeviviv::ConflictData& ConflictDataB() const override { return m_sources[1]; }
    void ChooseA() override { Choose(ConflictDataA()); }
    void ChooseB() override { Choose(ConflictDataB()); }

    Routine Close() override;

private:
    void Choose(const RozuVeviviv::ConflictData& source);
    std::unique_ptr<DataContextReader> CreateInstanceImpl(const std::string& context) override;

    std::unique_ptr<DataSerializerReader> m_innerSerializer;
};

/// Leaves out a source whose writer cannot be made, and fails when that leaves none.
class SerializerWriter final : public SerializerImpl<DataContextWriter> {
public:
    /// Stores every source that it can, and then passes on the first failure.
    Routine Close() override;

private:
    void SetParametersImpl() override;
    std::unique_ptr<DataContextWriter> CreateInstanceImpl(const std::string& context) override;

    std::vector<std::unique_ptr<DataSerializerWriter>> m_innerSerializers;
};

extern template class SerializerImpl<DataContextReader>;
extern template class SerializerImpl<DataContextWriter>;

}  // namespace Dual
}  // namespace RozuVeviviv
