#pragma once

#include "core/save/format/FileFamily.h"

/// The family that a person can read: each context is one JSON document, in a ".json" file. Every key that is read
/// must be there, even when the read has a default.
namespace RozuVeviviv::JsonStream {

/// The parameter that says whether to indent the text; true when absent.
inline constexpr const char* PRETTYPRINT_TOKEN = "PrettyPrint";

/// Opening a context parses its document, and throws CorruptDataException when that fails.
class SerializerReader final : public FileFamilyReader {
public:
    SerializerReader();

private:
    std::vector<std::string> GetValidCreateContextParametersImpl() const override;
    std::unique_ptr<DataContextReader> CreateInstanceImpl(std::shared_ptr<MemoryStream> stream,
                                                          const ContextParameters& parameters,
                                                          int nestedChilds) override;
};

class SerializerWriter final : public FileFamilyWriter {
public:
    SerializerWriter();

private:
    std::vector<std::string> GetValidCreateContextParametersImpl() const override;
    std::unique_ptr<DataContextWriter> CreateInstanceImpl(std::shared_ptr<MemoryStream> stream,
                                                          const ContextParameters& parameters,
                                                          int nestedChilds) override;
};

}  // namespace RozuVeviviv::JsonStream
