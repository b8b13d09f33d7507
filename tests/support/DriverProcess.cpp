/*
 * Runs the driver as a child process and talks to it over two pipes, one line for a command and
 * one for its answer. Send writes the command, ReadLine gathers bytes in buffered up to a newline,
 * and the line is parsed as JSON. Answers carry no mark of their command, so they are matched by
 * order alone. Once Wait or Kill has collected the child, exitCode is set, and the other methods
 * check it before they touch the process.
 */
#include "support/DriverProcess.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {
namespace {

// The process id keeps test programs that run side by side apart, and the counter separates
// folders within one. An earlier process may have had the same id, so leftovers are removed; the
// folder is not created here.
std::filesystem::path NewFolder() {
    static int made = 0;
    auto folder = std::filesystem::temp_directory_path() /
                  ("spades-driver-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
    std::filesystem::remove_all(folder);
    return folder;
}

}  // namespace

std::filesystem::path DriverProcess::Programs() {
    return SPADES_PROGRAMS;
}

DriverProcess::DriverProcess(std::vector<std::string> extraArguments,
                             std::optional<std::filesystem::path> folder) {
    ownsFolder = !folder.has_value();
    dataFolder = folder ? *folder : NewFolder();
    errorFile = std::filesystem::temp_directory_path() / ("spades-driver-" + std::to_string(::getpid()) +
                                                          "-" + dataFolder.filename().string() + ".log");
    std::vector<std::string> arguments{(Programs() / "spades-driver").string(), "--data-dir",
                                       dataFolder.string()};
    arguments.insert(arguments.end(), extraArguments.begin(), extraArguments.end());

    int in[2];
    int out[2];
    // On failure pid stays -1, so Send and Wait give nothing instead of acting on a process.
    if (pipe(in) != 0 || pipe(out) != 0) {
        return;
    }
    pid = fork();
    if (pid == 0) {
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        const int err = open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(err, STDERR_FILENO);
        // The child must drop its copy of in[1], or it would hold its own input open and never see
        // the end of it.
        for (int fd : {in[0], in[1], out[0], out[1], err}) {
            close(fd);
        }
        // These pointers lead into arguments, which must stay unchanged until execv; the list has
        // to end with a null.
        std::vector<char*> argv;
        for (auto& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit skips the test program's own exit handlers and
        // buffered output, which the child has copies of.
        _exit(127);
    }
    // If the parent kept out[1], reading would never report the end after the driver exits.
    close(in[0]);
    close(out[1]);
    toDriver = in[1];
    fromDriver = out[0];
    // Writing to a driver that has ended would otherwise kill the whole test program; now write
    // fails and Send returns none.
    signal(SIGPIPE, SIG_IGN);
}

DriverProcess::~DriverProcess() {
    if (!exitCode && pid > 0) {
        Quit();
    }
    if (toDriver >= 0) {
        close(toDriver);
    }
    if (fromDriver >= 0) {
        close(fromDriver);
    }
    // The error code form keeps a failed removal from throwing out of a destructor.
    std::error_code error;
    std::filesystem::remove(errorFile, error);
    if (ownsFolder) {
        std::filesystem::remove_all(dataFolder, error);
    }
}

// The limit covers the whole line, not each read. One read can bring more than a line: from "a\nb"
// it returns "a" and keeps "b" for the next call.
std::optional<std::string> DriverProcess::ReadLine(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        if (const auto end = buffered.find('\n'); end != std::string::npos) {
            std::string line = buffered.substr(0, end);
            buffered.erase(0, end + 1);
            return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return std::nullopt;
        }
        pollfd waiting{fromDriver, POLLIN, 0};
        if (poll(&waiting, 1, static_cast<int>(left.count())) <= 0) {
            return std::nullopt;
        }
        char chunk[4096];
        const ssize_t got = read(fromDriver, chunk, sizeof chunk);
        if (got <= 0) {
            return std::nullopt;
        }
        buffered.append(chunk, static_cast<std::size_t>(got));
    }
}

std::optional<nlohmann::ordered_json> DriverProcess::Send(std::string_view command,
                                                          std::chrono::milliseconds limit) {
    if (pid <= 0 || exitCode) {
        return std::nullopt;
    }
    std::string line(command);
    line += '\n';
    if (write(toDriver, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
        return std::nullopt;
    }
    const auto answer = ReadLine(limit);
    if (!answer) {
        return std::nullopt;
    }
    auto json = nlohmann::ordered_json::parse(*answer, nullptr, false);
    if (json.is_discarded()) {
        return std::nullopt;
    }
    return json;
}

std::optional<int> DriverProcess::Wait(std::chrono::milliseconds limit) {
    if (exitCode || pid <= 0) {
        return exitCode;
    }
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            // Death by a signal is reported as 128 plus its number, so SIGKILL gives 137. The code
            // is kept because a child can be collected only once.
            exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            return exitCode;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return std::nullopt;
}

std::optional<int> DriverProcess::Quit() {
    Send("quit");
    // Closing the pipe gives the driver an end of input even if it didn't act on the command.
    if (toDriver >= 0) {
        close(toDriver);
        toDriver = -1;
    }
    if (const auto code = Wait()) {
        return code;
    }
    Kill();
    return std::nullopt;
}

void DriverProcess::Kill() {
    if (pid > 0 && !exitCode) {
        kill(pid, SIGKILL);
        int status = 0;
        // Collects the child so that no zombie is left; SIGKILL can't be caught, so this wait has
        // no time limit.
        waitpid(pid, &status, 0);
        exitCode = 128 + SIGKILL;
    }
}

std::string DriverProcess::ErrorOutput() const {
    std::ifstream in(errorFile);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace testsupport
