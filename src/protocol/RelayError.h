#pragma once
// Why the relay refused a request, as both ends name it; also what a reader of a relay frame returns when
// the frame is not a message of its kind.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace protocol {

enum class RelayErrorCode {
    Malformed,         // not JSON, an unknown kind, or a field missing or of the wrong kind
    TooLarge,          // the frame is over the size limit
    TooDeep,           // the frame nests deeper than the limit
    NotConnected,      // a request came before the connect request was accepted
    AlreadyConnected,  // a second connect request on one connection
    UnknownApp,        // the application id is not this relay's
    UserTaken,         // the user id belongs to another device's secret
    Unauthenticated,   // the user id is an account's, and the connection gave no valid token of it
    Unavailable,       // the relay could not check the user id just now
    NotSubscribed,     // a publish to a channel that the sender does not hold
    TooManyFriends,    // the watched users would be over the limit
};

std::string_view RelayErrorName(RelayErrorCode code);
std::optional<RelayErrorCode> RelayErrorFromName(std::string_view name);

struct RelayError {
    RelayErrorCode code = RelayErrorCode::Malformed;
    std::string text;
};

// A message read from outside, or the reason it could not be read.
template <class T>
class Checked {
public:
    Checked(T value) : content(std::move(value)) {}
    Checked(RelayError error) : content(std::move(error)) {}

    explicit operator bool() const { return std::holds_alternative<T>(content); }
    T& operator*() { return std::get<T>(content); }
    const T& operator*() const { return std::get<T>(content); }
    T* operator->() { return &std::get<T>(content); }
    const T* operator->() const { return &std::get<T>(content); }
    const RelayError& Error() const { return std::get<RelayError>(content); }

    // Carries an error over to a reader of another kind.
    template <class U>
    Checked<U> ErrorAs() const {
        return Checked<U>(Error());
    }

private:
    std::variant<T, RelayError> content;
};

}  // namespace protocol
