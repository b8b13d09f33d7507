// The lobbies' own rules, without a relay: invite links read as outside data, the search clock, room codes,
// the private room's start rule and the invitation that shows a host's rules without putting them in force.

#include <string>

#include <gtest/gtest.h>

#include "ads/ShareSheet.h"
#include "engine/Handles.h"
#include "game/rules/HouseRules.h"
#include "ui/PopupUI.h"
#include "ui/ShellScene.h"
#include "ui/lobby/DynamicLinkHandler.h"
#include "ui/lobby/LoadingInvite.h"
#include "ui/lobby/MultiplayerCustomRoomUI.h"
#include "ui/lobby/MultiplayerJoiningUI.h"
#include "ui/lobby/MultiplayerRulesInvitation.h"
#include "ui/news/AnnouncementController.h"

namespace {

using spades::DynamicLinkHandler;
using spades::MultiplayerCustomRoomUI;
using spades::MultiplayerJoiningUI;

// The closing slash belongs to the prefix, so what is left of a good link is "slot/inviter", such
// as "1/ann".
constexpr auto kPrefix = "http://127.0.0.1:8470/invited/";

TEST(InviteLinks, AreReadAsOutsideDataAndOnlyAWellFormedOneNamesASlotAndAnInviter) {
    // Slots run from 0 to 2, so 3, -1 and "x" are refused. The newline that ends the second link
    // is not part of the id read from it. An inviter that is missing, empty, followed by a further
    // part, written with "../" or 129 characters long drops the whole link, and so does a link
    // under another address.
    const struct {
        // A std::string and not a plain pointer, because one of the links is put together at run
        // time from 129 letters.
        std::string link;
        int slot;  // -1: the link is dropped
        const char* inviter;
    } cases[] = {
        {"http://127.0.0.1:8470/invited/0/QVyj5TY9L49wYA8TLZRqk5y75anw", 0, "QVyj5TY9L49wYA8TLZRqk5y75anw"},
        {"http://127.0.0.1:8470/invited/2/09979b9277a3558812d86dd1f38faaa1\n", 2,
         "09979b9277a3558812d86dd1f38faaa1"},
        {"http://127.0.0.1:8470/invited/3/host", -1, ""},
        {"http://127.0.0.1:8470/invited/-1/host", -1, ""},
        {"http://127.0.0.1:8470/invited/x/host", -1, ""},
        {"http://127.0.0.1:8470/invited/1/", -1, ""},
        {"http://127.0.0.1:8470/invited/1", -1, ""},
        {"http://127.0.0.1:8470/invited/1/host/more", -1, ""},
        {"http://127.0.0.1:8470/invited/1/../../etc", -1, ""},
        {"http://127.0.0.1:8470/invited/1/" + std::string(129, 'a'), -1, ""},
        {"https://elsewhere.example/invited/1/host", -1, ""},
        {"", -1, ""},
    };
    for (const auto& each : cases) {
        const auto read = DynamicLinkHandler::Parse(each.link, kPrefix);
        // A refused link yields an empty result with no fields to compare, so the case ends here.
        if (each.slot < 0) {
            EXPECT_FALSE(read) << each.link;
            continue;
        }
        // Fatal on purpose: the next two lines dereference the result.
        ASSERT_TRUE(read) << each.link;
        EXPECT_EQ(read->slot, each.slot) << each.link;
        EXPECT_EQ(read->inviterUserId, each.inviter) << each.link;
    }
}

TEST(SearchClock, RoundsUpToWholeSecondsAndShowsMinutesAndTwoDigitSeconds) {
    // 59.2 is the telling case. It goes up to 60 first and is split into minutes afterwards, which
    // gives "1:00"; splitting first would give "0:60".
    const struct {
        double elapsed;
        const char* text;
    } cases[] = {{0, "0:00"}, {7, "0:07"}, {59.2, "1:00"}, {65, "1:05"}, {600, "10:00"}, {750, "12:30"}};
    for (const auto& each : cases) {
        EXPECT_EQ(MultiplayerJoiningUI::ClockText(each.elapsed), each.text) << each.elapsed;
    }
}

TEST(RoomCodes, AreAlwaysSixDigitsAndNever999999) {
    // A single draw says little about a random code, so the bounds are tried on many. The checks
    // are fatal, so a bad range reports one code and not thousands.
    for (int draw = 0; draw < 5000; ++draw) {
        const std::string code = MultiplayerCustomRoomUI::DrawRoomCode();
        // The length is checked on the text because the number alone would hide a leading zero.
        ASSERT_EQ(code.size(), 6u) << code;
        const int value = std::stoi(code);
        ASSERT_GE(value, MultiplayerCustomRoomUI::kLowestCode) << code;
        // The upper bound is exclusive: a code equal to kCodeEnd fails.
        ASSERT_LT(value, MultiplayerCustomRoomUI::kCodeEnd) << code;
    }
}

class LobbyScreens : public uitest::ShellScene {};

// A slot is empty, waiting for an invitee, seated, or seated and ready; the host may start once a friend is
// ready and no slot still waits or holds a friend who hasn't said so.
TEST_F(LobbyScreens, TheHostMayStartOnceAFriendIsReadyAndNoSlotStillWaits) {
    // Unscoped, so that to_string takes a state as its number. The failure text "slots 310" then
    // means Ready, Waiting, Empty.
    enum State { Empty, Waiting, Seated, Ready };
    const struct {
        State slots[3];
        bool mayStart;
    } cases[] = {
        {{Empty, Empty, Empty}, false},  {{Ready, Empty, Empty}, true},   {{Ready, Waiting, Empty}, false},
        {{Ready, Seated, Empty}, false}, {{Seated, Empty, Empty}, false}, {{Waiting, Waiting, Ready}, false},
        {{Ready, Ready, Ready}, true},   {{Empty, Empty, Ready}, true},
    };
    const auto room = MultiplayerCustomRoomUI::ShowUI();
    ASSERT_TRUE(room);
    Frames(2);
    for (const auto& each : cases) {
        std::string described;
        for (int i = 0; i < 3; ++i) {
            spades::ProfileInviteFriendDisplayUI& slot = *room->Slots()->ProfileAt(i);
            // One room serves all the cases, so what the case before left in the slot has to go
            // first.
            slot.Clear();
            const State state = each.slots[i];
            described += std::to_string(state);
            if (state == Waiting) {
                // A waiting slot gets no user id, since the invitee hasn't come yet.
                slot.SetInviteStatus(true);
            } else if (state != Empty) {
                // A friend gets an id, is seated, and is marked last. Seated and Ready differ only
                // in the value passed to MarkReady.
                slot.UserId = "friend" + std::to_string(i);
                slot.SetJoined();
                slot.MarkReady(state == Ready);
            }
        }
        // No frame runs between filling the slots and this check, so the answer has to come from
        // the slots as they are now and not from something refreshed once a frame.
        EXPECT_EQ(room->Slots()->CheckIfAllReady(), each.mayStart) << "slots " << described;
    }
}

// Inviting by "Yes" hands the room's code to the share sheet, with the side the friend will play on.
TEST_F(LobbyScreens, InvitingASlotSharesTheRoomCodeWithTheFriendsSide) {
    const auto room = MultiplayerCustomRoomUI::ShowUI();
    ASSERT_TRUE(room);
    Seconds(3);
    // Slot 0 is the host's partner, and slots 1 and 2 are the opponents.
    const std::pair<int, const char*> cases[] = {{0, "US"}, {1, "THEM"}, {2, "THEM"}};
    for (const auto& [slot, side] : cases) {
        room->Slots()->OnProfileSlotClick(slot);
        Frames(2);
        // The click only opens a question. This check is fatal because the next line dereferences
        // the popup to press its button.
        ASSERT_TRUE(spades::PopupUI::Instance()) << slot;
        static_cast<engine::Object&>(*spades::PopupUI::Instance()).OnButtonPressed(std::string_view("Yes"));
        Seconds(1);
        EXPECT_EQ(spades::ShareSheet::Last().text,
                  std::string("Join my game (Valkrin - ") + side + ") : " + room->RoomCode())
            << slot;
    }
}

// The invitation may arrive in the middle of a game: its rules are shown, and come into force only when
// the player accepts.
TEST_F(LobbyScreens, AnInvitationShowsTheHostsRulesAndPutsThemInForceOnlyWhenAccepted) {
    // A reference to the rules in force and not a copy, so the checks below see whatever the
    // invitation changes.
    spades::HouseRules& active = spades::ActiveHouseRules();
    // Both values differ from those the invitation brings, 350 and true, so a change made too
    // early and one never made both show.
    active.HouseTargetScore = 250;
    active.DiamondDueceHigh = false;
    const auto popup = spades::MultiplayerRulesInvitation::ShowUI(true);
    ASSERT_TRUE(popup);
    EXPECT_FALSE(spades::MultiplayerRulesInvitation::ShowUI(true)) << "one invitation at a time";
    // "s" counts slots from 0, so 1 is shown as "Player 2". "T" holds the host's rules as text;
    // this one reads as a target of 350 with the diamond deuce high.
    const nlohmann::ordered_json invitation{{"N", "Ann"}, {"T", "101111111200"}, {"s", 1}, {"I", "host"}};
    ASSERT_TRUE(popup->SetData(invitation));
    Frames(2);
    EXPECT_EQ(popup->Find<engine::Text>("targetScore").Value(), "350");
    EXPECT_EQ(popup->Find<engine::Text>("header").Value(), "Player 2 Invite");
    EXPECT_EQ(active.HouseTargetScore, 250) << "a running game goes on under its own rules";
    EXPECT_FALSE(active.DiamondDueceHigh);

    static_cast<spades::UIBase&>(*popup).OnButtonPressed(std::string_view("Accept"));
    Frames(2);
    EXPECT_EQ(active.HouseTargetScore, 350);
    EXPECT_TRUE(active.DiamondDueceHigh);
    // Accepting closes the invitation, and the loading overlay takes its place while the room is
    // joined.
    EXPECT_FALSE(spades::MultiplayerRulesInvitation::Instance());
    const auto overlay = spades::LoadingInvite::Instance();
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->LoadingType, spades::LoadingInviteType::LoadingRoom);
}

