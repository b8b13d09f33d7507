#pragma once
// Players of the online game for flow tests: a real spades-server on loopback, and for each player an
// account made and signed in on a data folder of its own with a spades-driver running the game on it,
// stepped in turn so that each hears the others between its steps.

#include <QCoreApplication>
#include <chrono>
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

namespace testsupport {

using FlowJson = nlohmann::ordered_json;

inline FlowJson FindIn(const FlowJson& look, const std::string& name) {
    if (!look.contains("objects")) {
        return nullptr;
    }
    for (const auto& object : look["objects"]) {
        const std::string path = object["path"];
        if (path == name || path.ends_with("/" + name)) {
            return object;
        }
    }
    return nullptr;
}

inline std::string TextIn(const FlowJson& look, const std::string& name) {
    const FlowJson found = FindIn(look, name);
    return found.is_object() ? found.value("text", "") : "";
}

// One player: an account with a name, signed in on the device's own data folder, and the game on it.
struct OnlinePlayer {
    std::string name;
    std::string userId;
    std::string token;
    std::filesystem::path folder;
    std::unique_ptr<DriverProcess> game;

    void Send(const std::string& command,
              std::chrono::milliseconds limit = DriverProcess::kAnswerTime) const {
        const auto answer = game->Send(command, limit);
        ASSERT_TRUE(answer && (*answer)["ok"].get<bool>())
            << name << ": " << command << ": " << (answer ? answer->dump() : "no answer") << "\n"
            << game->ErrorOutput();
    }
    FlowJson Look() const {
        const auto look = game->Send("look");
        return look ? *look : FlowJson{};
    }
    std::string Text(const std::string& object) const { return TextIn(Look(), object); }
    bool Shows(const std::string& object) const { return FindIn(Look(), object).is_object(); }
    bool Logged(const std::string& line) const { return game->ErrorOutput().find(line) != std::string::npos; }
    // A picture of the screen to look at beside the intended look, when a folder for them is named.
    void Shot(const std::string& picture) const {
        if (const char* shots = std::getenv("SPADES_FLOW_SHOTS")) {
            Send("shot " + std::string(shots) + "/" + picture + ".png");
        }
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
        std::filesystem::create_directories(player->folder);
        platform::ServerConnection connection(server->Url());
        platform::ServerCloudAuth auth(connection, player->folder);
        const auto registered = spadestest::Await(auth.Register(name + "@example.com", kPassword));
        EXPECT_TRUE(registered.Succeeded()) << registered.error;
        player->userId = auth.CurrentUser() ? auth.CurrentUser()->userId : "";
        player->token = auth.Token();
        platform::ServerDocumentDatabase db(connection, [&auth] { return auth.Token(); });
        const FlowJson profile{{"display_name", name},
                               {"location", "Oslo"},
                               {"social_avatar", ""},
                               {"vip_avatar", 0},
                               {"vip_nameplate", 0},
                               {"vip_frame", 0},
                               {"Coins", 1000},
                               {"selected_table", ""},
                               {"vip_deck", 0},
                               {"decks", FlowJson::array()},
                               {"tables", FlowJson::array()}};
        EXPECT_TRUE(spadestest::Await(db.Merge("users/" + player->userId, profile)).ok);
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

    // Every game runs `seconds` in small steps taken in turn, so that each hears the others between them.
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
};

}  // namespace testsupport
