#pragma once
// A value read from outside, or the reason it could not be read, so that no reader has to throw.

#include <cassert>
#include <string>
#include <utility>
#include <variant>

namespace protocol {

struct Failure {
    std::string message;
};

template <class T>
class Expected {
public:
    Expected(T value) : content(std::move(value)) {}
    Expected(Failure failure) : content(std::move(failure)) {}

    bool HasValue() const { return content.index() == 0; }
    explicit operator bool() const { return HasValue(); }

    const T& Value() const& {
        assert(HasValue());
        return std::get<0>(content);
    }
    T& Value() & {
        assert(HasValue());
        return std::get<0>(content);
    }
    T&& Value() && {
        assert(HasValue());
        return std::get<0>(std::move(content));
    }
    const T& operator*() const& { return Value(); }
    T& operator*() & { return Value(); }
    const T* operator->() const { return &Value(); }

    const std::string& Error() const {
        assert(!HasValue());
        return std::get<1>(content).message;
    }

private:
    std::variant<T, Failure> content;
};

}  // namespace protocol
