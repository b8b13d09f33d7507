/*
 * Decodes in one pass from left to right: plain text is copied up to each ampersand, and the
 * reference there is then replaced, refused or left as written. Decoded output is not scanned
 * again, so "&amp;lt;" becomes "&lt;" and not "<".
 */
#include "platform/XmlEntities.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

#include <fmt/format.h>

namespace platform {

namespace {

struct NamedEntity {
    std::string_view name;
    char character;
};
constexpr std::array kNamedEntities{NamedEntity{"amp", '&'}, NamedEntity{"lt", '<'}, NamedEntity{"gt", '>'},
                                    NamedEntity{"quot", '"'}, NamedEntity{"apos", '\''}};

// The characters that an XML document may contain.
bool IsXmlCharacter(std::uint32_t code) {
    // The gaps leave out NUL and most other control characters, the surrogates D800 to DFFF, and
    // FFFE and FFFF.
    return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
           (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

// The first byte holds the highest bits and each later byte six more: 0x20AC becomes E2 82 AC. The
// caller has already limited the code to valid XML characters, so four bytes are enough.
void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

// The character of a reference's body ("#65", "#x41"), or none when it is not a valid reference.
std::optional<std::uint32_t> ReferencedCharacter(std::string_view body) {
    // The body starts with '#', so cutting one character is in range. A bare "#x" is too short to
    // count as hexadecimal and fails below, because "x" is no decimal digit.
    const bool hex = body.size() > 2 && (body[1] == 'x');
    const std::string_view digits = body.substr(hex ? 2 : 1);
    std::uint32_t code = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
    // The end check refuses trailing characters, as in "#65a", and a number too large for 32 bits
    // sets the error.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
        !IsXmlCharacter(code)) {
        return std::nullopt;
    }
    return code;
}

}  // namespace

Result<std::string> XmlEntities::Decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t amp = text.find('&', at);
        // Without a further ampersand the length is larger than what is left, and substr cuts it
        // to the rest of the text.
        out.append(text.substr(at, amp - at));
        if (amp == std::string_view::npos) {
            break;
        }
        const std::size_t semicolon = text.find(';', amp);
        const std::string_view body = semicolon == std::string_view::npos
                                          ? text.substr(amp + 1)
                                          : text.substr(amp + 1, semicolon - amp - 1);
        if (body.starts_with('#')) {
            const std::optional<std::uint32_t> code =
                semicolon == std::string_view::npos ? std::nullopt : ReferencedCharacter(body);
            if (!code) {
                return Result<std::string>::Failure(
                    fmt::format("the character reference \"&{}\" is not valid", body.substr(0, 12)));
            }
            AppendUtf8(out, *code);
            at = semicolon + 1;
            continue;
        }
        const auto named = std::ranges::find(kNamedEntities, body, &NamedEntity::name);
        // Without a semicolon the body is the whole remainder, which could happen to equal a name,
        // so both conditions are needed.
        if (semicolon != std::string_view::npos && named != kNamedEntities.end()) {
            out.push_back(named->character);
            at = semicolon + 1;
        } else {
            // Only the ampersand is consumed, so a reference further on is still found: in "a & b
            // &lt; c" the first body is " b &lt", which is no name, and the scan then reaches
            // "&lt;" and gives "a & b < c".
            out.push_back('&');
            at = amp + 1;
        }
    }
    return Result<std::string>::Success(std::move(out));
}

}  // namespace platform
