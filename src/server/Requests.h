#pragma once
// What the routes share for reading a request body and the clock.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "protocol/Api.h"
#include "protocol/Json.h"
#include "server/Http.h"

namespace server {

inline std::int64_t NowMillis() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The body as a JSON object; otherwise answers with a clear error and gives none.
std::optional<protocol::Json> ReadObject(const HttpRequest& request, const Responder& respond);

// A text field of an object; "" when it is missing or not a text.
std::string TextOf(const protocol::Json& object, std::string_view key);

// A plausible e-mail address in lower case, or none: one '@', no blanks or line breaks, within the limit.
std::optional<std::string> NormaliseEmail(std::string_view text);

}  // namespace server
