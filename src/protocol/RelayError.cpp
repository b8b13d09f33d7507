/*
 * Translates relay error codes to their wire names and back. Both directions search the same
 * table, so a pair entered once works both ways.
 */
#include "protocol/RelayError.h"

#include <algorithm>
#include <array>
#include <utility>

namespace protocol {

namespace {

// These names travel on the wire; a client may act on them.
constexpr std::array<std::pair<RelayErrorCode, std::string_view>, 11> kNames{{
    {RelayErrorCode::Malformed, "malformed"},
    {RelayErrorCode::TooLarge, "too-large"},
    {RelayErrorCode::TooDeep, "too-deep"},
    {RelayErrorCode::NotConnected, "not-connected"},
    {RelayErrorCode::AlreadyConnected, "already-connected"},
    {RelayErrorCode::UnknownApp, "unknown-app"},
    {RelayErrorCode::UserTaken, "user-taken"},
    {RelayErrorCode::Unauthenticated, "unauthenticated"},
    {RelayErrorCode::Unavailable, "unavailable"},
    {RelayErrorCode::NotSubscribed, "not-subscribed"},
    {RelayErrorCode::TooManyFriends, "too-many-friends"},
}};

}  // namespace

std::string_view RelayErrorName(RelayErrorCode code) {
    const auto* found = std::ranges::find(kNames, code, &std::pair<RelayErrorCode, std::string_view>::first);
    // A code without a table entry goes out as malformed, and the other end then reads it as
    // Malformed. A new code therefore needs its own row in kNames, and the array's size raised
    // with it.
    return found == kNames.end() ? "malformed" : found->second;
}

std::optional<RelayErrorCode> RelayErrorFromName(std::string_view name) {
    const auto* found = std::ranges::find(kNames, name, &std::pair<RelayErrorCode, std::string_view>::second);
    if (found == kNames.end()) {
        // Names must match exactly, capitals included; an unknown one gives none, so the caller
        // decides what it means.
        return std::nullopt;
    }
    return found->first;
}

}  // namespace protocol
