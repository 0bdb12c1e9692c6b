#pragma once

#include "core/util/Exceptions.h"

/// The errors of reading and writing saved data.
namespace RozuVeviviv {

/// There is nothing valid to read; the caller starts anew.
struct NoDataException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The data was written by a newer version of the application.
struct FutureDataException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The stream is cut short, or holds something that no writer produces.
struct CorruptDataException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The open object of a keyed context does not hold the key. The only error that a read with a default absorbs.
struct MissingKeyException : InvalidOperationException {
    using InvalidOperationException::InvalidOperationException;
};

/// Two texts cannot be told apart by their hashes.
struct HashConflictException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The serializer holds no context of that name.
struct InvalidContextException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The registry does not know the class or the class token.
struct UnknownClassDataException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace RozuVeviviv
