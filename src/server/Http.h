#pragma once
// A request and its answer as the routes see them, free of any socket type, so that only the listener needs
// the HTTP library.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "protocol/Json.h"

namespace server {

struct HttpRequest {
    std::string method;
    std::string path;                            // percent-decoded, without the query
    std::string query;                           // as sent
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
    std::string remoteAddress;

    std::string Header(const std::string& lowerName) const {
        auto found = headers.find(lowerName);
        return found == headers.end() ? std::string() : found->second;
    }
    // The token of "Authorization: Bearer TOKEN", or "".
    std::string BearerToken() const;
    // The value of one query parameter, percent-decoded, or "".
    std::string QueryValue(std::string_view name) const;
};

struct HttpResponse {
    int status = 200;
    std::string contentType = "application/json";
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;

    static HttpResponse Json(const protocol::Json& value, int status = 200);
    static HttpResponse Error(int status, std::string_view code, std::string_view message);
    static HttpResponse Html(std::string body, int status = 200);
    static HttpResponse Redirect(const std::string& location);
};

// Hands the answer back; the routes call it once, on the main thread.
using Responder = std::function<void(HttpResponse)>;

// Decodes %XX and, in a form, '+'; false for a broken escape or a NUL.
bool PercentDecode(std::string_view text, std::string& decoded, bool form = false);
// Reads an application/x-www-form-urlencoded body or query into its fields.
std::map<std::string, std::string> ParseForm(std::string_view text);
// Escapes the five HTML special characters.
std::string EscapeHtml(std::string_view text);

}  // namespace server
