// Players meeting online through the real spades-server's relay on loopback, each in a spades-driver of
// its own data folder and signed in to an account of its own: by room code, by matchmaking and by an
// invite link.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdlib>
#include <optional>

#include "support/OnlineFlow.h"

namespace {

using Json = nlohmann::ordered_json;
using testsupport::DriverProcess;
using testsupport::kNameText;
using testsupport::kWebsite;
using testsupport::OnlineFlow;
using testsupport::OnlinePlayer;

constexpr int kLongestAnswerMs = 10000;

class LobbyFlow : public OnlineFlow {
protected:
    // Ann's private room waits for a friend in its second slot, and a second start of the game on Ben's data
    // folder hands `link` over to the game already running there, which shows Ann's invitation.
    void InviteThroughSlot1(const OnlinePlayer& ann, const OnlinePlayer& ben, const std::string& link) const {
        ASSERT_EQ(OpenPrivateRoom(ann).size(), 6u);
        InviteSlot(ann, 1);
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
};

TEST_F(LobbyFlow, AFriendComesInByTheRoomCodeAndOneWithoutASeatGivesUp) {
    OnlinePlayer& ann = AddPlayer("Ann");
    OnlinePlayer& ben = AddPlayer("Ben");
    OnlinePlayer& cal = AddPlayer("Cal");
    OpenLobby(ann, "Invite");
    RunUntil([&] { return ann.Text("MultiplayerInvite/roomCode").size() == 6; }, 6);
    const std::string code = ann.Text("MultiplayerInvite/roomCode");
    ASSERT_EQ(code.size(), 6u) << ann.game->ErrorOutput();
    EXPECT_FALSE(ann.Enabled("MultiplayerInvite/Start")) << "nobody is ready yet";
    ann.Shot("private-room");

    ann.Send("tap Invite0");
    ann.Send("advance 1");
    ann.Shot("private-room-code");
    ann.Send("tap Copy");
    ann.Send("advance 1");
    EXPECT_EQ(ann.Text("Slot0" + std::string(kNameText)), "WAITING...");
    ben.Send("type codeInputField " + code);
    ben.Send("tap Join");
    ben.Send("advance 0.5");
    ben.Shot("loading-room");
    ASSERT_TRUE(RunUntil([&] { return ann.Enabled("MultiplayerInvite/Start"); }, 10))
        << "the friend is seated and ready\n"
        << ben.game->ErrorOutput();
    RunAll(1);
    ASSERT_TRUE(ben.Shows("MultiplayerInvited"));
    EXPECT_EQ(ann.Text("Slot0" + std::string(kNameText)), "Ben");
    EXPECT_TRUE(ann.Enabled("MultiplayerInvite/Start")) << "the seated friend is ready";
    EXPECT_EQ(ben.Seats("MultiplayerInvited")[2], "Ann") << "the host is the partner's seat";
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
    EXPECT_EQ(ann.Text("Slot1" + std::string(kNameText)), "");
    EXPECT_EQ(ann.Text("Slot2" + std::string(kNameText)), "");

    ann.Send("tap Start");
    RunUntil([&] { return ben.Logged("The game in the host's room starts"); }, 6);
    EXPECT_TRUE(ann.Logged("The game in room " + code + " starts")) << ann.game->ErrorOutput();
    EXPECT_TRUE(ben.Logged("The game in the host's room starts")) << ben.game->ErrorOutput();
    EXPECT_FALSE(cal.Logged("starts"));
    const auto seats = ben.Seats("MultiplayerInvited");
    EXPECT_EQ(seats[0], "Ben");
    EXPECT_EQ(seats[2], "Ann");
}

TEST_F(LobbyFlow, TwoMatchedPlayersStartWithTheComputerInTheEmptySeats) {
    OnlinePlayer& ann = AddPlayer("Ann");
    OnlinePlayer& ben = AddPlayer("Ben");
    OpenLobby(ann, "Multiplayer");
    OpenLobby(ben, "Multiplayer");
    ann.Shot("matchmaking-searching");
    RunUntil([&] { return ann.Shows("MultiplayerJoining/Start"); }, 12);
    RunAll(1);
    ASSERT_TRUE(ann.Shows("MultiplayerJoining/Start")) << "the master may start with another person there";
    EXPECT_FALSE(ben.Shows("MultiplayerJoining/Start"));
    EXPECT_EQ(ben.Text("MultiplayerJoining/waitingForHost"), "Waiting for host to start...");
    EXPECT_EQ(ann.Seats("MultiplayerJoining"),
              (std::vector<std::string>{"Ann", "Searching...", "Ben", "Searching..."}));
    ann.Shot("matchmaking-two");

    ann.Send("tap Start");
    RunAll(3);
    ann.Shot("matchmaking-starting");
    RunUntil([&] { return ann.Shows("GameSimulation") && ben.Shows("GameSimulation"); }, 8);
    ann.Shot("online-table");
    for (const OnlinePlayer* player : {&ann, &ben}) {
        EXPECT_TRUE(player->Logged("The matched game starts")) << player->name << player->game->ErrorOutput();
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
                               [](const auto& player) { return player->Logged("The matched game starts"); });
        },
        25);
    RunUntil(
        [&] {
            return std::all_of(players.begin(), players.end(),
                               [](const auto& player) { return player->Shows("GameSimulation"); });
        },
        8);
    for (const auto& player : players) {
        EXPECT_TRUE(player->Logged("The matched game starts")) << player->name << player->game->ErrorOutput();
        EXPECT_TRUE(player->Shows("GameSimulation")) << player->name << " sits at the online table";
    }
    players[0]->Shot("matchmaking-four");
}

