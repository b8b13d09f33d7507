/*
 * Turns a recipient, subject and body into one message and delivers it in one of two ways. Send
 * composes the text, then pipes it to a child process when a command is set, or else writes it to
 * a new file in the outbox folder. Both paths share WriteAll and report success only once the
 * child has exited with 0 or the file has been synced.
 */
#include "server/Mailer.h"

#include <chrono>
#include <cstdio>

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "server/Secrets.h"

extern char** environ;

namespace server {

namespace {

// Loops because write may take just part of the text; an empty text succeeds without a call.
bool WriteAll(int fd, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        ssize_t result = ::write(fd, text.data() + written, text.size() - written);
        if (result <= 0) {
            return false;
        }
        written += static_cast<std::size_t>(result);
    }
    return true;
}

}  // namespace

std::string Mailer::Compose(const std::string& to, const std::string& subject,
                            const std::string& body) const {
    return fmt::format(
        "From: {}\r\nTo: {}\r\nSubject: {}\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n{}", from, to,
        subject, body);
}

bool Mailer::Send(const std::string& to, const std::string& subject, const std::string& body) const {
    std::string message = Compose(to, subject, body);
    return command.empty() ? WriteToOutbox(message) : RunCommand(message);
}

// The command comes from the host's own configuration and is run without a shell; the mail goes in on its
// standard input, so nothing from a player reaches its arguments.
bool Mailer::RunCommand(const std::string& message) const {
    // Close-on-exec keeps the child from inheriting the pipe's write end, which would stop it from
    // ever seeing the end of its input. The copy that dup2 puts on standard input does not carry
    // the flag.
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) {
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[0], STDIN_FILENO);
    // The pointers borrow from command, which outlives the spawn; the list must end in a null.
    std::vector<char*> arguments;
    for (const auto& word : command) {
        arguments.push_back(const_cast<char*>(word.c_str()));
    }
    arguments.push_back(nullptr);
    pid_t child = 0;
    int spawned = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[0]);
    // The write end is closed before waitpid, since a child that reads to the end of its input
    // would otherwise never exit.
    bool written = spawned == 0 && WriteAll(pipeEnds[1], message);
    ::close(pipeEnds[1]);
    if (spawned != 0) {
        return false;
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return written && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool Mailer::WriteToOutbox(const std::string& message) const {
    std::error_code error;
    std::filesystem::create_directories(outbox, error);
    auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::system_clock::now().time_since_epoch())
                      .count();
    // With O_EXCL a name already taken makes the open fail instead of overwriting an earlier mail.
    auto file = outbox / fmt::format("{}-{}.eml", millis, Secrets::RandomCode(4));
    // The mail holds a live reset link: only the server's own user may read it.
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        return false;
    }
    bool written = WriteAll(fd, message) && ::fsync(fd) == 0;
    ::close(fd);
    return written;
}

}  // namespace server
