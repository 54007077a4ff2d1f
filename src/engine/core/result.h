// Failures are returned, not thrown: `return Fail("{}: no such row", path);`
#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace gridhold {

// A type of its own, so that a Result<std::string> can tell a failure from a text.
struct Failure {
    std::string message;
};

template <class... Args>
Failure Fail(fmt::format_string<Args...> format, Args&&... args) {
    return {fmt::format(format, std::forward<Args>(args)...)};
}

template <class T>
class [[nodiscard]] Result {
public:
    // Both constructors are implicit, so a function can return a plain value or a Failure
    // directly.
    Result(T value) : outcome_(std::move(value)) {}
    Result(Failure failure) : outcome_(std::move(failure)) {}

    explicit operator bool() const { return outcome_.index() == 0; }
    // Test the result first: std::get throws std::bad_variant_access when it holds a failure.
    T& operator*() { return std::get<0>(outcome_); }
    const T& operator*() const { return std::get<0>(outcome_); }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }
    const Failure& Error() const { return std::get<1>(outcome_); }

private:
    std::variant<T, Failure> outcome_;
};

// The result of something that yields no value; `return {};` is success.
class [[nodiscard]] Status {
public:
    Status() = default;
    Status(Failure failure) : failure_(std::move(failure)) {}

    explicit operator bool() const { return !failure_; }
    // Only for a failed status; after success the optional is empty and reading it is undefined.
    const Failure& Error() const { return *failure_; }

private:
    std::optional<Failure> failure_;
};

}  // namespace gridhold
