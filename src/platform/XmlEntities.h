#pragma once
// Turns the escapes of XML text into the characters they stand for: the five predefined entities and
// numeric character references. Other named entities are left as written: the game declares none.

#include <string>
#include <string_view>

#include "platform/Result.h"

namespace platform {

class XmlEntities {
public:
    // Fails on a character reference that is malformed or names a character that XML does not allow.
    static Result<std::string> Decode(std::string_view text);
};

}  // namespace platform
