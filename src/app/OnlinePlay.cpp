/*
 * Brings up relay play for the whole run and feeds invite links into it. Start builds the relay
 * settings, makes the transport, sets its callbacks, adds the controller and the link handler, and
 * then connects. Links come in two ways: the launch's own is passed on directly, while one from a
 * second start travels through a file that HandOver writes and HandedLinks polls for. The two
 * sides share just the file's name and the data folder.
 */
#include "app/OnlinePlay.h"

#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

#include "data/LocalDataManager.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "multiplayer/ChatRelayHandler.h"
#include "multiplayer/MultiplayerDataController.h"
#include "ui/lobby/DynamicLinkHandler.h"

namespace spades {
namespace {

namespace fs = std::filesystem;

// A link handed over by a second start is looked for this often.
constexpr double kHandOverPollSeconds = 0.25;

// A file that can't be opened reads as an empty string, which RelaySecret takes as no secret yet.
std::string ReadWhole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The relay binds this device's id to its secret for good, so the secret is made once and kept where only
// the player may read it.
std::string RelaySecret(const fs::path& dataFolder) {
    const fs::path file = dataFolder / OnlinePlay::kRelaySecretFile;
    std::string secret = ReadWhole(file);
    // The length is 2 * 32 = 64 hex digits. A shorter text, such as a file cut off while being
    // written, is replaced by a new secret; a longer one is kept as it is.
    if (secret.size() >= 2 * OnlinePlay::kSecretBytes) {
        return secret;
    }
    std::random_device device;
    constexpr std::string_view kHex = "0123456789abcdef";
    secret.clear();
    for (std::size_t i = 0; i < 2 * OnlinePlay::kSecretBytes; ++i) {
        // Each digit carries 4 random bits, so 64 digits give 256.
        secret += kHex[device() % kHex.size()];
    }
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << secret;
    }
    std::error_code ignored;
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, ignored);
    return secret;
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
            // The wait stands first in the loop so that the continue below passes through it too;
            // otherwise a missing file would make the loop spin without giving control back.
            co_await engine::RealSeconds{kHandOverPollSeconds};
            std::error_code error;
            if (!fs::exists(file, error)) {
                continue;
            }
            const std::string link = ReadWhole(file);
            // Removed before the link is handled, so the next poll doesn't find the same link
            // again. With no handler at that moment the link is gone.
            fs::remove(file, error);
            if (DynamicLinkHandler* links = DynamicLinkHandler::Instance()) {
                links->OnDynamicLink(link);
            }
        }
    }

    fs::path file;
};

}  // namespace

std::string OnlinePlay::RelayAddress(const std::string& server) {
    std::string address = server;
    while (!address.empty() && address.back() == '/') {
        address.pop_back();
    }
    // Just the letters of the scheme are swapped, five for https and four for http, so the "://"
    // after them stays. An address with another scheme keeps it and still gets the path.
    if (address.starts_with("https://")) {
        address.replace(0, 5, "wss");
    } else if (address.starts_with("http://")) {
        address.replace(0, 4, "ws");
    }
    return address + "/relay";
}

void OnlinePlay::Start(const LaunchOptions& options, const platform::CloudAuth& signIn,
                       const std::string& deviceId) {
    // The callbacks below keep this pointer, so the sign-in object must outlive the transport;
    // deviceId is copied into them.
    const platform::CloudAuth* auth = &signIn;
    ChatRelaySettings settings{.url = RelayAddress(options.settings.server),
                               .appId = options.settings.chatAppId,
                               .secret = RelaySecret(options.dataFolder),
                               .identity = [auth, deviceId] {
                                   // The sign-in is read at each call, so a later sign-in or
                                   // sign-out shows in the next answer. A user without a token
                                   // speaks as the device.
                                   const auto& user = auth->CurrentUser();
                                   const std::string token = auth->Token();
                                   if (user && !user->userId.empty() && !token.empty()) {
                                       return RelayIdentity{user->userId, token};
                                   }
                                   return RelayIdentity{deviceId, {}};
                               }};
    const auto transport = engine::Scene::Create<ChatRelayHandler>(nullptr, std::move(settings));
    transport->OwnProfile = [] {
        const LocalDataManager* save = LocalDataManager::Instance();
        return save != nullptr ? save->SavedPlayer : PlayerInfo{};
    };
    // No token is asked for here, unlike in identity: a user whose token is empty speaks as the
    // device but still has the account id in this list.
    transport->OwnIds = [auth, deviceId] {
        std::vector<std::string> ids{deviceId};
        if (const auto& user = auth->CurrentUser(); user && !user->userId.empty()) {
            ids.push_back(user->userId);
        }
        return ids;
    };
    const auto controller = engine::Scene::Create<MultiplayerDataController>(nullptr, *transport);
    const auto links =
        engine::Scene::Create<DynamicLinkHandler>(nullptr, *transport, options.settings.website);
    engine::Scene::Create<HandedLinks>(nullptr, options.dataFolder / kHandedLinkFile);
    // Connecting waits until the callbacks, the controller and the link handler are in place, so
    // nothing that the connection brings finds them missing.
    controller->ConnectToServer(false);
    if (!options.link.empty()) {
        links->OnDynamicLink(options.link);
    }
}

bool OnlinePlay::HandOver(const fs::path& dataFolder, const std::string& link) {
    const fs::path file = dataFolder / kHandedLinkFile;
    // The link is written under another name and then renamed, so the polling game finds a whole
    // link or none. A second link handed over before the first is read takes its place.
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
