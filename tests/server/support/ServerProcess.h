#pragma once
// A real spades-server on loopback, in a data folder of its own, started for one test and stopped after it.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

namespace server::testing {

class ServerProcess {
public:
    // Starts the program with a fresh data folder (or the given one) and waits for its first line.
    explicit ServerProcess(std::vector<std::string> options = {}, std::filesystem::path dataDir = {});
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;

    // Sends the signal and waits for the program to end; gives its exit status.
    int Stop(int signal);
    // Sends the signal and goes on, as to hold the program still and let it go on again.
    void Signal(int signal) const;

    const std::string& Url() const { return url; }
    std::uint16_t Port() const { return port; }
    const std::filesystem::path& DataDir() const { return dataDir; }
    const std::filesystem::path& ContentDir() const { return contentDir; }

    // A folder that is removed when the test ends.
    static std::filesystem::path FreshFolder();

private:
    std::filesystem::path dataDir;
    std::filesystem::path contentDir;
    bool ownsData = false;
    pid_t child = -1;
    std::string url;
    std::uint16_t port = 0;
};

}  // namespace server::testing
