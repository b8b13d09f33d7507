/*
 * Holds the text handling behind requests and responses: reading tokens and query fields, decoding
 * percent signs and forms, escaping HTML and building the usual kinds of response. ParseForm rests
 * on PercentDecode and QueryValue on ParseForm, so their rules for bad input carry through.
 */
#include "server/Http.h"

#include <fmt/format.h>

namespace server {

namespace {

// Gives 0 to 15, or -1 for a character that is no hex digit; 'c' and 'C' both give 12.
int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

}  // namespace

std::string HttpRequest::BearerToken() const {
    constexpr std::string_view kScheme = "Bearer ";
    std::string value = Header("authorization");
    // The scheme must match exactly, capital letter and space included; otherwise the result is
    // empty, as it is without a token.
    return value.starts_with(kScheme) ? value.substr(kScheme.size()) : std::string();
}

std::string HttpRequest::QueryValue(std::string_view name) const {
    auto fields = ParseForm(query);
    auto found = fields.find(std::string(name));
    // A missing field and an empty one look the same to the caller.
    return found == fields.end() ? std::string() : found->second;
}

HttpResponse HttpResponse::Json(const protocol::Json& value, int status) {
    return HttpResponse{status, "application/json", protocol::DumpJson(value), {}};
}

HttpResponse HttpResponse::Error(int status, std::string_view code, std::string_view message) {
    return Json(protocol::Json{{"error", code}, {"message", message}}, status);
}

HttpResponse HttpResponse::Html(std::string body, int status) {
    return HttpResponse{status, "text/html; charset=utf-8", std::move(body), {}};
}

HttpResponse HttpResponse::Redirect(const std::string& location) {
    HttpResponse response{302, "text/plain", "", {}};
    response.headers.emplace_back("Location", location);
    return response;
}

// After a false result `decoded` holds only the part before the fault and must not be used. A plus
// sign becomes a space only in form text.
bool PercentDecode(std::string_view text, std::string& decoded, bool form) {
    decoded.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '%') {
            // Two digits must follow: in "%41" the check is 2 >= 3 and passes, in "%4" it is 2 >=
            // 2 and fails.
            if (i + 2 >= text.size()) {
                return false;
            }
            int high = HexValue(text[i + 1]);
            int low = HexValue(text[i + 2]);
            if (high < 0 || low < 0) {
                return false;
            }
            // For "%2F" this is 2 * 16 + 15 = 47, a slash. The result is not decoded again, so
            // "%2541" gives "%41".
            c = static_cast<char>(high * 16 + low);
            i += 2;
        } else if (form && c == '+') {
            c = ' ';
        }
        // A zero character is refused, written plainly or as "%00", since it would cut the text
        // short wherever C strings are used.
        if (c == '\0') {
            return false;
        }
        decoded += c;
    }
    return true;
}

std::map<std::string, std::string> ParseForm(std::string_view text) {
    std::map<std::string, std::string> fields;
    while (!text.empty()) {
        auto end = text.find('&');
        auto pair = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        auto equals = pair.find('=');
        std::string name;
        std::string value;
        // A pair that cannot be decoded is left out and the rest still count. A name without an
        // equals sign gets an empty value.
        if (PercentDecode(pair.substr(0, equals), name, true) &&
            (equals == std::string_view::npos || PercentDecode(pair.substr(equals + 1), value, true))) {
            // The first of several equal names wins: "a=1&a=2" gives 1.
            fields.emplace(std::move(name), std::move(value));
        }
    }
    return fields;
}

// Both quote marks are replaced too, so the result also fits inside a quoted attribute. Text that
// is escaped already is escaped again: "&lt;" becomes "&amp;lt;".
std::string EscapeHtml(std::string_view text) {
    std::string escaped;
    for (char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            case '\'':
                escaped += "&#39;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

}  // namespace server
