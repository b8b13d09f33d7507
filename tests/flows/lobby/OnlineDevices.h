#pragma once
// Players meeting online, each in a spades-driver of its own data folder and signed in to an account of its
// own, against the real spades-server on loopback: the devices, stepped in turn, and what their screens show.

#include <QCoreApplication>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ServerCloudAuth.h"
#include "platform/ServerDocumentDatabase.h"
#include "server/support/ServerProcess.h"
#include "support/DriverProcess.h"
#include "support/QtAwait.h"

namespace online {

using spadestest::Application;
using spadestest::Await;

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using server::testing::ServerProcess;
using testsupport::DriverProcess;

constexpr auto kPassword = "correct-horse-7";
// The game's web address, which every invite link begins with, as the game has it by default.
constexpr auto kWebsite = "http://127.0.0.1:8470";
constexpr int kProfileTries = 40;

inline Json Find(const Json& look, const std::string& name) {
    for (const auto& object : look["objects"]) {
        const std::string path = object["path"];
        if (path == name || path.ends_with("/" + name)) {
            return object;
        }
    }
    return nullptr;
}

inline std::string TextOf(const Json& look, const std::string& name) {
    const Json found = Find(look, name);
    return found.is_object() ? found.value("text", "") : "";
}

// One player: an account with a name, signed in on the device's own data folder, and the game on it.
struct Player {
    std::string name;
    std::string userId;
    fs::path folder;
    std::unique_ptr<DriverProcess> game;

    void Send(const std::string& command) const {
        const auto answer = game->Send(command);
        ASSERT_TRUE(answer && (*answer)["ok"].get<bool>())
            << name << ": " << command << ": " << (answer ? answer->dump() : "no answer") << "\n"
            << game->ErrorOutput();
    }
    Json Look() const {
        const auto look = game->Send("look");
        return look ? *look : Json{};
    }
    std::string Text(const std::string& object) const { return TextOf(Look(), object); }
    bool Shows(const std::string& object) const { return Find(Look(), object).is_object(); }
    // A picture of the screen to look at beside the intended look, when a folder for them is named.
    void Shot(const std::string& picture) const {
        if (const char* shots = std::getenv("SPADES_FLOW_SHOTS")) {
            Send("shot " + std::string(shots) + "/" + picture + ".png");
        }
    }
};

class OnlineDevices : public testing::Test {
protected:
    QCoreApplication& application = Application();
    fs::path folder = ServerProcess::FreshFolder();
    std::unique_ptr<ServerProcess> server =
        std::make_unique<ServerProcess>(std::vector<std::string>{}, folder / "server");
    std::vector<std::unique_ptr<Player>> players;

    ~OnlineDevices() override {
        players.clear();
        server.reset();
        fs::remove_all(folder);
    }

    // The account is made and signed in on the device as the login screen would, and the game starts
    // on it past the first launch's explainer, with the account's profile in place.
    Player& AddPlayer(const std::string& name) {
        auto player = std::make_unique<Player>();
        player->name = name;
        player->folder = folder / name;
        fs::create_directories(player->folder);
        platform::ServerConnection connection(server->Url());
        platform::ServerCloudAuth auth(connection, player->folder);
        const auto registered = Await(auth.Register(name + "@example.com", kPassword));
        EXPECT_TRUE(registered.Succeeded()) << registered.error;
        player->userId = auth.CurrentUser() ? auth.CurrentUser()->userId : "";
        platform::ServerDocumentDatabase db(connection, [&auth] { return auth.Token(); });
        const Json profile{{"display_name", name},   {"location", "Oslo"},     {"social_avatar", ""},
                           {"vip_avatar", 0},        {"vip_nameplate", 0},     {"vip_frame", 0},
                           {"Coins", 1000},          {"selected_table", ""},   {"vip_deck", 0},
                           {"decks", Json::array()}, {"tables", Json::array()}};
        EXPECT_TRUE(Await(db.Merge("users/" + player->userId, profile)).ok);
        player->game = std::make_unique<DriverProcess>(std::vector<std::string>{"--server", server->Url()},
                                                       player->folder);
        for (const char* step : {"advance 2.5", "tap Close", "advance 2"}) {
            player->Send(step);
        }
        // The account's profile is in place once the wallet shows its coins.
        for (int tries = 0; tries < kProfileTries && player->Text("MainMenu/Coins") != "1,000"; ++tries) {
            player->Send("advance 0.5");
        }
        EXPECT_EQ(player->Text("MainMenu/Coins"), "1,000") << name << "'s profile";
        players.push_back(std::move(player));
        return *players.back();
    }

    // Every game runs `seconds` in small steps taken in turn, so that each hears the others between them.
    void RunAll(double seconds, double step = 0.5) const {
        for (double run = 0; run < seconds; run += step) {
            for (const auto& player : players) {
                player->Send("advance " + std::to_string(step));
            }
        }
    }

    // Runs every game in turn until `done` holds, for at most `seconds` of game time: the relay's messages
    // take real time, however fast the games run.
    template <class Done>
    bool RunUntil(Done done, double seconds, double step = 0.5) const {
        for (double run = 0; run < seconds; run += step) {
            if (done()) {
                return true;
            }
            RunAll(step, step);
        }
        return done();
    }

    // A private room opened by the host; its six-digit code, or "" when none came. A device that has just
    // changed its profile is given the time to connect to the relay again.
    std::string OpenPrivateRoom(const Player& host) const {
        constexpr double kRoomWait = 15;
        OpenLobby(host, "Invite");
        RunUntil([&] { return host.Text("MultiplayerInvite/roomCode").size() == 6; }, kRoomWait);
        return host.Text("MultiplayerInvite/roomCode");
    }

    // The host's invitation slot waits for a friend, its code copied rather than shared.
    static void InviteSlot(const Player& host, int slot) {
        host.Send("tap Invite" + std::to_string(slot));
        host.Send("advance 1");
        host.Send("tap Copy");
        host.Send("advance 1");
    }

    // Into random matchmaking, or a private room, past the coin game of videos offered first.
    static void OpenLobby(const Player& player, const char* button) {
        player.Send(std::string("tap ") + button);
        player.Send("advance 1");
        player.Send("tap No");
        player.Send("advance 1.5");
    }
};

constexpr auto kName = "/PlayerCard/nameplate/nameText";

inline bool Logged(const Player& player, const std::string& line) {
    return player.game->ErrorOutput().find(line) != std::string::npos;
}

inline bool Enabled(const Player& player, const std::string& object) {
    const Json found = Find(player.Look(), object);
    return found.is_object() && found.value("enabled", false);
}

// The names on a lobby's four cards, by seat on that device: this player, left, partner, right.
inline std::vector<std::string> Seats(const Player& player, const std::string& screen) {
    const Json look = player.Look();
    std::vector<std::string> names;
    for (int seat = 0; seat < 4; ++seat) {
        names.push_back(TextOf(look, screen + "/Player" + std::to_string(seat) + kName));
    }
    return names;
}

}  // namespace online
