#pragma once
// Sends the server's mails: through the configured command, or into the outbox folder when there is none, so
// that a host without mail can still hand a reset link on.

#include <filesystem>
#include <string>
#include <vector>

namespace server {

class Mailer {
public:
    Mailer(std::vector<std::string> command, std::filesystem::path outbox, std::string from)
        : command(std::move(command)), outbox(std::move(outbox)), from(std::move(from)) {}

    // Blocks until the mail is handed over; run it off the main thread. The address has been checked to hold
    // no line break, so it cannot add headers.
    bool Send(const std::string& to, const std::string& subject, const std::string& body) const;

private:
    std::string Compose(const std::string& to, const std::string& subject, const std::string& body) const;
    bool RunCommand(const std::string& message) const;
    bool WriteToOutbox(const std::string& message) const;

    std::vector<std::string> command;
    std::filesystem::path outbox;
    std::string from;
};

}  // namespace server
