#pragma once
// What the device tells the game about itself: whether the network is up and the links it hands over.
// The window (or the driver) reports; the platform's reachability check and the link router read.

#include <optional>
#include <string>
#include <vector>

namespace engine {

class DeviceReports {
public:
    // None until the device has said anything: the platform then asks the network interfaces itself.
    static std::optional<bool> NetworkUp() { return network; }
    static void ReportNetwork(bool up) { network = up; }

    static void ReportLink(std::string link) { links.push_back(std::move(link)); }
    // The links handed over since the last call, oldest first.
    static std::vector<std::string> TakeLinks() { return std::exchange(links, {}); }

private:
    static inline std::optional<bool> network;
    static inline std::vector<std::string> links;
};

}  // namespace engine
