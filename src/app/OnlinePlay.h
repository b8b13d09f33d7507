#pragma once
// Makes the online game's transport over the server's relay and its game-side controller for the whole
// run, with the invite links that the game receives: on its command line, or handed over by a second
// start of the game on the same data folder.

#include <filesystem>
#include <string>

#include "app/LaunchOptions.h"
#include "platform/CloudAuth.h"

namespace spades {

class OnlinePlay {
public:
    // The file through which a second start of the game hands its link to the running one.
    static constexpr auto kHandedLinkFile = "incoming-link";
    static constexpr auto kRelaySecretFile = "relay-secret";
    static constexpr std::size_t kSecretBytes = 32;

    // Speaks on the relay as the signed-in account, or as this device when nobody is signed in.
    static void Start(const LaunchOptions& options, const platform::CloudAuth& signIn,
                      const std::string& deviceId);

    // Leaves `link` for the game that runs on `dataFolder`; false when it can't be written.
    static bool HandOver(const std::filesystem::path& dataFolder, const std::string& link);

    // The relay's address on the game's server: its http(s) address as ws(s), at /relay.
    static std::string RelayAddress(const std::string& server);
};

}  // namespace spades
