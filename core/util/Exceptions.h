#pragma once

#include <stdexcept>

/// The framework's general errors.
namespace RozuVeviviv {

/// The call does not fit the state that the object is in.
struct InvalidOperationException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The program asks for a class that it never registered, or registers one that does not belong.
struct InvalidProgramException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A text is not in the form that it must have.
struct FormatException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace RozuVeviviv
