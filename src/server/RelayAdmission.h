#pragma once
// Who may speak under a relay user id: a player's account id only with a valid sign-in token of that
// account, any other id only with the device secret that first used it. The relay asks; the accounts' side
// answers, so that a player who moves to a new device keeps their id and nobody else can take it.

#include <functional>
#include <string>

namespace server {

struct RelayClaim {
    std::string user;
    std::string secret;
    std::string token;  // empty when the device speaks under its own id
};

enum class RelayVerdict {
    Admitted,
    UserTaken,        // the id belongs to another device's secret
    Unauthenticated,  // the id is an account's, and the token is missing, ended or another account's
    Unavailable,      // the store could not be asked
};

class RelayAdmission {
public:
    virtual ~RelayAdmission() = default;
    // `decided` runs once on the server's main thread, possibly before this returns.
    virtual void Admit(RelayClaim claim, std::function<void(RelayVerdict)> decided) = 0;
};

}  // namespace server
