#pragma once

#include "core/save/serializer/DataSerializerCapa.h"

#include <string>

namespace RozuVeviviv {

/// One of the two sources of a mirrored save.
struct ConflictData {
    bool UseSerializer = true;
    std::string SerializerName;  ///< Its family; empty when the source is not configured.
    std::string DefaultContext;  ///< The first context that was made through the mirroring serializer.
    std::shared_ptr<DataSerializerCapa> Capa;
};

/// A reader with two sources, as its conflict resolver sees it.
class IConflict {
public:
    virtual ~IConflict() = default;

    virtual const ConflictData& ConflictDataA() const = 0;
    virtual const ConflictData& ConflictDataB() const = 0;
    virtual void ChooseA() = 0;
    virtual void ChooseB() = 0;
};

}  // namespace RozuVeviviv
