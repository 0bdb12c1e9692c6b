/*
 * Mirrors a save over two other serializer families. SetParametersImpl fills m_sources from the
 * add-on and the parameters, with A at index 0 and B at index 1. The writer opens an inner writer
 * for each source at that point, and its contexts repeat every call to all of them. The reader
 * opens its single inner reader only when Choose is called, so contexts can be created only after
 * that. The outer contexts merely forward to contexts that the inner serializers own, and the
 * inner serializers store or release those in their own Close.
 */
#include "core/save/mirror/Dual.h"

#include "core/save/SerializerAddons.h"
#include "core/save/serializer/DataSerializerFactory.h"

namespace RozuVeviviv::Dual {
namespace {

// The inner contexts keep their own headers and key tables, so the two forwarders below count as random-access.
class ContextReader final : public DataContextReader {
public:
    explicit ContextReader(DataContextReader& inner) : m_innerContext(inner) {}

    bool SupportRandomAccess() const override { return true; }
    bool IsValid() const override { return m_innerContext.IsValid(); }
    bool CanBeClosed() const override { return m_innerContext.CanBeClosed(); }
    std::int64_t Position() const override { return m_innerContext.Position(); }
    void SetPosition(std::int64_t position) override { m_innerContext.SetPosition(position); }
    // The outer serializer counts the objects and asks for the header; the inner serializer's own
    // BeginRead is never involved, so the call has to reach its context from here.
    std::optional<std::uint32_t> ReadMasterHeader() override { return m_innerContext.ReadMasterHeader(); }

private:
    void BeginReadImpl(const std::string& nameInParent, std::uint32_t masterVersion) override {
        m_innerContext.BeginRead(nameInParent, masterVersion);
    }
    void EndReadImpl() override { m_innerContext.EndRead(); }
    void ReadImp(std::string_view key, DataValue& value) override { m_innerContext.Read(key, value); }

    // Owned by the inner serializer, which must outlive this object. CloseContexts sees to that by
    // dropping the outer contexts before it closes the implementation.
    DataContextReader& m_innerContext;
};

class ContextWriter final : public DataContextWriter {
public:
    explicit ContextWriter(std::vector<DataContextWriter*> inner) : m_innerContexts(std::move(inner)) {}

    bool SupportRandomAccess() const override { return true; }
    bool IsValid() const override { return std::ranges::all_of(m_innerContexts, &DataContext::IsValid); }
    // The slowest inner context decides, so the outer serializer keeps waiting until all of them
    // are ready.
    bool CanBeClosed() const override { return std::ranges::all_of(m_innerContexts, &DataContext::CanBeClosed); }

    void WriteMasterHeader(std::uint32_t masterVersion) override {
        for (DataContextWriter* inner : m_innerContexts)
            inner->WriteMasterHeader(masterVersion);
    }

private:
    void BeginWriteImpl(const std::string& nameInParent, std::uint32_t masterVersion) override {
        for (DataContextWriter* inner : m_innerContexts)
            inner->BeginWrite(nameInParent, masterVersion);
    }

    void EndWriteImpl() override {
        for (DataContextWriter* inner : m_innerContexts)
            inner->EndWrite();
    }

    void WriteImp(std::string_view key, const DataValue& value) override {
        for (DataContextWriter* inner : m_innerContexts)
            inner->Write(key, value);
    }

