#pragma once
// A value, or the reason it could not be had. Every operation of the save
// layer that can fail returns one; a caller that drops it gets a warning.
//
//     Result<Bytes> read = readWholeFile(path);
//     if (!read.ok()) return failure(read.error());
//     use(*read);

#include "save/file_error.h"

#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace tevrin {

// The reason, on its way into a Result of any value type.
template <class E>
struct Failure {
    E error;
};

// `failure({FileErrorKind::NotFound, path, {}})` is a failed Result<T> for every T.
template <class E = FileError>
Failure<E> failure(E error) {
    return {std::move(error)};
}

template <class T, class E = FileError>
class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(Failure<E> failed) : state_(std::in_place_index<1>, std::move(failed.error)) {}

    bool ok() const { return state_.index() == 0; }
    // The value or the reason: asking for the one it does not hold throws std::bad_variant_access.
    const T& value() const& { return std::get<0>(state_); }
    T& value() & { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }
    const E& error() const { return std::get<1>(state_); }

    const T& operator*() const& { return value(); }
    T& operator*() & { return value(); }
    T&& operator*() && { return std::move(*this).value(); }
    const T* operator->() const { return &value(); }
    T* operator->() { return &value(); }

    // The value, or `fallback` when it failed.
    T valueOr(T fallback) const& { return ok() ? value() : std::move(fallback); }
    // The value, dropping the reason: for the callers that only ask whether.
    std::optional<T> takeValue() && {
        if (!ok()) return std::nullopt;
        return std::move(*this).value();
    }

    // A failure equals no value.
    friend bool operator==(const Result& result, const T& value) { return result.ok() && result.value() == value; }

private:
    std::variant<T, E> state_;
};

// Nothing but success, or the reason.
template <class E>
class [[nodiscard]] Result<void, E> {
public:
    Result() = default;
    Result(Failure<E> failed) : error_(std::move(failed.error)) {}

    bool ok() const { return !error_; }
    const E& error() const { return error_.value(); }

private:
    std::optional<E> error_;
};

// The result of a file operation that produces nothing but may fail.
using FileResult = Result<void>;

} // namespace tevrin
