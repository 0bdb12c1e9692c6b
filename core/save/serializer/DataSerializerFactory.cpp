/*
 * Turns a family name into a working reader or writer through two tables of makers, one for each
 * side. Registration files a maker under a name derived from the class's run-time type; creation
 * builds the same name from the family's, runs the maker found there and wraps the new
 * implementation in a serializer. A family must therefore be registered before it is asked for,
 * and an unknown one ends in an exception, not a null pointer.
 */
#include "core/save/serializer/DataSerializerFactory.h"

#include "core/save/format/BinaryStream.h"
#include "core/save/format/JsonStream.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Service.h"

namespace RozuVeviviv {
namespace {

template <class Serializer, class Impl>
std::unique_ptr<Serializer> Create(std::unique_ptr<Impl> implementation, ContextParameters parameters,
                                   std::shared_ptr<DataSerializerCapa> overrideCAPA) {
    // Before the parameters, so that a family that makes inner serializers can hand its capabilities on.
    if (overrideCAPA)
        implementation->CAPA = std::move(overrideCAPA);
    return std::make_unique<Serializer>(std::move(implementation), std::move(parameters));
}

}  // namespace

template <class Base>
std::string RegisterHelper<Base>::GetName(const std::type_info& type) {
    const std::string fullName = Engine::FullClassName(type);
    const std::size_t lastDot = fullName.rfind('.');
    // A.BinaryStream.SerializerReader becomes BinaryStream.SerializerReader. With a single dot the
    // inner search finds nothing, and npos + 1 wraps to 0, so the name is kept whole.
    return lastDot == std::string::npos ? fullName : fullName.substr(fullName.rfind('.', lastDot - 1) + 1);
}

template <class Base>
std::unique_ptr<Base> RegisterHelper<Base>::Instantiate(const std::string& name) const {
    if (m_Types.empty())
        throw InvalidProgramException("[RegisterHelper] - Instantiate: Invalid parent type " +
                                      Engine::FullClassName(typeid(Base)));
    const auto found = m_Types.find(name);
    if (found == m_Types.end())
        throw InvalidProgramException("[RegisterHelper] - Instantiate: Invalid child type " + name);
    return found->second();
}

// The member definitions above are visible only in this file, and the header declares these two
// instances extern, so a table for another base needs its own line here.
template class RegisterHelper<DataSerializerFactory::ReaderImpl>;
template class RegisterHelper<DataSerializerFactory::WriterImpl>;

std::unique_ptr<DataSerializerReader>
DataSerializerFactory::CreateReader(const std::string& serializerName, ContextParameters contextParameters,
                                    std::shared_ptr<DataSerializerCapa> overrideCAPA) {
    return Create<DataSerializerReader>(Readers().Instantiate(serializerName + ".SerializerReader"),
                                        std::move(contextParameters), std::move(overrideCAPA));
}

std::unique_ptr<DataSerializerWriter>
DataSerializerFactory::CreateWriter(const std::string& serializerName, ContextParameters contextParameters,
                                    std::shared_ptr<DataSerializerCapa> overrideCAPA) {
    return Create<DataSerializerWriter>(Writers().Instantiate(serializerName + ".SerializerWriter"),
                                        std::move(contextParameters), std::move(overrideCAPA));
}

void DataSerializerFactory::RegisterAll() {
    // No add-on is passed, so what these makers build takes no stamp in SetParameters.
    RegisterReader<BinaryStream::SerializerReader>();
    RegisterWriter<BinaryStream::SerializerWriter>();
    RegisterReader<JsonStream::SerializerReader>();
    RegisterWriter<JsonStream::SerializerWriter>();
}

// Empties both tables, so makers that add-ons registered go as well.
void DataSerializerFactory::UnRegisterAll() {
    Readers().Clean();
    Writers().Clean();
}

RegisterHelper<DataSerializerFactory::ReaderImpl>& DataSerializerFactory::Readers() {
    return Engine::Service<RegisterHelper<ReaderImpl>>();
}

RegisterHelper<DataSerializerFactory::WriterImpl>& DataSerializerFactory::Writers() {
    return Engine::Service<RegisterHelper<WriterImpl>>();
}

}  // namespace RozuVeviviv
