/*
 * Reads JSON text into values, measures nesting and writes values back as text. ParseJson checks
 * size first, then bracket depth, and only then builds the value, so text over a limit costs no
 * parsing.
 */
#include "protocol/Json.h"

#include <fmt/format.h>

namespace protocol {

// Counts brackets without checking that they match, which is left to the parser. For [1,[2,"["]]
// it gives 2, because the quoted bracket is skipped.
int TextNestingDepth(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) {
                // Whatever follows a backslash is passed over, so an escaped quote does not end
                // the string.
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '{':
            case '[':
                deepest = std::max(deepest, ++depth);
                break;
            case '}':
            case ']':
                --depth;
                break;
            default:
                break;
        }
    }
    return deepest;
}

Expected<Json> ParseJson(std::string_view text, JsonLimits limits) {
    if (text.size() > limits.maxBytes) {
        return Failure{fmt::format("JSON of {} bytes is over the limit of {}", text.size(), limits.maxBytes)};
    }
    if (TextNestingDepth(text) > limits.maxDepth) {
        return Failure{fmt::format("JSON nested deeper than {}", limits.maxDepth)};
    }
    // The false turns exceptions off; malformed text then yields a discarded value, tested next.
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded()) {
        return Failure{"malformed JSON"};
    }
    return value;
}

int JsonDepth(const Json& value) {
    if (!value.is_structured()) {
        return 0;
    }
    int deepest = 0;
    for (const auto& element : value) {
        deepest = std::max(deepest, JsonDepth(element));
    }
    // An empty array or object still counts as 1, and [[1],2] gives 2.
    return deepest + 1;
}

std::string DumpJson(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace protocol
