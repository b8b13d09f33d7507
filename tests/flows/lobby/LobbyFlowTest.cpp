// Players meeting online through the real spades-server's relay on loopback, each in a spades-driver of
// its own data folder and signed in to an account of its own: by room code, by matchmaking and by an
// invite link.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ServerCloudAuth.h"
#include "platform/ServerDocumentDatabase.h"
#include "server/support/ServerProcess.h"
#include "support/DriverProcess.h"
#include "support/QtAwait.h"

namespace {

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
constexpr int kLongestAnswerMs = 10000;

Json Find(const Json& look, const std::string& name) {
    for (const auto& object : look["objects"]) {
        const std::string path = object["path"];
        if (path == name || path.ends_with("/" + name)) {
            return object;
        }
    }
    return nullptr;
}

std::string TextOf(const Json& look, const std::string& name) {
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

class LobbyFlow : public testing::Test {
protected:
    QCoreApplication& application = Application();
    fs::path folder = ServerProcess::FreshFolder();
    std::unique_ptr<ServerProcess> server =
        std::make_unique<ServerProcess>(std::vector<std::string>{}, folder / "server");
    std::vector<std::unique_ptr<Player>> players;

    ~LobbyFlow() override {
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

    // Ann's private room waits for a friend in its second slot, and a second start of the game on Ben's data
    // folder hands `link` over to the game already running there, which shows Ann's invitation.
    void InviteThroughSlot1(const Player& ann, const Player& ben, const std::string& link) const {
        OpenLobby(ann, "Invite");
        ASSERT_TRUE(RunUntil([&] { return ann.Text("MultiplayerInvite/roomCode").size() == 6; }, 6));
        ann.Send("tap Invite1");
        ann.Send("advance 1");
        ann.Send("tap Copy");
        ann.Send("advance 1");
        const std::string second = (DriverProcess::Programs() / "spades").string() + " '" + link +
                                   "' --data-dir '" + ben.folder.string() + "' --server " + server->Url() +
                                   " 2>/dev/null";
        ASSERT_EQ(std::system(second.c_str()), 0);
        ASSERT_TRUE(RunUntil([&] { return ben.Shows("MultiplayerRulesInvitation"); }, 5))
            << link << "\n"
            << ben.game->ErrorOutput();
        RunAll(1);
    }

    // A short link to `longLink`, made by the server's short-link route.
    std::string ShortLinkTo(const std::string& longLink) const {
        platform::ServerConnection connection(server->Url());
        std::optional<platform::ServerConnection::Answer> made;
        connection.Call("POST", "/links", Json{{"link", longLink}}, {},
                        [&made](platform::ServerConnection::Answer answer) { made = std::move(answer); });
        QElapsedTimer timer;
        timer.start();
        while (!made && timer.elapsed() < kLongestAnswerMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        EXPECT_TRUE(made && made->Ok()) << longLink;
        return made ? platform::AnswerField(made->body, "shortLink", std::string()) : "";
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

bool Logged(const Player& player, const std::string& line) {
    return player.game->ErrorOutput().find(line) != std::string::npos;
}

bool Enabled(const Player& player, const std::string& object) {
    const Json found = Find(player.Look(), object);
    return found.is_object() && found.value("enabled", false);
}

// The names on a lobby's four cards, by seat on that device: this player, left, partner, right.
std::vector<std::string> Seats(const Player& player, const std::string& screen) {
    const Json look = player.Look();
    std::vector<std::string> names;
    for (int seat = 0; seat < 4; ++seat) {
        names.push_back(TextOf(look, screen + "/Player" + std::to_string(seat) + kName));
    }
    return names;
}

TEST_F(LobbyFlow, AFriendComesInByTheRoomCodeAndOneWithoutASeatGivesUp) {
    Player& ann = AddPlayer("Ann");
    Player& ben = AddPlayer("Ben");
    Player& cal = AddPlayer("Cal");
    OpenLobby(ann, "Invite");
    RunUntil([&] { return ann.Text("MultiplayerInvite/roomCode").size() == 6; }, 6);
    const std::string code = ann.Text("MultiplayerInvite/roomCode");
    ASSERT_EQ(code.size(), 6u) << ann.game->ErrorOutput();
    EXPECT_FALSE(Enabled(ann, "MultiplayerInvite/Start")) << "nobody is ready yet";
    ann.Shot("private-room");

    ann.Send("tap Invite0");
    ann.Send("advance 1");
    ann.Shot("private-room-code");
    ann.Send("tap Copy");
    ann.Send("advance 1");
    EXPECT_EQ(ann.Text("Slot0" + std::string(kName)), "WAITING...");
    ben.Send("type codeInputField " + code);
    ben.Send("tap Join");
    ben.Send("advance 0.5");
    ben.Shot("loading-room");
    ASSERT_TRUE(RunUntil([&] { return Enabled(ann, "MultiplayerInvite/Start"); }, 10))
        << "the friend is seated and ready\n"
        << ben.game->ErrorOutput();
    RunAll(1);
    ASSERT_TRUE(ben.Shows("MultiplayerInvited"));
    EXPECT_EQ(ann.Text("Slot0" + std::string(kName)), "Ben");
    EXPECT_TRUE(Enabled(ann, "MultiplayerInvite/Start")) << "the seated friend is ready";
    EXPECT_EQ(Seats(ben, "MultiplayerInvited")[2], "Ann") << "the host is the partner's seat";
    ann.Shot("private-room-seated");
    ben.Shot("waiting-room");
    ann.Send("tap Rules");
    ann.Send("advance 1");
    EXPECT_EQ(ann.Text("MultiplayerRulesViewer/Panel/targetScore"), "250")
        << "the host's saved rules are in force";
    ann.Shot("rules-viewer");
    ann.Send("tap MultiplayerRulesViewer/Panel/Close");
    ann.Send("advance 1");

    // With no slot waiting the host seats nobody, and the third device leaves once its wait runs out.
    cal.Send("type codeInputField " + code);
    cal.Send("tap Join");
    RunAll(17);
    EXPECT_FALSE(cal.Shows("MultiplayerInvited"));
    EXPECT_FALSE(cal.Shows("LoadingInvite"));
    EXPECT_EQ(ann.Text("Slot1" + std::string(kName)), "");
    EXPECT_EQ(ann.Text("Slot2" + std::string(kName)), "");

    ann.Send("tap Start");
    RunUntil([&] { return Logged(ben, "The game in the host's room starts"); }, 6);
    EXPECT_TRUE(Logged(ann, "The game in room " + code + " starts")) << ann.game->ErrorOutput();
    EXPECT_TRUE(Logged(ben, "The game in the host's room starts")) << ben.game->ErrorOutput();
    EXPECT_FALSE(Logged(cal, "starts"));
    const auto seats = Seats(ben, "MultiplayerInvited");
    EXPECT_EQ(seats[0], "Ben");
    EXPECT_EQ(seats[2], "Ann");
}

TEST_F(LobbyFlow, TwoMatchedPlayersStartWithTheComputerInTheEmptySeats) {
    Player& ann = AddPlayer("Ann");
    Player& ben = AddPlayer("Ben");
    OpenLobby(ann, "Multiplayer");
    OpenLobby(ben, "Multiplayer");
    ann.Shot("matchmaking-searching");
    RunUntil([&] { return ann.Shows("MultiplayerJoining/Start"); }, 12);
    RunAll(1);
    ASSERT_TRUE(ann.Shows("MultiplayerJoining/Start")) << "the master may start with another person there";
    EXPECT_FALSE(ben.Shows("MultiplayerJoining/Start"));
    EXPECT_EQ(ben.Text("MultiplayerJoining/waitingForHost"), "Waiting for host to start...");
    EXPECT_EQ(Seats(ann, "MultiplayerJoining"),
              (std::vector<std::string>{"Ann", "Searching...", "Ben", "Searching..."}));
    ann.Shot("matchmaking-two");

    ann.Send("tap Start");
    RunAll(3);
    ann.Shot("matchmaking-starting");
    RunUntil([&] { return ann.Shows("GameSimulation") && ben.Shows("GameSimulation"); }, 8);
    ann.Shot("online-table");
    for (const Player* player : {&ann, &ben}) {
        EXPECT_TRUE(Logged(*player, "The matched game starts"))
            << player->name << player->game->ErrorOutput();
        EXPECT_TRUE(player->Shows("GameSimulation")) << player->name << " sits at the online table";
    }
}

TEST_F(LobbyFlow, FourPlayersMeetByMatchmakingAndTheFullLobbyStartsByItself) {
    for (const char* name : {"Ann", "Ben", "Cal", "Dee"}) {
        OpenLobby(AddPlayer(name), "Multiplayer");
    }
    RunUntil(
        [&] {
            return std::all_of(players.begin(), players.end(),
                               [](const auto& player) { return Logged(*player, "The matched game starts"); });
        },
        25);
    RunUntil(
        [&] {
            return std::all_of(players.begin(), players.end(),
                               [](const auto& player) { return player->Shows("GameSimulation"); });
        },
        8);
    for (const auto& player : players) {
        EXPECT_TRUE(Logged(*player, "The matched game starts"))
            << player->name << player->game->ErrorOutput();
        EXPECT_TRUE(player->Shows("GameSimulation")) << player->name << " sits at the online table";
    }
    players[0]->Shot("matchmaking-four");
}

TEST_F(LobbyFlow, AnInviteLinkHandedToTheRunningGameOpensTheInvitationAndTheJoin) {
    Player& ann = AddPlayer("Ann");
    Player& ben = AddPlayer("Ben");
    InviteThroughSlot1(ann, ben, std::string(kWebsite) + "/invited/1/" + ann.userId);
    EXPECT_EQ(ben.Text("MultiplayerRulesInvitation/Panel/header"), "Player 2 Invite");
    ben.Shot("rules-invitation");
    ben.Send("tap Accept");
    ben.Send("advance 0.5");
    ben.Shot("loading-invite");
    ASSERT_TRUE(RunUntil([&] { return Enabled(ann, "MultiplayerInvite/Start"); }, 10))
        << "the invitee is seated and ready\n"
        << ben.game->ErrorOutput();
    // The waiting room opens a moment after the host's confirmation, which may come on the last step.
    ASSERT_TRUE(RunUntil([&] { return ben.Shows("MultiplayerInvited"); }, 2));
    EXPECT_EQ(ann.Text("Slot1" + std::string(kName)), "Ben");
    EXPECT_TRUE(RunUntil([&] { return Seats(ben, "MultiplayerInvited")[3] == "Ann"; }, 6))
        << "the host's seats arrive";
    const auto seats = Seats(ben, "MultiplayerInvited");
    EXPECT_EQ(seats[0], "Ben");
    EXPECT_EQ(seats[3], "Ann") << "the host has the invitee on its left, so the invitee has it on its right";

    // Closing the waiting room gives the seat up: the host sees the device leave and frees the slot.
    ben.Send("tap MultiplayerInvited/Close");
    EXPECT_TRUE(RunUntil([&] { return !Enabled(ann, "MultiplayerInvite/Start"); }, 6));
    EXPECT_EQ(ann.Text("Slot1" + std::string(kName)), "");
    EXPECT_TRUE(ann.Shows("MultiplayerInvite/Invite1"));
}

// A short link stands for its invite only on the server: the game reads it there, and then the long link
// that it leads to, before it takes the invite.
TEST_F(LobbyFlow, AShortInviteLinkHandedToTheRunningGameOpensTheInvitation) {
    Player& ann = AddPlayer("Ann");
    Player& ben = AddPlayer("Ben");
    const std::string longLink =
        std::string(kWebsite) + "/l/?afl=&amv=0&efr=1&link=" + kWebsite + "/invited/1/" + ann.userId;
    const std::string shortLink = ShortLinkTo(longLink);
    ASSERT_TRUE(shortLink.starts_with(server->Url() + "/l/")) << shortLink;
    InviteThroughSlot1(ann, ben, shortLink);
    EXPECT_EQ(ben.Text("MultiplayerRulesInvitation/Panel/header"), "Player 2 Invite");
}

}  // namespace