TEST_F(LobbyScreens, AnInvitationClosesTheOpenNewsSoThatItLiesOnTop) {
    const auto news = spades::AnnouncementController::ShowUI();
    ASSERT_TRUE(news);
    Frames(2);
    const auto popup = spades::MultiplayerRulesInvitation::ShowUI(true);
    ASSERT_TRUE(popup);
    ASSERT_TRUE(popup->SetData({{"N", "Ann"}, {"T", "101111111200"}, {"s", 1}, {"I", "host"}}));
    Frames(2);
    // The Ref was taken while the news was open and turns false once its object is gone, so this
    // shows that the news was closed and not merely covered.
    EXPECT_FALSE(news);
    EXPECT_TRUE(popup);
}

TEST_F(LobbyScreens, AnInvitationWithoutItsHostOrWithUnreadableRulesIsDropped) {
    // One thing is wrong in each: no "I" for the host, a "T" of five characters where the readable
    // ones have twelve, a "T" that is a number, and an array in place of an object. The first has
    // a "T" of full length, so it is the missing host that drops it.
    for (const nlohmann::ordered_json& invitation :
         {nlohmann::ordered_json{{"T", "000111111200"}, {"s", 0}},
          nlohmann::ordered_json{{"T", "00011"}, {"s", 0}, {"I", "host"}},
          nlohmann::ordered_json{{"T", 12}, {"s", 0}, {"I", "host"}}, nlohmann::ordered_json::array()}) {
        const auto popup = spades::MultiplayerRulesInvitation::ShowUI(true);
        ASSERT_TRUE(popup);
        EXPECT_FALSE(popup->SetData(invitation)) << invitation.dump();
        // Only one invitation can be open at a time, so without this the next ShowUI would hand
        // back nothing and the check after it would fail.
        engine::Scene::Destroy(*popup);
        Frames(1);
    }
}

}  // namespace
