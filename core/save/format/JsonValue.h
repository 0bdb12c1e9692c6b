#pragma once

#include "core/save/serializer/DataValue.h"

#include <nlohmann/json_fwd.hpp>

/// The forms of single values in a JSON save.
namespace RozuVeviviv::JsonStream {

/// A JSON string that holds nothing but printable ASCII.
std::string Quote(std::string_view text);

std::string ToJson(const DataValue& value);

/// Converts to the kind that `value` holds; throws CorruptDataException when that would change the value.
void FromJson(const nlohmann::json& item, DataValue& value);

}  // namespace RozuVeviviv::JsonStream
