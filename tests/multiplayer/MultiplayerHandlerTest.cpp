// The dispatcher of everything that arrives: what each message code raises, and the senders it refuses.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "multiplayer/FakeTransport.h"

namespace spades::testing {
namespace {

using Json = nlohmann::ordered_json;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Feeds hand-built envelopes into the transport's HandleMessage and checks which events they
// raise. The constructor hooks one recorder to each event under test, and each recorder adds a
// line to heard, so a test compares both what was raised and in which order. Replies that go out
// are read from the transport's sent list instead. The sender checks rest on three things that the
// fixture or the test sets: this device's id "me", the members of the room and MasterUserId.
class MultiplayerHandlerTest : public ::testing::Test {
protected:
    MultiplayerHandlerTest() {
        transport = engine::Scene::Create<FakeTransport>(nullptr);
        owner = engine::Scene::Create<engine::Object>(nullptr);
        transport->UserId = "me";
        // "stranger" is left out on purpose: the tests use that name for a sender who isn't in the
        // room.
        transport->members = {"host", "me", "other"};
        transport->OnProfileDataEvent.Add(*owner, [this](const Json&) { heard.push_back("roster"); });
        transport->OnLoadSceneEvent.Add(*owner, [this](const Json&) { heard.push_back("load"); });
        transport->OnGameDataEvent.Add(
            *owner, [this](const std::string& sender, bool fromMaster, const Json&) {
                heard.push_back(fmt::format("game data {} {}", sender, fromMaster ? "master" : "member"));
            });
        transport->OnChatDataEvent.Add(*owner, [this](const std::string& sender, const Json& data) {
            heard.push_back(fmt::format("phrase {} from {}", data["I"].get<std::string>(), sender));
        });
        transport->OnPlayAgainEvent.Add(*owner, [this](const Json&) { heard.push_back("play again"); });
        transport->OnRequestedGameDataEvent.Add(*owner,
                                                [this](const Json&) { heard.push_back("answered turn"); });
        transport->OnFullGameDataEvent.Add(*owner, [this](const Json&) { heard.push_back("full data"); });
        transport->OnInviteConfirmationEvent.Add(*owner,
                                                 [this](const Json&) { heard.push_back("confirmed"); });
        transport->OnUserDetailsEvent.Add(
            *owner, [this](const Json& data) { heard.push_back("details " + data["I"].get<std::string>()); });
    }
    ~MultiplayerHandlerTest() override { engine::Scene::Clear(); }

    // T and W together choose what a message means and D carries its data. An omitted data
    // argument gives an empty object, not null.
    static Json Envelope(const char* type, const char* what, Json data = Json::object()) {
        return Json{{"T", type}, {"W", what}, {"D", std::move(data)}};
    }

