/*
 * Builds the relay transport and joins it to the save, the tables, the account services and the
 * table's screens. Start first needs a socket address and a device secret, and gives up before
 * making anything if either is missing. It then creates the transport, sets its callbacks, and
 * puts the data controller over it. Start itself opens no connection: that happens when
 * ConnectToServer is called, for which it leaves a hook in ChatLink. Most callbacks look their
 * object up at call time, so they follow sign-ins and cope with objects that aren't there.
 */
#include "app/OnlineServices.h"

#include "data/LocalDataManager.h"
#include "economy/TableManager.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "game/loop/GameSimulation.h"
#include "multiplayer/ChatRelayHandler.h"
#include "multiplayer/MultiplayerDataController.h"
#include "platform/RandomHexFile.h"
#include "services/ChatLink.h"
#include "services/ServerHandler.h"
#include "ui/chat/PlayAgainUI.h"
#include "ui/locations/LocationBackgroundHandler.h"

namespace spades {
namespace {

constexpr std::string_view kRelayPath = "/relay";

// Having no ServerHandler reads the same as being signed out.
std::optional<std::string> SignedInUser() {
    const ServerHandler* server = ServerHandler::Instance();
    return server != nullptr ? server->UserId() : std::nullopt;
}

}  // namespace

std::string OnlineServices::RelayAddress(const std::string& server) {
    static constexpr std::pair<std::string_view, std::string_view> kSchemes[] = {
        {"http://", "ws://"},
        {"https://", "wss://"},
    };
    // A view into the caller's string: slashes are trimmed without a copy, and a new string is
    // built only for the result.
    std::string_view base = server;
    while (base.ends_with('/')) {
        base.remove_suffix(1);
    }
    for (const auto& [page, socket] : kSchemes) {
        if (base.starts_with(page)) {
            return std::string(socket) + std::string(base.substr(page.size())) + std::string(kRelayPath);
        }
    }
    return {};
}

void OnlineServices::Start(const AppSettings& settings, const platform::DataFolder& folder,
                           const std::string& deviceId, const platform::CloudAuth& signIn) {
    const std::string url = RelayAddress(settings.server);
    const auto secret = platform::RandomHexFile::ReadOrMake(folder.File(kSecretFile), kSecretDigits);
    // Leaving here also skips every hook set further down. If both are missing, the log names the
    // address.
    if (url.empty() || !secret) {
        engine::Log::Error("online play is off: {}", url.empty()
                                                         ? "the server's address is neither http nor https"
                                                         : "the device's relay secret can't be kept");
        return;
    }
    // The identity callback keeps this pointer, so the sign-in object must outlive the transport.
    const platform::CloudAuth* auth = &signIn;
    ChatRelaySettings relay{
        .url = url,
        .appId = settings.chatAppId,
        .secret = *secret,
        .identity =
            [auth, deviceId] {
                // The account id comes from ServerHandler and the token from the sign-in object,
                // both read at each call.
                if (const auto user = SignedInUser()) {
                    return RelayIdentity{*user, auth->Token()};
                }
                return RelayIdentity{deviceId, {}};
            },
    };
    const auto transport = engine::Scene::Create<ChatRelayHandler>(nullptr, std::move(relay));
    transport->OwnProfile = [] {
        const LocalDataManager* save = LocalDataManager::Instance();
        return save != nullptr ? save->SavedPlayer : PlayerInfo{};
    };
    // The device id stays in the list after a sign-in, with the account id added behind it.
    transport->OwnIds = [deviceId] {
        std::vector<std::string> ids{deviceId};
        if (const auto user = SignedInUser()) {
            ids.push_back(*user);
        }
        return ids;
    };
    // An id is known when the entry found for it bears that same id. Before there is a
    // TableManager, every id passes.
    transport->KnownTable = [](const std::string& id) {
        const TableManager* tables = TableManager::Instance();
        return tables == nullptr || tables->GetTableInfo(id).id == id;
    };
    engine::Scene::Create<MultiplayerDataController>(nullptr, *transport);
    // The account services connect the chat anew when the player signs in, out or syncs.
    ChatLink::connectToServer = [](bool forcedReConnect) {
        // With no controller the request is dropped, not kept for later.
        if (MultiplayerDataController* online = MultiplayerDataController::Instance()) {
            online->ConnectToServer(forcedReConnect);
        }
    };
    ChatLink::connectedUser = []() -> std::optional<std::string> {
        const MultiplayerHandler* chat = MultiplayerHandler::Instance();
        // The user id is given out only while the chat is connected; a transport without a
        // connection counts as nobody.
        if (chat == nullptr || !chat->IsConnected) {
            return std::nullopt;
        }
        return chat->UserId;
    };
    GameSimulation::ShowPlayAgain = [] { PlayAgainUI::ShowUI(); };
    GameSimulation::ShowLocationBackground = [](int location) {
        // A location set while no background handler exists is not remembered.
        if (LocationBackgroundHandler* background = LocationBackgroundHandler::Instance()) {
            background->SetLocation(location);
        }
    };
}

}  // namespace spades
