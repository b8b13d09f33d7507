/*
 * Takes out the link carried in a long link's query: CarriedLink cuts out the query, walks its
 * pairs and decodes the first non-empty link parameter. For "?a=1&link=b%2Fc#top" it skips "a=1"
 * and gives "b/c".
 */
#include "platform/DynamicLinks.h"

#include <charconv>

namespace platform {
namespace {

constexpr std::string_view kLinkParameter = "link=";
constexpr int kHexBase = 16;

// "%2F" and the like as their bytes and "+" as a space; a broken escape stays as it is.
std::string PercentDecoded(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned value = 0;
        const char* digits = text.data() + i + 1;
        // Both digits must be there and be hexadecimal, which the end pointer shows: "%2F" is
        // consumed whole, while "%zz", or "%2" at the end, is copied as it stands.
        if (text[i] == '%' && i + 2 < text.size() &&
            std::from_chars(digits, digits + 2, value, kHexBase).ptr == digits + 2) {
            out += static_cast<char>(value);
            i += 2;
        } else {
            out += text[i] == '+' ? ' ' : text[i];
        }
    }
    return out;
}

}  // namespace

std::optional<std::string> DynamicLinks::CarriedLink(std::string_view longLink) {
    const auto query = longLink.find('?');
    if (query == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view rest = longLink.substr(query + 1);
    rest = rest.substr(0, rest.find('#'));
    while (!rest.empty()) {
        const auto end = rest.find('&');
        const std::string_view pair = rest.substr(0, end);
        if (pair.starts_with(kLinkParameter) && pair.size() > kLinkParameter.size()) {
            // Decoding comes after the split, so an escaped "&" (%26) inside the carried link
            // doesn't end it early.
            return PercentDecoded(pair.substr(kLinkParameter.size()));
        }
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    }
    return std::nullopt;
}

}  // namespace platform
