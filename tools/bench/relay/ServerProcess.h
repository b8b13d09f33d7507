#pragma once
// A spades-server that the load generator starts on loopback for the length of a run, and stops.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include <sys/types.h>

namespace bench {

class ServerProcess {
public:
    // Starts the program with a fresh data folder, listening on a free loopback port, and waits for its
    // first line ("listening on URL"). None when it does not start or says something else.
    static std::optional<ServerProcess> Start(const std::filesystem::path& program, std::string& problem);

    ServerProcess(ServerProcess&& other) noexcept;
    ServerProcess& operator=(ServerProcess&&) = delete;
    ServerProcess(const ServerProcess&) = delete;
    ~ServerProcess();

    const std::string& Url() const { return url; }
    pid_t Pid() const { return pid; }

private:
    ServerProcess(pid_t pid, std::filesystem::path dataDir);

    pid_t pid = -1;
    std::string url;
    std::filesystem::path dataDir;
    // Reads the rest of the server's output and throws it away, so that the server never blocks on it.
    std::thread drain;
};

// The resident memory of a process, in bytes; none when it cannot be read.
std::optional<std::size_t> ResidentBytes(pid_t pid);

}  // namespace bench
