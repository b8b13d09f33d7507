/*
 * Checks how a server address becomes the relay's: http turns into ws and https into wss, a
 * closing slash isn't doubled, a path stays in front of /relay, and another scheme or an empty
 * address gives an empty text.
 */
#include <gtest/gtest.h>

#include "app/OnlineServices.h"

namespace spades {
namespace {

TEST(OnlineServices, FindsTheRelayOnTheServerBehindItsOwnScheme) {
    const std::pair<const char*, const char*> cases[] = {
        {"http://127.0.0.1:8470", "ws://127.0.0.1:8470/relay"},
        {"https://cards.example.org/", "wss://cards.example.org/relay"},
        {"https://cards.example.org/spades", "wss://cards.example.org/spades/relay"},
        {"ftp://cards.example.org", ""},
        {"", ""},
    };
    for (const auto& [server, relay] : cases) {
        EXPECT_EQ(OnlineServices::RelayAddress(server), relay) << server;
    }
}

}  // namespace
}  // namespace spades
