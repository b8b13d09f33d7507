/*
 * Runs the server program as a child process and learns its address from the first line it prints.
 * The constructor forks, sends the child's standard output into a pipe and reads that line; Stop
 * signals the child and collects it, and the destructor does so if the test has not. A positive
 * child means a process that is still to be collected.
 */
#include "server/support/ServerProcess.h"

#include <chrono>
#include <fstream>
#include <random>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace server::testing {

namespace fs = std::filesystem;

namespace {

constexpr int kStartMillis = 10000;

// Polls in steps of 100 ms so that the deadline is checked even when nothing is printed. A child
// that exits early closes the pipe, which ends the loop at once with whatever was read so far.
std::string ReadFirstLine(int fd) {
    std::string line;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartMillis);
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd waiting{fd, POLLIN, 0};
        if (::poll(&waiting, 1, 100) <= 0) {
            continue;
        }
        char c = 0;
        if (::read(fd, &c, 1) != 1) {
            break;
        }
        if (c == '\n') {
            return line;
        }
        line += c;
    }
    return line;
}

}  // namespace

fs::path ServerProcess::FreshFolder() {
    static std::mt19937_64 random{std::random_device{}()};
    fs::path folder = fs::temp_directory_path() / ("spades-server-test-" + std::to_string(random()));
    fs::create_directories(folder);
    return folder;
}

// In the initialisers dataDir is the parameter, in the body this->dataDir is the member. A folder
// given by the caller is not owned, so a second server can be started on the same data.
ServerProcess::ServerProcess(std::vector<std::string> options, fs::path dataDir)
    : dataDir(dataDir.empty() ? FreshFolder() / "data" : dataDir),
      contentDir(FreshFolder()),
      ownsData(dataDir.empty()) {
    std::vector<std::string> words = {
        SPADES_SERVER_PROGRAM, "--listen",          "127.0.0.1:0",    "--data-dir", this->dataDir.string(),
        "--content",           contentDir.string(), "--sign-in-rate", "1000"};
    words.insert(words.end(), options.begin(), options.end());
    // These pointers lead into the strings of words, so words must not change from here on. execv
    // needs the null at the end.
    std::vector<char*> arguments;
    for (auto& word : words) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);
    int output[2];
    if (::pipe(output) != 0) {
        throw std::runtime_error("no pipe");
    }
    child = ::fork();
    if (child == 0) {
        ::dup2(output[1], STDOUT_FILENO);
        ::close(output[0]);
        ::close(output[1]);
        ::execv(arguments[0], arguments.data());
        ::_exit(127);
    }
    ::close(output[1]);
    std::string line = ReadFirstLine(output[0]);
    ::close(output[0]);
    constexpr std::string_view kHeading = "listening on ";
    if (!line.starts_with(kHeading)) {
        // The destructor does not run when a constructor throws, so the child has to be ended
        // here.
        Stop(SIGKILL);
        throw std::runtime_error("the server did not start: " + line);
    }
    url = line.substr(kHeading.size());
    port = static_cast<std::uint16_t>(std::stoi(url.substr(url.rfind(':') + 1)));
}

ServerProcess::~ServerProcess() {
    if (child > 0) {
        Stop(SIGTERM);
    }
    std::error_code ignored;
    fs::remove_all(contentDir, ignored);
    if (ownsData) {
        fs::remove_all(this->dataDir.parent_path(), ignored);
    }
}

// A child held with SIGSTOP must be continued before Stop(SIGTERM), which would otherwise go on
// waiting for it.
void ServerProcess::Signal(int signal) const {
    if (child > 0) {
        ::kill(child, signal);
    }
}

int ServerProcess::Stop(int signal) {
    if (child <= 0) {
        return -1;
    }
    ::kill(child, signal);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Once collected, the process id may be reused by the system; -1 keeps later calls from
    // signalling a stranger.
    child = -1;
    // This is the raw status of waitpid, to be read with WIFEXITED and its kin: on Linux an exit
    // code of 1 comes back as 256.
    return status;
}

}  // namespace server::testing