    engine::Ref<FakeTransport> transport;
    engine::Ref<engine::Object> owner;
    std::vector<std::string> heard;
};

TEST_F(MultiplayerHandlerTest, ARequestForDetailsIsAnsweredWithTheOwnProfile) {
    transport->OwnProfile = [] {
        PlayerInfo player;
        player.displayName = "Ann";
        return player;
    };
    // The request needs no data, so D is null here. The reply goes to the sender alone and keeps
    // the code "D", with T turned from "Q" to "R".
    transport->HandleMessage("host", Envelope("Q", "D", nullptr));
    ASSERT_EQ(transport->sent.size(), 1u);
    // Each sent entry is the receiver, a space and the JSON text. Only its start is compared, so
    // the fields after the avatar are left to the profile's own tests.
    EXPECT_THAT(transport->sent[0], ::testing::StartsWith(R"(host {"T":"R","W":"D","D":{"N":"Ann","A":0,)"));
}

TEST_F(MultiplayerHandlerTest, OwnChannelMessagesComeBackOnlyWhereTheyTellSomething) {
    // This device is the master here, so a message that stays unheard was dropped as its own echo
    // and not for want of the master's rights.
    transport->MasterUserId = "me";
    const Json roster = Json::array({{{"I", "me"}, {"M", "1"}}});
    transport->HandleMessage("me", Envelope("G", "P", roster));
    transport->HandleMessage("me", Envelope("G", "X", {{"P", "0"}, {"I", "3"}, {"T", "0"}}));
    transport->HandleMessage("me", Envelope("G", "Y"));
    transport->HandleMessage("me", Envelope("G", "E", {{"c", "1"}}));
    transport->HandleMessage("me", Envelope("G", "L", {{"R", "room"}}));
    // The move comes back so that the relay's order can decide; the load command runs here as elsewhere.
    EXPECT_THAT(heard, ElementsAre("game data me master", "load"));
}

TEST_F(MultiplayerHandlerTest, WhatOnlyTheMasterMaySendCountsOnlyFromTheMaster) {
    transport->MasterUserId = "host";
    const Json roster = Json::array({{{"I", "other"}, {"M", "1"}}});
    // The same four messages come first from a plain member and then from the master. From "other"
    // only the game data is heard, marked as a member's. From "host" all four are, the load
    // command once under "G" and once under "R".
    for (const char* sender : {"other", "host"}) {
        transport->HandleMessage(sender, Envelope("G", "P", roster));
        transport->HandleMessage(sender, Envelope("G", "L", {{"R", "room"}}));
        transport->HandleMessage(sender, Envelope("R", "L", {{"R", "room"}}));
        transport->HandleMessage(sender, Envelope("G", "E", {{"c", "1"}}));
    }
    EXPECT_THAT(heard,
                ElementsAre("game data other member", "roster", "load", "load", "game data host master"));

    // While no master is known, a roster counts from the member of the room that it marks as master.
    heard.clear();
    // Three rosters test the two conditions apart: "other" is a member but marks somebody else,
    // "stranger" marks itself but isn't a member, and "host" meets both. So just one line is
    // heard.
    transport->MasterUserId.clear();
    transport->HandleMessage("other", Envelope("G", "P", Json::array({{{"I", "host"}, {"M", "1"}}})));
    transport->HandleMessage("stranger", Envelope("G", "P", Json::array({{{"I", "stranger"}, {"M", "1"}}})));
    transport->HandleMessage("host", Envelope("G", "P", Json::array({{{"I", "host"}, {"M", "1"}}})));
    EXPECT_THAT(heard, ElementsAre("roster"));
}

TEST_F(MultiplayerHandlerTest, AConfirmationCountsFromTheAcceptedHostOrAMemberOfTheRoomJoinedByCode) {
    transport->HandleMessage("host", Envelope("R", "C", {{"T", "000111111200"}}));
    EXPECT_THAT(heard, IsEmpty()) << "nobody's invitation was accepted";

    // From here "host" is the one whose confirmation counts. "other" sends the very same data and
    // is a member too, yet is refused, so membership alone isn't enough on this path.
    transport->AcceptInvite("host", {{"s", 1}, {"T", "000111111200"}});
    transport->HandleMessage("other", Envelope("R", "C", {{"T", "000111111200"}}));
    transport->HandleMessage("host", Envelope("R", "C", {{"T", "000111111200"}}));
    EXPECT_THAT(heard, ElementsAre("confirmed"));

    heard.clear();
    // The second path needs no accepted invitation: the code typed in must be the room's. Of the
    // three messages the first carries another room's code, the second comes from outside the
    // room, and the third has both right.
    transport->RoomName = "482913";
    transport->JoinedCode = "482913";
    transport->HandleMessage("other", Envelope("R", "C", {{"R", "111111"}}));
    transport->HandleMessage("stranger", Envelope("R", "C", {{"R", "482913"}}));
    transport->HandleMessage("other", Envelope("R", "C", {{"R", "482913"}}));
    EXPECT_THAT(heard, ElementsAre("confirmed"));
}

TEST_F(MultiplayerHandlerTest, ProfilesAreKeptBySenderAndMalformedOnesAreDropped) {
    // A full default profile is the base, so the two messages from "other" differ in the name
    // alone and the second must replace the first.
    Json profile = PeerProfile::ToShortDictionary(PlayerInfo{});
    profile["N"] = "Bo";
    transport->HandleMessage("other", Envelope("R", "D", profile));
    profile["N"] = "Bob";
    transport->HandleMessage("other", Envelope("R", "D", profile));
    // This one has a name but lacks the other keys, so it raises no event and leaves no entry for
    // "host". That is why PlayersData holds one entry below.
    transport->HandleMessage("host", Envelope("R", "D", {{"N", "no avatar"}}));
    EXPECT_THAT(heard, ElementsAre("details other", "details other"));
    ASSERT_EQ(transport->PlayersData.size(), 1u);
    EXPECT_EQ(transport->PlayersData.at("other").profile.displayName, "Bob");
    EXPECT_EQ(transport->PlayersData.at("other").userId, "other");
}

TEST_F(MultiplayerHandlerTest, MessagesOutsideTheTableAreIgnored) {
    // Each message fails at a different step: no object at all, no codes, a missing W, a T that is
    // a number, an unknown T, an unknown W under "G", and a phrase whose data is an array. None
    // may throw, raise an event or cause a reply.
    for (const Json& message : {Json("text"), Json::object(), Json{{"T", "G"}}, Json{{"T", 1}, {"W", "E"}},
                                Envelope("Z", "E"), Envelope("G", "Q"), Envelope("G", "X", Json::array())}) {
        transport->HandleMessage("other", message);
    }
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(transport->sent, IsEmpty());
}

}  // namespace
}  // namespace spades::testing
