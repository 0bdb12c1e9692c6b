#pragma once

#include "core/save/format/FileFamily.h"

/// The family of the game's saves and balance data: keyed streams of little-endian values, in ".dat" files.
namespace RozuVeviviv::BinaryStream {

class SerializerReader final : public FileFamilyReader {
public:
    SerializerReader();

private:
    std::unique_ptr<DataContextReader> CreateInstanceImpl(std::shared_ptr<MemoryStream> stream,
                                                          const ContextParameters& parameters,
                                                          int nestedChilds) override;
};

class SerializerWriter final : public FileFamilyWriter {
public:
    SerializerWriter();

private:
    std::unique_ptr<DataContextWriter> CreateInstanceImpl(std::shared_ptr<MemoryStream> stream,
                                                          const ContextParameters& parameters,
                                                          int nestedChilds) override;
};

}  // namespace RozuVeviviv::BinaryStream
