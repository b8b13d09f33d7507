#pragma once
// Players of the online game for flow tests: a real spades-server on loopback, and for each player an
// account made and signed in on a data folder of its own with a spades-driver running the game on it,
// stepped in turn so that each hears the others between its steps; the ways into the lobbies, and what
// their screens show.

#include <QCoreApplication>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "server/support/ServerProcess.h"
#include "support/DriverLook.h"
#include "support/DriverProcess.h"
#include "support/QtAwait.h"
#include "support/ServerAccount.h"

namespace testsupport {

// The game's web address, which every invite link begins with, as the game has it by default.
constexpr auto kWebsite = "http://127.0.0.1:8470";
// The name on a player's card in a lobby, below the card's seat.
constexpr auto kNameText = "/PlayerCard/nameplate/nameText";

// One player: an account with a name, signed in on the device's own data folder, and the game on it.
struct OnlinePlayer {
    std::string name;
    std::string userId;
    std::filesystem::path folder;
    std::unique_ptr<DriverProcess> game;

    void Send(const std::string& command,
              std::chrono::milliseconds limit = DriverProcess::kAnswerTime) const {
        const auto answer = game->Send(command, limit);
        ASSERT_TRUE(answer && (*answer)["ok"].get<bool>())
            << name << ": " << command << ": " << (answer ? answer->dump() : "no answer") << "\n"
            << game->ErrorOutput();
    }
    nlohmann::ordered_json Look() const { return testsupport::Look(*game); }
    std::string Text(const std::string& object) const { return TextOf(Look(), object); }
    bool Shows(const std::string& object) const { return Find(Look(), object).is_object(); }
    bool Enabled(const std::string& object) const {
        const nlohmann::ordered_json found = Find(Look(), object);
        return found.is_object() && found.value("enabled", false);
    }
    bool Logged(const std::string& line) const { return game->ErrorOutput().find(line) != std::string::npos; }
    // A picture of the screen to look at beside the intended look, when a folder for them is named.
    void Shot(const std::string& picture) const {
        if (const char* shots = std::getenv("SPADES_FLOW_SHOTS")) {
            Send("shot " + std::string(shots) + "/" + picture + ".png");
        }
    }
    // The names on a lobby's four cards, by seat on this device: this player, left, partner, right.
    std::vector<std::string> Seats(const std::string& screen) const {
        const nlohmann::ordered_json look = Look();
        std::vector<std::string> names;
        for (int seat = 0; seat < 4; ++seat) {
            names.push_back(TextOf(look, screen + "/Player" + std::to_string(seat) + kNameText));
        }
        return names;
    }
};

class OnlineFlow : public testing::Test {
protected:
    static constexpr auto kPassword = "correct-horse-7";
    static constexpr int kProfileTries = 40;
    static constexpr std::chrono::milliseconds kStartAnswerTime{120000};

    QCoreApplication& application = spadestest::Application();
    std::filesystem::path folder = server::testing::ServerProcess::FreshFolder();
    std::unique_ptr<server::testing::ServerProcess> server =
        std::make_unique<server::testing::ServerProcess>(std::vector<std::string>{}, folder / "server");
    std::vector<std::unique_ptr<OnlinePlayer>> players;

    ~OnlineFlow() override {
        players.clear();
        server.reset();
        std::filesystem::remove_all(folder);
    }

    // The account is made and signed in on the device as the login screen would, and the game starts
    // on it past the first launch's explainer, with the account's profile in place.
    OnlinePlayer& AddPlayer(const std::string& name) {
        auto player = std::make_unique<OnlinePlayer>();
        player->name = name;
        player->folder = folder / name;
        player->userId = MakeAccount(server->Url(), player->folder, name + "@example.com", kPassword,
                                     AccountProfile(name));
        player->game = std::make_unique<DriverProcess>(std::vector<std::string>{"--server", server->Url()},
                                                       player->folder);
        // The first steps load the whole game, which takes long on a busy machine under the sanitizers.
        for (const char* step : {"advance 2.5", "tap Close", "advance 2"}) {
            player->Send(step, kStartAnswerTime);
        }
        // The account's profile is in place once the wallet shows its coins.
        for (int tries = 0; tries < kProfileTries && player->Text("MainMenu/Coins") != "1,000"; ++tries) {
            player->Send("advance 0.5");
        }
        EXPECT_EQ(player->Text("MainMenu/Coins"), "1,000") << name << "'s profile";
        players.push_back(std::move(player));
        return *players.back();
    }

    // Every game still running runs `seconds` in small steps taken in turn, so that each hears the others
    // between them.
    void RunAll(double seconds, double step = 0.5) const {
        for (double run = 0; run < seconds; run += step) {
            for (const auto& player : players) {
                if (player->game && player->game->Running()) {
                    player->Send("advance " + std::to_string(step));
                }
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

    // Into random matchmaking, or a private room, past the coin game of videos offered first.
    static void OpenLobby(const OnlinePlayer& player, const char* button) {
        player.Send(std::string("tap ") + button);
        player.Send("advance 1");
        player.Send("tap No");
        player.Send("advance 1.5");
    }

    // A private room opened by the host; its six-digit code, or "" when none came. A device that has just
    // changed its profile is given the time to connect to the relay again.
    std::string OpenPrivateRoom(const OnlinePlayer& host) const {
        constexpr double kRoomWait = 15;
        OpenLobby(host, "Invite");
        RunUntil([&] { return host.Text("MultiplayerInvite/roomCode").size() == 6; }, kRoomWait);
        return host.Text("MultiplayerInvite/roomCode");
    }

    // The host's invitation slot waits for a friend, its code copied rather than shared.
    static void InviteSlot(const OnlinePlayer& host, int slot) {
        host.Send("tap Invite" + std::to_string(slot));
        host.Send("advance 1");
        host.Send("tap Copy");
        host.Send("advance 1");
    }
};

}  // namespace testsupport
