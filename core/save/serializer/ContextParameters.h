#pragma once

#include "core/util/Exceptions.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace RozuVeviviv {

class MemoryStream;

/// Named settings for a serializer and its contexts, such as the "folder" of its files or a ready-made "stream".
using ContextParameter = std::variant<std::string, int, bool, std::shared_ptr<MemoryStream>>;
using ContextParameters = std::map<std::string, ContextParameter, std::less<>>;

/// Nothing when the parameter is absent; throws when it is of another type.
template <class T>
std::optional<T> FindParameter(const ContextParameters& parameters, std::string_view name) {
    const auto found = parameters.find(name);
    if (found == parameters.end())
        return std::nullopt;
    if (!std::holds_alternative<T>(found->second))
        throw InvalidOperationException("The parameter [" + found->first + "] has the wrong type");
    return std::get<T>(found->second);
}

}  // namespace RozuVeviviv
