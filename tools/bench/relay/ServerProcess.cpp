/*
 * Runs a server program as a child process whose standard output comes back through a pipe. The
 * first line of that output carries the URL; a thread then reads the pipe until it ends and closes
 * it. The object owns the child, its data folder and the thread, and its destructor ends all
 * three, also when a start fails after the fork.
 */
#include "ServerProcess.h"

#include <array>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <utility>

#include <fmt/format.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {

namespace {

constexpr std::string_view kListening = "listening on ";
constexpr int kStartTimeoutMs = 20000;

// Reads the first line of the child's output, waiting at most the start-up time.
std::optional<std::string> FirstLine(int fd) {
    std::string line;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartTimeoutMs);
    while (std::chrono::steady_clock::now() < until) {
        pollfd ready{fd, POLLIN, 0};
        // Waits in slices of 100 ms, so that the deadline is checked again even while the child
        // stays silent.
        if (poll(&ready, 1, 100) <= 0) {
            continue;
        }
        char c = 0;
        if (read(fd, &c, 1) != 1) {
            return std::nullopt;
        }
        if (c == '\n') {
            return line;
        }
        line.push_back(c);
    }
    return std::nullopt;
}

}  // namespace

std::optional<ServerProcess> ServerProcess::Start(const std::filesystem::path& program,
                                                  std::string& problem) {
    std::string folderTemplate =
        (std::filesystem::temp_directory_path() / "spades-relay-load-XXXXXX").string();
    if (mkdtemp(folderTemplate.data()) == nullptr) {
        problem = "no temporary folder for the server's data";
        return std::nullopt;
    }
    const std::filesystem::path dataDir = folderTemplate;
    std::array<int, 2> output{};
    if (pipe(output.data()) != 0) {
        problem = "no pipe for the server's output";
        return std::nullopt;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(output[1], STDOUT_FILENO);
        close(output[0]);
        close(output[1]);
        const std::string programText = program.string();
        const std::string dataText = dataDir.string();
        execl(programText.c_str(), programText.c_str(), "--listen", "127.0.0.1:0", "--data-dir",
              dataText.c_str(), static_cast<char*>(nullptr));
        // Reached only when execl fails; the pipe then closes and FirstLine returns none.
        _exit(127);
    }
    // While this copy of the write end stayed open, reads here would never see the end of the
    // output.
    close(output[1]);
    if (pid < 0) {
        close(output[0]);
        problem = "could not start the server";
        return std::nullopt;
    }
    const auto line = FirstLine(output[0]);
    // Made before the line is checked, so that the early return below also stops the child and
    // removes its folder.
    ServerProcess server(pid, dataDir);
    // The thread captures the descriptor and not the object, which may therefore be moved while it
    // runs.
    server.drain = std::thread([fd = output[0]] {
        std::array<char, 4096> ignored{};
        while (read(fd, ignored.data(), ignored.size()) > 0) {
        }
        close(fd);
    });
    if (!line || !line->starts_with(kListening)) {
        problem = fmt::format("{} did not say \"{}URL\" (it said \"{}\")", program.string(), kListening,
                              line.value_or("nothing"));
        return std::nullopt;
    }
    server.url = line->substr(kListening.size());
    return server;
}

ServerProcess::ServerProcess(pid_t pid, std::filesystem::path dataDir)
    : pid(pid), dataDir(std::move(dataDir)) {}

// Leaves -1 behind, so that the moved-from object's destructor neither signals the child nor
// deletes the folder.
ServerProcess::ServerProcess(ServerProcess&& other) noexcept
    : pid(std::exchange(other.pid, -1)),
      url(std::move(other.url)),
      dataDir(std::move(other.dataDir)),
      drain(std::move(other.drain)) {}

ServerProcess::~ServerProcess() {
    if (pid > 0) {
        kill(pid, SIGTERM);
        int status = 0;
        waitpid(pid, &status, 0);
        std::error_code ignored;
        std::filesystem::remove_all(dataDir, ignored);
    }
    // Joined after the child has ended: the thread's read returns only once the pipe's write end
    // is closed.
    if (drain.joinable()) {
        drain.join();
    }
}

std::optional<std::size_t> ResidentBytes(pid_t pid) {
    std::ifstream status(fmt::format("/proc/{}/status", pid));
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            std::size_t kilobytes = 0;
            status >> kilobytes;
            return kilobytes * 1024;
        }
        // Skips the rest of the line, so that the next word read is a key again.
        status.ignore(1 << 16, '\n');
    }
    return std::nullopt;
}

}  // namespace bench
