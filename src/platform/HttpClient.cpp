/*
 * Looks up response headers without regard to case, as HTTP header names are case-insensitive;
 * when a name occurs more than once, the first wins.
 */
#include "platform/HttpClient.h"

#include <algorithm>
#include <cctype>

namespace platform {

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // Taking unsigned char keeps tolower defined for bytes above 127.
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    const auto found = std::ranges::find_if(
        headers, [name](const auto& header) { return SameIgnoringCase(header.first, name); });
    if (found == headers.end()) {
        return std::nullopt;
    }
    return found->second;
}

}  // namespace platform
