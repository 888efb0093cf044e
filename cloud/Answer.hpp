/*
 * Lets an operation return its value or a Failure without throwing: test ok() before reading
 * value; failure means something only when value is empty, and Done stands for plain success.
 */
#pragma once

#include <optional>
#include <string>
#include <variant>

namespace paw::cloud {

enum class FailureKind { Permission, Invalid, Unauthenticated, NotFound, Unavailable };

struct Failure {
    FailureKind kind = FailureKind::Unavailable;
    std::string message;
};

// A value or why there is none.
template <class T> struct Answer {
    std::optional<T> value;
    Failure failure;

    Answer(T v) : value(std::move(v)) {}
    Answer(Failure f) : failure(std::move(f)) {}
    bool ok() const { return value.has_value(); }
};
using Done = std::monostate;

} // namespace paw::cloud
