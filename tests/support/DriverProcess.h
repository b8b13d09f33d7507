#pragma once
// One spades-driver process for a test: its own data folder, commands in, parsed answers out, with a
// time limit on every answer and a clean shutdown (quit, then a kill if it won't go).

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace testsupport {

class DriverProcess {
public:
    static constexpr std::chrono::milliseconds kAnswerTime{20000};

    // Starts the driver on a new data folder (removed at the end), or on `dataFolder` when given.
    explicit DriverProcess(std::vector<std::string> extraArguments = {},
                           std::optional<std::filesystem::path> dataFolder = std::nullopt);
    ~DriverProcess();
    DriverProcess(const DriverProcess&) = delete;
    DriverProcess& operator=(const DriverProcess&) = delete;

    // Sends one command and waits for its answer; none when the driver didn't answer in time or ended.
    std::optional<nlohmann::ordered_json> Send(std::string_view command,
                                               std::chrono::milliseconds limit = kAnswerTime);
    // Sends quit and waits for the process to end; its exit code, or none if it had to be killed.
    std::optional<int> Quit();
    // Waits for the process to end by itself (after bad input, say); its exit code and standard error.
    std::optional<int> Wait(std::chrono::milliseconds limit = kAnswerTime);
    std::string ErrorOutput() const;
    // Whether the process is still there: it has neither ended nor been killed.
    bool Running() const { return pid > 0 && !exitCode; }
    // Ends the process at once, as a player's device would kill the game: no quit, nothing flushed.
    void Kill();

    const std::filesystem::path& DataFolder() const { return dataFolder; }

    // The folder that holds the built programs.
    static std::filesystem::path Programs();

private:
    std::optional<std::string> ReadLine(std::chrono::milliseconds limit);

    std::filesystem::path dataFolder;
    bool ownsFolder = false;
    std::filesystem::path errorFile;
    int pid = -1;
    int toDriver = -1;
    int fromDriver = -1;
    std::string buffered;
    std::optional<int> exitCode;
};

}  // namespace testsupport
