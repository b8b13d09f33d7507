#pragma once
// Reads the fields of one relay message, checking each against its kind and bounds, and gathers the first
// fault so that a validator reads as the list of its fields.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "protocol/RelayError.h"

namespace protocol {

// Parses one frame, bounded in size and nesting; the result is always a JSON object.
Checked<nlohmann::ordered_json> ParseRelayFrame(std::string_view text, std::size_t maxBytes);

// True for a channel name or user id: 1 to kMaxNameBytes bytes, no control characters.
bool IsRelayName(std::string_view name);

class RelayFields {
public:
    explicit RelayFields(const nlohmann::ordered_json& object) : object(object) {}

    std::string Name(std::string_view key);
    std::string Text(std::string_view key, std::size_t minBytes, std::size_t maxBytes);
    // Empty when the field is absent.
    std::string OptionalText(std::string_view key, std::size_t minBytes, std::size_t maxBytes);
    std::vector<std::string> Names(std::string_view key, std::size_t maxCount);
    std::vector<std::string> OptionalNames(std::string_view key, std::size_t maxCount);
    std::int64_t Integer(std::string_view key, std::int64_t min, std::int64_t max);
    std::optional<std::int64_t> OptionalInteger(std::string_view key);
    bool Bool(std::string_view key);
    nlohmann::ordered_json Object(std::string_view key);

    // The message when every field was sound, else the first fault.
    template <class T>
    Checked<T> Finish(T message) const {
        if (problem.empty()) {
            return message;
        }
        return RelayError{RelayErrorCode::Malformed, problem};
    }

private:
    const nlohmann::ordered_json* Find(std::string_view key);
    void Fault(std::string_view key, std::string_view what);

    const nlohmann::ordered_json& object;
    std::string problem;
};

}  // namespace protocol
