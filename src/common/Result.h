#pragma once
// The answer of a reader of outside or saved data: a value, or a text that says why there is none.

#include <cassert>
#include <optional>
#include <string>
#include <utility>

namespace common {

template <class T>
class Result {
public:
    static Result Success(T value) { return Result(std::move(value), {}); }
    static Result Failure(std::string error) { return Result(std::nullopt, std::move(error)); }

    bool Ok() const { return value.has_value(); }
    explicit operator bool() const { return Ok(); }

    const T& Value() const& {
        assert(Ok());
        return *value;
    }
    T& Value() & {
        assert(Ok());
        return *value;
    }
    T&& Value() && {
        assert(Ok());
        return std::move(*value);
    }
    const T* operator->() const { return &Value(); }
    T* operator->() { return &Value(); }

    // Empty when the value is there.
    const std::string& Error() const { return error; }

private:
    Result(std::optional<T> value, std::string error) : value(std::move(value)), error(std::move(error)) {}

    std::optional<T> value;
    std::string error;
};

}  // namespace common
