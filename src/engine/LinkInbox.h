#pragma once
// Links handed to the game that already runs on a data folder: a second start with a link passes it on
// here and ends, and the running game takes it as the device's report of a link.

#include <filesystem>
#include <memory>
#include <string>

class QLocalServer;

namespace engine {

class LinkInbox {
public:
    // The longest link that is passed on; a longer one is no link of the game's.
    static constexpr std::size_t kMaxLinkBytes = 2048;

    // Listens for links on the data folder, which this run holds; none when it can't.
    static std::unique_ptr<LinkInbox> Open(const std::filesystem::path& dataFolder);
    ~LinkInbox();

    // Hands the link to the game running on the data folder; false when none takes it.
    static bool Send(const std::filesystem::path& dataFolder, const std::string& link);

private:
    explicit LinkInbox(std::unique_ptr<QLocalServer> server);
    std::unique_ptr<QLocalServer> server;
};

}  // namespace engine
