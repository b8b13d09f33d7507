#pragma once
// Makes the online game's transport over the server's relay and its game side for the whole run. On the
// relay the game speaks as the signed-in account, with its token, or, signed out, as this device, with a
// secret of its own kept in the data folder.

#include <string>

#include "app/AppSettings.h"
#include "platform/CloudAuth.h"
#include "platform/DataFolder.h"

namespace spades {

class OnlineServices {
public:
    static constexpr auto kSecretFile = "relay-secret";
    static constexpr std::size_t kSecretDigits = 64;

    // After the backend, whose sign-in gives the account's id and token.
    static void Start(const AppSettings& settings, const platform::DataFolder& folder,
                      const std::string& deviceId, const platform::CloudAuth& signIn);

    // The relay's address on the server: ws for http, wss for https; none for any other scheme.
    static std::string RelayAddress(const std::string& server);
};

}  // namespace spades
