/*
 * Turns what a client sent into values the routes can use, or into a refusal. ReadObject answers
 * the request itself when the body fails, so a caller that gets none must return without
 * responding again. TextOf and NormaliseEmail send nothing and leave the answer to their caller.
 */
#include "server/Requests.h"

#include <algorithm>

namespace server {

std::optional<protocol::Json> ReadObject(const HttpRequest& request, const Responder& respond) {
    auto body =
        protocol::ParseJson(request.body, {.maxBytes = protocol::limit::kRequestBodyBytes, .maxDepth = 32});
    if (!body) {
        respond(HttpResponse::Error(400, protocol::error::kBadRequest, body.Error()));
        return std::nullopt;
    }
    if (!body->is_object()) {
        respond(HttpResponse::Error(400, protocol::error::kBadRequest, "the body is a JSON object"));
        return std::nullopt;
    }
    return std::move(body).Value();
}

std::string TextOf(const protocol::Json& object, std::string_view key) {
    auto value = object.find(key);
    return value != object.end() && value->is_string() ? value->get<std::string>() : std::string();
}

std::optional<std::string> NormaliseEmail(std::string_view text) {
    std::string email(text);
    std::ranges::transform(email, email.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    auto at = email.find('@');
    bool plain = std::ranges::none_of(email, [](unsigned char c) { return c <= ' ' || c == 0x7f; });
    // In "a@" the sign is at index 1 of 2 characters, so 1 + 1 >= 2 rejects the empty domain; "@b"
    // fails at index 0 and "a@b@c" on the second search.
    if (!plain || email.size() > protocol::limit::kLongestEmail || at == std::string::npos || at == 0 ||
        at + 1 >= email.size() || email.find('@', at + 1) != std::string::npos) {
        return std::nullopt;
    }
    return email;
}

}  // namespace server
