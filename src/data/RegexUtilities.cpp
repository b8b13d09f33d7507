#include "data/RegexUtilities.h"

#include <algorithm>

#include "data/CodePoints.h"

namespace spades {

namespace {

constexpr char32_t kAt = U'@';
constexpr char32_t kQuote = U'"';
constexpr char32_t kDot = U'.';
constexpr std::u32string_view kNameSigns = U"-!#$%&'*+/=?^`{}|~";
constexpr std::size_t kAddressGroups = 4;
constexpr std::size_t kMostGroupDigits = 3;
constexpr std::size_t kShortestLastLabel = 2;
constexpr std::size_t kLongestLastLabel = 24;

// The pattern's own letters and digits are ASCII in either case; its word characters and the digits
// of an address literal are those of any script.
bool IsLetterOrDigit(char32_t c) {
    return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

bool IsQuotedName(std::u32string_view name) {
    // The opening and closing quotes and at least one character between them.
    if (name.size() < 3 || name.front() != kQuote || name.back() != kQuote) {
        return false;
    }
    const std::u32string_view inside = name.substr(1, name.size() - 2);
    return inside.back() != U'\\' && inside.find(U'\n') == std::u32string_view::npos;
}

bool IsPlainName(std::u32string_view name) {
    if (name.empty() || !IsLetterOrDigit(name.front()) || !IsLetterOrDigit(name.back())) {
        return false;
    }
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char32_t c = name[i];
        const bool allowed = CodePoints::IsWordCharacter(c) ||
                             kNameSigns.find(c) != std::u32string_view::npos ||
                             (c == kDot && name[i + 1] != kDot);
        if (!allowed) {
            return false;
        }
    }
    return true;
}

bool IsAddressLiteral(std::u32string_view domain) {
    if (domain.size() < 2 || domain.front() != U'[' || domain.back() != U']') {
        return false;
    }
    std::u32string_view inside = domain.substr(1, domain.size() - 2);
    for (std::size_t group = 0; group < kAddressGroups; ++group) {
        const std::size_t digits =
            std::find_if_not(inside.begin(), inside.end(), CodePoints::IsDecimalDigit) - inside.begin();
        if (digits == 0 || digits > kMostGroupDigits) {
            return false;
        }
        inside.remove_prefix(digits);
        const bool last = group + 1 == kAddressGroups;
        if (last) {
            return inside.empty();
        }
        if (inside.empty() || inside.front() != kDot) {
            return false;
        }
        inside.remove_prefix(1);
    }
    return false;
}

bool IsLabel(std::u32string_view label) {
    return !label.empty() && IsLetterOrDigit(label.front()) &&
           std::all_of(label.begin(), label.end(),
                       [](char32_t c) { return CodePoints::IsWordCharacter(c) || c == U'-'; });
}

bool IsLastLabel(std::u32string_view label) {
    return label.size() >= kShortestLastLabel && label.size() <= kLongestLastLabel &&
           IsLetterOrDigit(label.front()) && IsLetterOrDigit(label.back()) &&
           std::all_of(label.begin(), label.end(),
                       [](char32_t c) { return IsLetterOrDigit(c) || c == U'-'; });
}

bool IsDomainName(std::u32string_view domain) {
    const std::size_t lastDot = domain.rfind(kDot);
    if (lastDot == std::u32string_view::npos || !IsLastLabel(domain.substr(lastDot + 1))) {
        return false;
    }
    std::u32string_view labels = domain.substr(0, lastDot);
    for (std::size_t dot = labels.find(kDot); dot != std::u32string_view::npos; dot = labels.find(kDot)) {
        if (!IsLabel(labels.substr(0, dot))) {
            return false;
        }
        labels.remove_prefix(dot + 1);
    }
    return IsLabel(labels);
}

}  // namespace

// A quoted name may hold "@" itself, and a domain never does, so the name ends at the last "@" when it
// is quoted and at the first otherwise.
bool RegexUtilities::IsValidEmail(std::string_view utf8) {
    const std::optional<std::u32string> decoded = CodePoints::Decode(utf8);
    if (!decoded || decoded->empty()) {
        return false;
    }
    const std::u32string_view text = *decoded;
    const bool quoted = text.front() == kQuote;
    const std::size_t at = quoted ? text.rfind(kAt) : text.find(kAt);
    if (at == std::u32string_view::npos) {
        return false;
    }
    const std::u32string_view name = text.substr(0, at);
    const std::u32string_view domain = text.substr(at + 1);
    const bool nameOk = quoted ? IsQuotedName(name) : IsPlainName(name);
    const bool domainOk =
        !domain.empty() && domain.front() == U'[' ? IsAddressLiteral(domain) : IsDomainName(domain);
    return nameOk && domainOk;
}

}  // namespace spades