    std::vector<DataContextWriter*> m_innerContexts;
};

}  // namespace

template <class Context>
SerializerImpl<Context>::SerializerImpl() : DataSerializerImpl<Context>(std::make_shared<DualDataSerializerCapa>()) {}

template <class Context>
void SerializerImpl<Context>::SetParametersImpl() {
    const auto addon = this->BackendAddon.template As<DualSerializerBackendAddon>();
    if (!addon)
        throw InvalidOperationException("[DualSerializer] - SetParameters: The Dual add-on is not registered");

    // A parameter of another type than bool makes FindParameter throw instead of counting as
    // absent.
    const auto isOn = [this](const char* name) { return FindParameter<bool>(this->m_parameters, name).value_or(true); };
    // Null when CAPA is of another kind; both sources then get a null capa.
    const auto capa = std::dynamic_pointer_cast<DualDataSerializerCapa>(this->CAPA);
    m_sources[0] = {isOn(SERIALIZERA_TOKEN), addon->SerializerAName(), {}, capa ? capa->CapaA : nullptr};
    m_sources[1] = {isOn(SERIALIZERB_TOKEN), addon->SerializerBName(), {}, capa ? capa->CapaB : nullptr};
}

template <class Context>
std::unique_ptr<Context> SerializerImpl<Context>::CreateContextImpl(const ContextParameters& parameters,
                                                                    int /*nestedChilds*/) {
    const std::string context = SerializerFamily::ContextName(parameters);
    for (auto& source : m_sources) {
        // Only the first context name sticks: after "main" and then "extra", both sources still
        // say "main".
        if (source.DefaultContext.empty())
            source.DefaultContext = context;
    }
    return CreateInstanceImpl(context);
}

template <class Context>
std::vector<std::filesystem::path>
SerializerImpl<Context>::GetFilePathsImpl(const ContextParameters& parameters) const {
    std::vector<std::filesystem::path> paths;
    for (const auto& source : m_sources) {
        if (!source.UseSerializer)
            continue;
        try {
            // A reader is made just to ask for its paths, for the writing side as well, and is
            // dropped at the end of the block.
            const auto reader = DataSerializerFactory::CreateReader(source.SerializerName, this->m_parameters);
            std::ranges::move(reader->GetFilePaths(SerializerFamily::ContextName(parameters)),
                              std::back_inserter(paths));
        } catch (const InvalidProgramException&) {  // NOLINT(bugprone-empty-catch)
            // A source without a registered family is never written, so it has no files.
        }
    }
    return paths;
}

// The member definitions exist only here, and the header declares these two instantiations extern,
// so a further Context type would need its own line.
template class SerializerImpl<DataContextReader>;
template class SerializerImpl<DataContextWriter>;

void SerializerReader::Choose(const RozuVeviviv::ConflictData& source) {
    if (m_innerSerializer)
        throw InvalidOperationException("[DualSerializer] - Choose: A source has been chosen already");
    // With an empty name no inner reader is made, and CreateContext goes on failing.
    if (!source.SerializerName.empty())
        m_innerSerializer = DataSerializerFactory::CreateReader(source.SerializerName, m_parameters, source.Capa);
}

std::unique_ptr<DataContextReader> SerializerReader::CreateInstanceImpl(const std::string& context) {
    if (!m_innerSerializer)
        throw InvalidOperationException("[DualSerializer] - CreateContext: No source has been chosen");
    return std::make_unique<ContextReader>(m_innerSerializer->CreateContext(context));
}

Routine SerializerReader::Close() {
    // Without a choice nothing was opened, so closing an unused reader is no error.
    if (!m_innerSerializer)
        co_return;
    for (Routine step = m_innerSerializer->Close(); step.MoveNext();)
        co_yield {};
}

void SerializerWriter::SetParametersImpl() {
    // Has to run first, because it fills the m_sources that the loop below goes through.
    SerializerImpl::SetParametersImpl();
    for (const auto& source : m_sources) {
        if (!source.UseSerializer)
            continue;
        try {
            m_innerSerializers.push_back(
                DataSerializerFactory::CreateWriter(source.SerializerName, m_parameters, source.Capa));
        } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch)
            // One copy of the save is better than none.
        }
    }
}

std::unique_ptr<DataContextWriter> SerializerWriter::CreateInstanceImpl(const std::string& context) {
    if (m_innerSerializers.empty())
        throw InvalidOperationException("[DualSerializer] - CreateContext: There is no source to write to");
    std::vector<DataContextWriter*> innerContexts;
    innerContexts.reserve(m_innerSerializers.size());
    // Each inner writer gets a context of the same name, so either copy can later be read alone.
    for (const auto& inner : m_innerSerializers)
        innerContexts.push_back(&inner->CreateContext(context));
    return std::make_unique<ContextWriter>(std::move(innerContexts));
}

Routine SerializerWriter::Close() {
    std::exception_ptr firstError;
    for (const auto& inner : m_innerSerializers) {
        try {
            for (Routine step = inner->Close(); step.MoveNext();)
                co_yield {};
        } catch (const std::exception&) {
            // The error is held back so that the next source is still stored. If A fails and B
            // succeeds, B has the new save, yet the rethrow below makes the outer writer report a
            // failure. Of two errors, A's is the one passed on.
            if (!firstError)
                firstError = std::current_exception();
        }
    }
    if (firstError)
        std::rethrow_exception(firstError);
}

}  // namespace RozuVeviviv::Dual
