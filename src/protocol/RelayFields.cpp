/*
 * Parses a relay frame under size and nesting bounds, then lets a reader pull typed fields from
 * it. Each accessor looks its key up with Find and checks kind and bounds; on failure it records a
 * Fault and returns a harmless placeholder instead of stopping. The reader can thus run straight
 * through its fields, and its values count only once Finish has found no recorded problem. Strings
 * and objects are moved out of the shared frame, which must outlive the RelayFields that refers to
 * it.
 */
#include "protocol/RelayFields.h"

#include <algorithm>

#include <fmt/format.h>

#include "protocol/Json.h"
#include "protocol/RelayLimits.h"

namespace protocol {

using nlohmann::ordered_json;

// The cheap checks on the raw text come first, so an oversized or too deeply nested frame is
// refused before a value tree is built. Both bounds are inclusive: 16 levels pass, 17 give
// TooDeep.
Checked<ordered_json> ParseRelayFrame(std::string_view text, std::size_t maxBytes) {
    if (text.size() > maxBytes) {
        return RelayError{RelayErrorCode::TooLarge,
                          fmt::format("a frame may hold at most {} bytes", maxBytes)};
    }
    if (TextNestingDepth(text) > RelayLimits::kMaxNesting) {
        return RelayError{RelayErrorCode::TooDeep,
                          fmt::format("a frame may nest at most {} deep", RelayLimits::kMaxNesting)};
    }
    // With exceptions turned off, bad JSON comes back as a discarded value, which has to be tested
    // before use.
    ordered_json parsed = ordered_json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        return RelayError{RelayErrorCode::Malformed, "a frame is one JSON object"};
    }
    return parsed;
}

bool IsRelayName(std::string_view name) {
    // The length is in bytes, so 64 two-byte characters just fit in 128. The cast matters where
    // char is signed: the UTF-8 byte 0xC3 would be -61 there and be taken for a control character.
    return !name.empty() && name.size() <= RelayLimits::kMaxNameBytes &&
           std::ranges::none_of(name,
                                [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

ordered_json* RelayFields::Find(std::string_view key) {
    const auto found = object.find(key);
    // A key holding JSON null is still found, so it fails the kind check even for an optional
    // field; only an absent key counts as missing.
    return found == object.end() ? nullptr : &*found;
}

void RelayFields::Fault(std::string_view key, std::string_view what) {
    // Later faults are dropped, so the order in which a reader asks for its fields decides which
    // one is reported.
    if (problem.empty()) {
        problem = fmt::format("\"{}\" must be {}", key, what);
    }
}

std::string RelayFields::Name(std::string_view key) {
    ordered_json* value = Find(key);
    if (value == nullptr || !value->is_string() || !IsRelayName(value->get_ref<const std::string&>())) {
        Fault(key,
              fmt::format("a name of 1 to {} bytes without control characters", RelayLimits::kMaxNameBytes));
        return {};
    }
    // The key stays in the frame with a moved-from string, which is why a second read of it would
    // be unreliable.
    return std::move(value->get_ref<std::string&>());
}

std::string RelayFields::Text(std::string_view key, std::size_t minBytes, std::size_t maxBytes) {
    ordered_json* value = Find(key);
    if (value == nullptr || !value->is_string() || value->get_ref<const std::string&>().size() < minBytes ||
        value->get_ref<const std::string&>().size() > maxBytes) {
        Fault(key, fmt::format("a text of {} to {} bytes", minBytes, maxBytes));
        return {};
    }
    return std::move(value->get_ref<std::string&>());
}

std::string RelayFields::OptionalText(std::string_view key, std::size_t minBytes, std::size_t maxBytes) {
    return Find(key) == nullptr ? std::string() : Text(key, minBytes, maxBytes);
}

std::vector<std::string> RelayFields::Names(std::string_view key, std::size_t maxCount) {
    const ordered_json* value = Find(key);
    const auto isName = [](const ordered_json& item) {
        return item.is_string() && IsRelayName(item.get_ref<const std::string&>());
    };
    if (value == nullptr || !value->is_array() || value->size() > maxCount ||
        !std::ranges::all_of(*value, isName)) {
        Fault(key, fmt::format("a list of at most {} names", maxCount));
        return {};
    }
    // This copies the names, keeping order and duplicates; an empty list is accepted, while one
    // bad name refuses the whole list.
    return value->get<std::vector<std::string>>();
}

std::vector<std::string> RelayFields::OptionalNames(std::string_view key, std::size_t maxCount) {
    return Find(key) == nullptr ? std::vector<std::string>{} : Names(key, maxCount);
}

std::int64_t RelayFields::Integer(std::string_view key, std::int64_t min, std::int64_t max) {
    const ordered_json* value = Find(key);
    if (value == nullptr || !value->is_number_integer() || value->get<std::int64_t>() < min ||
        value->get<std::int64_t>() > max) {
        Fault(key, fmt::format("a whole number from {} to {}", min, max));
        // The placeholder is within the caller's range, so narrowing it to int is harmless. A
        // value written as 2.0 is a float in JSON terms and ends up here.
        return min;
    }
    return value->get<std::int64_t>();
}

std::optional<std::int64_t> RelayFields::OptionalInteger(std::string_view key) {
    const ordered_json* value = Find(key);
    if (value == nullptr) {
        return std::nullopt;
    }
    if (!value->is_number_integer()) {
        Fault(key, "a whole number");
        return std::nullopt;
    }
    return value->get<std::int64_t>();
}

bool RelayFields::Bool(std::string_view key) {
    const ordered_json* value = Find(key);
    if (value == nullptr || !value->is_boolean()) {
        Fault(key, "true or false");
        return false;
    }
    return value->get<bool>();
}

ordered_json RelayFields::Object(std::string_view key) {
    ordered_json* value = Find(key);
    if (value == nullptr || !value->is_object()) {
        Fault(key, "an object");
        return ordered_json::object();
    }
    return std::move(*value);
}

}  // namespace protocol
