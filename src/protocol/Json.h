#pragma once
// Reads JSON that came from the other side of a connection, within limits on size and nesting.

#include <cstddef>
#include <string_view>

#include <nlohmann/json.hpp>

#include "protocol/Expected.h"

namespace protocol {

using Json = nlohmann::ordered_json;

struct JsonLimits {
    std::size_t maxBytes = 1 << 20;
    int maxDepth = 32;
};

// Fails, without throwing, on malformed text, on text over the size limit and on nesting deeper than the
// limit.
Expected<Json> ParseJson(std::string_view text, JsonLimits limits = {});

// The deepest nesting of brackets outside strings in a document not yet parsed, so that a hostile one is
// refused before the recursive parser sees it.
int TextNestingDepth(std::string_view text);

// The nesting depth of a value: 0 for a scalar, 1 for a flat object or array.
int JsonDepth(const Json& value);

// The compact text of a value; invalid UTF-8 inside strings is replaced, never thrown on.
std::string DumpJson(const Json& value);

}  // namespace protocol