TEST_F(LobbyFlow, AnInviteLinkHandedToTheRunningGameOpensTheInvitationAndTheJoin) {
    OnlinePlayer& ann = AddPlayer("Ann");
    OnlinePlayer& ben = AddPlayer("Ben");
    InviteThroughSlot1(ann, ben, std::string(kWebsite) + "/invited/1/" + ann.userId);
    EXPECT_EQ(ben.Text("MultiplayerRulesInvitation/Panel/header"), "Player 2 Invite");
    ben.Shot("rules-invitation");
    ben.Send("tap Accept");
    ben.Send("advance 0.5");
    ben.Shot("loading-invite");
    ASSERT_TRUE(RunUntil([&] { return ann.Enabled("MultiplayerInvite/Start"); }, 10))
        << "the invitee is seated and ready\n"
        << ben.game->ErrorOutput();
    // The waiting room opens a moment after the host's confirmation, which may come on the last step.
    ASSERT_TRUE(RunUntil([&] { return ben.Shows("MultiplayerInvited"); }, 2));
    EXPECT_EQ(ann.Text("Slot1" + std::string(kNameText)), "Ben");
    EXPECT_TRUE(RunUntil([&] { return ben.Seats("MultiplayerInvited")[3] == "Ann"; }, 6))
        << "the host's seats arrive";
    const auto seats = ben.Seats("MultiplayerInvited");
    EXPECT_EQ(seats[0], "Ben");
    EXPECT_EQ(seats[3], "Ann") << "the host has the invitee on its left, so the invitee has it on its right";

    // Closing the waiting room gives the seat up: the host sees the device leave and frees the slot.
    ben.Send("tap MultiplayerInvited/Close");
    EXPECT_TRUE(RunUntil([&] { return !ann.Enabled("MultiplayerInvite/Start"); }, 6));
    EXPECT_EQ(ann.Text("Slot1" + std::string(kNameText)), "");
    EXPECT_TRUE(ann.Shows("MultiplayerInvite/Invite1"));
}

// A short link stands for its invite only on the server: the game reads it there, and then the long link
// that it leads to, before it takes the invite.
TEST_F(LobbyFlow, AShortInviteLinkHandedToTheRunningGameOpensTheInvitation) {
    OnlinePlayer& ann = AddPlayer("Ann");
    OnlinePlayer& ben = AddPlayer("Ben");
    const std::string longLink =
        std::string(kWebsite) + "/l/?afl=&amv=0&efr=1&link=" + kWebsite + "/invited/1/" + ann.userId;
    const std::string shortLink = ShortLinkTo(longLink);
    ASSERT_TRUE(shortLink.starts_with(server->Url() + "/l/")) << shortLink;
    InviteThroughSlot1(ann, ben, shortLink);
    EXPECT_EQ(ben.Text("MultiplayerRulesInvitation/Panel/header"), "Player 2 Invite");
}

}  // namespace
