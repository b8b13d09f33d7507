#pragma once
// Reachability read from the machine's network interfaces.

#include <optional>
#include <string>

#include "platform/Reachability.h"

namespace platform {

class InterfaceReachability : public Reachability {
public:
    explicit InterfaceReachability(const std::string& serverAddress);

    bool IsReachable() const override;
    void SetOverride(std::optional<bool> reachable) override { forced = reachable; }

    // True when the address names this machine: "localhost", 127.0.0.0/8 or ::1.
    static bool IsLoopbackServer(const std::string& serverAddress);

private:
    bool loopbackCounts;
    std::optional<bool> forced;
};

}  // namespace platform
