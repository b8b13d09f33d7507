#pragma once
// Reads the values of a saved record as its older readers did: a number or a text stands for itself,
// whichever of the two the record holds.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/Result.h"

namespace spades {

class JsonValues {
public:
    // The value's text: a text itself, a number in decimal, a flag as "True" or "False"; none for a
    // null, a list or a map.
    static std::optional<std::string> Text(const nlohmann::ordered_json& value);
    static std::optional<std::int32_t> Int32(const nlohmann::ordered_json& value);
    static std::optional<std::int64_t> Int64(const nlohmann::ordered_json& value);
    // Each element's text parsed as a 32-bit integer; fails unless the value is a list of such.
    static Result<std::vector<std::int32_t>> Int32List(const nlohmann::ordered_json& value);

    // Compact JSON; a text that is not UTF-8 has its bad bytes replaced rather than failing the save.
    static std::string Compact(const nlohmann::ordered_json& value);
};

}  // namespace spades
