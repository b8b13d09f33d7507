#pragma once
// Whether the device could reach the network at all, as the offline checks of the menus and the end of a
// game ask it. It sends no request: an interface being up is the whole answer.

#include <memory>
#include <optional>
#include <string>

namespace platform {

class Reachability {
public:
    virtual ~Reachability() = default;
    // Asks afresh on every call.
    virtual bool IsReachable() const = 0;
    // What the device reports in place of its interfaces (the driver's "network on|off"); none to ask them.
    virtual void SetOverride(std::optional<bool> reachable) = 0;
};

// The real device: any interface that is up and running. The loopback interface counts only when the
// server's address is a loopback one, since then it is the whole route to the game's services.
std::unique_ptr<Reachability> MakeInterfaceReachability(const std::string& serverAddress);

}  // namespace platform
