#include "app/IncomingLinks.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "multiplayer/MultiplayerHandler.h"
#include "ui/lobby/DynamicLinkHandler.h"

namespace spades {
namespace {

namespace fs = std::filesystem;

// A link handed over by a second start is looked for this often.
constexpr double kHandOverPollSeconds = 0.25;
// A link is a line of text; anything longer is no link of this game.
constexpr std::streamsize kLongestLink = 2048;

std::string ReadLink(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string link(kLongestLink, '\0');
    in.read(link.data(), kLongestLink);
    link.resize(static_cast<std::size_t>(in.gcount()));
    return link;
}

// Watches the data folder for a link that a second start of the game left there, for the whole run.
class HandedLinks : public engine::Object {
public:
    explicit HandedLinks(fs::path file) : file(std::move(file)) {}

protected:
    void Start() override { StartSequence(Watch()); }

private:
    engine::Sequence Watch() {
        while (true) {
            co_await engine::RealSeconds{kHandOverPollSeconds};
            std::error_code error;
            if (!fs::exists(file, error)) {
                continue;
            }
            const std::string link = ReadLink(file);
            fs::remove(file, error);
            if (DynamicLinkHandler* links = DynamicLinkHandler::Instance()) {
                links->OnDynamicLink(link);
            }
        }
    }

    fs::path file;
};

}  // namespace

void IncomingLinks::Start(const LaunchOptions& options) {
    MultiplayerHandler* transport = MultiplayerHandler::Instance();
    if (transport == nullptr) {
        engine::Log::Warning("invite links are off: there is no online play");
        return;
    }
    const auto links =
        engine::Scene::Create<DynamicLinkHandler>(nullptr, *transport, options.settings.website);
    engine::Scene::Create<HandedLinks>(nullptr, options.dataFolder / kHandedLinkFile);
    if (!options.link.empty()) {
        links->OnDynamicLink(options.link);
    }
}

bool IncomingLinks::HandOver(const fs::path& dataFolder, const std::string& link) {
    const fs::path file = dataFolder / kHandedLinkFile;
    const fs::path written = dataFolder / (std::string(kHandedLinkFile) + ".new");
    {
        std::ofstream out(written, std::ios::binary | std::ios::trunc);
        out << link;
        if (!out) {
            return false;
        }
    }
    std::error_code error;
    fs::rename(written, file, error);
    return !error;
}

}  // namespace spades
