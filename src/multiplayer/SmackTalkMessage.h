#pragma once
// One chat phrase of the catalogue: the id it travels under between devices, the text shown, and its
// price in coins (0 is free).

#include <cstdint>
#include <string>

namespace spades {

struct SmackTalkMessage {
    std::int32_t id = 0;
    std::string message;
    std::int32_t price = 0;

    bool operator==(const SmackTalkMessage&) const = default;
};

}  // namespace spades
