/*
 * Splits an address at its first slash and accepts it only when both halves are names of 1 to 128
 * ASCII characters from the permitted set.
 */
#include "protocol/DocumentPath.h"

#include <algorithm>

namespace protocol {

namespace {
constexpr std::size_t kLongestName = 128;
}

bool DocumentPath::IsName(std::string_view name) {
    return !name.empty() && name.size() <= kLongestName && std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-';
    });
}

std::optional<DocumentPath> DocumentPath::Parse(std::string_view text) {
    auto slash = text.find('/');
    if (slash == std::string_view::npos) {
        return std::nullopt;
    }
    auto collection = text.substr(0, slash);
    // Any further slash stays in the id and fails IsName: a/b/c splits into a and b/c, so it gives
    // none.
    auto id = text.substr(slash + 1);
    if (!IsName(collection) || !IsName(id)) {
        return std::nullopt;
    }
    return DocumentPath{std::string(collection), std::string(id)};
}

}  // namespace protocol
