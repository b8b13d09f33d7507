// Whole online games through separate spades-drivers against the real server: four, three and two people
// with computer players in the other seats, met by matchmaking, room code and invite link. Every device
// must hold the same hands, card by card, and the same scores; a phrase shows at its sender's seat on
// every device; a rematch starts the next game; and the winners' devices are paid the win and its streak.

#include <algorithm>

#include <fmt/format.h>

#include "flows/TablePlayer.h"
#include "support/OnlineFlow.h"

namespace {

using Json = nlohmann::ordered_json;
using flows::Screen;
using flows::TablePlayer;
using testsupport::kWebsite;
using testsupport::OnlineFlow;
using testsupport::OnlinePlayer;
using testsupport::TextOf;

constexpr int kSeats = 4;
constexpr long kStartCoins = 1000;
constexpr long kWinCoins = 200;
// An online win's bonus for the first, second and third win in a row.
constexpr long kStreakBonus[] = {200, 1500, 5000};
constexpr double kLongestGame = 3600;
constexpr auto kGameSummary = "Game Summary";
constexpr auto kSeatName = "SeatProfiles/SeatCard{}/SeatCard/nameplate/nameText";
// How long the seats' cards may take to show, in game seconds, and how often the test looks.
constexpr double kCardsShowWithin = 10;
constexpr double kCardPoll = 0.25;
constexpr auto kSeatPlate = "Seat{}/PlayerWidget/playerName";
constexpr auto kBubble = "TableChat/Bubble{}/ChatBubble/messageText";

// What the devices of one game must agree on: the table's hands, which the driver reports with every seat
// and partnership in the master's numbering, without the hand in play.
Json ScoredHands(const Json& table) {
    Json hands = Json::array();
    for (const Json& hand : table["hands"]) {
        if (hand["scored"].get<bool>()) {
            hands.push_back(hand);
        }
    }
    return hands;
}

// This device's partnership ahead of the other at the end: the report puts the master's partnership first.
bool Won(const Json& table) {
    const int mine = table["my_seat"].get<int>() % 2;
    return table["scores"][mine].get<int>() > table["scores"][1 - mine].get<int>();
}

class OnlineGame : public OnlineFlow {
protected:
    struct Seat {
        OnlinePlayer* player;
        std::unique_ptr<TablePlayer> table;
        TablePlayer::Game game;
        Json lastTable;  // the device's table as it stood at the game's summary
        // Modest bids, kept with the lowest cards, make short games with few bags.
        TablePlayer::Style style{.bid = 2};
    };

    // Every device at the table, from its first screen there.
    void SitDown() {
        ASSERT_TRUE(RunUntil(
            [&] {
                return std::ranges::all_of(players, [](const auto& p) { return p->Shows("GameSimulation"); });
            },
            30))
            << "every device reaches the online table";
        seats.clear();
        for (const auto& player : players) {
            seats.push_back({player.get(), std::make_unique<TablePlayer>(*player->game), {}, nullptr});
        }
    }

    // Plays one game to its "PLAY AGAIN?" on every device, each answering it with `playAgain`; `during`
    // runs once between the devices' steps while the first book of the game is half played.
    template <class During>
    void PlayToGameOver(bool playAgain, During during) {
        for (Seat& seat : seats) {
            seat.game = {};
            seat.style.playAgain = playAgain;
        }
        bool duringDone = false;
        const double start = seats.front().table->GameTime();
        const auto over = [this] {
            return std::ranges::all_of(seats, [](const Seat& s) { return s.game.over; });
        };
        while (!over() && !testing::Test::HasFatalFailure()) {
            for (Seat& seat : seats) {
                if (seat.game.over) {
                    seat.player->Send("advance 0.5");
                    continue;
                }
                const std::size_t sheets = seat.game.sheets.size();
                seat.table->Step(seat.style, seat.game);
                // The game's summary shows once the game is over, with every hand in the table.
                if (seat.game.sheets.size() > sheets && seat.game.sheets.back() == kGameSummary) {
                    const auto state = seat.player->game->Send("table");
                    seat.lastTable = state && (*state)["ok"].get<bool>() ? (*state)["table"] : Json();
                }
                ASSERT_LT(seat.table->GameTime() - start, kLongestGame)
                    << seat.player->name << " never saw the end; it shows "
                    << seat.table->Play({}, 0).lastScreen;
            }
            // The first card of the first player has just reached the table.
            if (!duringDone && seats.front().game.cardsPlayed > 0) {
                duringDone = true;
                during();
            }
        }
    }

    // Every device holds the same hands, card by card, with the same totals after each, and the same
    // ending; the header shows the device's own scores.
    void ExpectOneGameOnEveryDevice() const {
        for (const Seat& seat : seats) {
            ASSERT_TRUE(seat.lastTable.is_object()) << seat.player->name << " showed no game summary";
        }
        const Json first = ScoredHands(seats.front().lastTable);
        ASSERT_FALSE(first.empty());
        for (const Seat& seat : seats) {
            EXPECT_TRUE(seat.lastTable["over"].get<bool>()) << seat.player->name;
            const Json hands = ScoredHands(seat.lastTable);
            ASSERT_EQ(hands.size(), first.size()) << seat.player->name << " played another number of hands";
            for (std::size_t hand = 0; hand < hands.size(); ++hand) {
                EXPECT_EQ(hands[hand], first[hand]) << seat.player->name << " disagrees with "
                                                    << seats.front().player->name << " on hand " << hand + 1;
            }
        }
    }

    // The names on the four seats of a device, as the table shows them: this player, left, partner, right.
    static std::vector<std::string> SeatNames(const OnlinePlayer& player) {
        const Json look = player.Look();
        std::vector<std::string> names;
        for (int seat = 0; seat < kSeats; ++seat) {
            const std::string plate = TextOf(look, fmt::format(kSeatPlate, seat));
            EXPECT_EQ(plate, TextOf(look, fmt::format(kSeatName, seat)))
                << player.name << ": the seat's plate shows another name than its card";
            names.push_back(plate);
        }
        return names;
    }

    // Each device seats every person where the others' numbering puts them: the partner across the table
    // and the opponents on either side, the same way round on every device.
    void ExpectSeatsAgree() const {
        std::vector<std::vector<std::string>> seen;
        for (const Seat& seat : seats) {
            seen.push_back(SeatNames(*seat.player));
            EXPECT_EQ(seen.back()[0], seat.player->name);
        }
        for (std::size_t i = 0; i < seats.size(); ++i) {
            for (std::size_t j = 0; j < seats.size(); ++j) {
                const auto at = std::ranges::find(seen[i], seats[j].player->name);
                ASSERT_NE(at, seen[i].end())
                    << seats[i].player->name << " has no seat for " << seats[j].player->name;
                const auto from = static_cast<int>(at - seen[i].begin());
                // j sits `from` seats on from i; then i sits as far on from j the other way round.
                EXPECT_EQ(seen[j][(kSeats - from) % kSeats], seats[i].player->name)
                    << seats[i].player->name << " and " << seats[j].player->name;
            }
        }
    }

    // The first phrase of the sender's picker shows at the sender's own seat at once, and on every other
    // device at the seat where that device has the sender.
    void SendPhrase(const OnlinePlayer& sender) {
        sender.Send("tap TableChat/ChatButton");
        sender.Send("advance 1");
        const std::string phrase = TextOf(sender.Look(), "itemList/Phrase0/mainText");
        ASSERT_FALSE(phrase.empty()) << "the picker lists the selected phrases";
        sender.Shot("phrase-picker");
        sender.Send("tap itemList/Phrase0");
        sender.Send("advance 0.2");
        EXPECT_EQ(sender.Text(fmt::format(kBubble, 0)), phrase);
        sender.Shot("phrase-sent");
        for (const Seat& seat : seats) {
            const OnlinePlayer& other = *seat.player;
            if (&other == &sender) {
                continue;
            }
            const auto names = SeatNames(other);
            const auto at = std::ranges::find(names, sender.name);
            ASSERT_NE(at, names.end());
            const std::string bubble = fmt::format(kBubble, at - names.begin());
            bool shown = false;
            for (int tries = 0; tries < 10 && !shown; ++tries) {
                other.Send("advance 0.2");
                shown = other.Text(bubble) == phrase;
            }
            EXPECT_TRUE(shown) << other.name << " shows " << sender.name << "'s phrase at seat "
                               << at - names.begin();
            if (shown && &other == seats.back().player) {
                other.Shot("phrase-received");
            }
        }
    }

    // The coins each device must show after games with these results, as the device counts its streak.
    static long CoinsAfter(const std::vector<bool>& wins) {
        long coins = kStartCoins;
        int streak = 0;
        bool ours = false;
        for (const bool won : wins) {
            streak = won == ours ? streak + 1 : 1;
            ours = won;
            if (won) {
                coins += kWinCoins + kStreakBonus[std::min(streak, 3) - 1];
            }
        }
        return coins;
    }

    // Back at the main menu, each device's wallet holds what its wins paid.
    void ExpectWinnersPaid(const std::vector<std::vector<bool>>& wins) const {
        for (std::size_t i = 0; i < seats.size(); ++i) {
            const OnlinePlayer& player = *seats[i].player;
            RunUntil([&] { return player.Shows("MainMenu/Coins"); }, 10);
            const Screen menu(player.Look());
            std::string shown;
            for (const Screen::Object& object : menu.Objects()) {
                shown += object.path + " ";
            }
            EXPECT_EQ(TablePlayer::MenuCoins(menu), CoinsAfter(wins[i]))
                << player.name << " after " << wins[i].size() << " games, on " << shown;
        }
    }

    // The host's house rules, which its private room plays by, for short games: the first hand is bid,
    // a partnership under 40 after it ends the game at once, and without bags the scores only rise.
    static void PlayShortGames(const OnlinePlayer& host) {
        TablePlayer(*host.game)
            .SetRules({{"bags", "off"}, {"firstHandOpen", "off"}, {"firstHandBoard", "on"}});
    }

    // The player and their partner bid boldly and take every book they can; the other partnership
    // overbids and keeps its low cards, so that the game is short and its winners known.
    void Favour(const OnlinePlayer& player) {
        // The seat's card, which shows once the seats have slid in.
        std::string partner;
        for (double t = 0; t < kCardsShowWithin && partner.empty(); t += kCardPoll) {
            partner = TextOf(player.Look(), fmt::format(kSeatName, 2));
            if (partner.empty()) {
                player.Send(fmt::format("advance {}", kCardPoll));
            }
        }
        ASSERT_FALSE(partner.empty()) << player.name << " has a partner";
        for (Seat& seat : seats) {
            const bool favoured = seat.player == &player || seat.player->name == partner;
            seat.style =
                favoured ? TablePlayer::Style{.bid = 4, .takeBooks = true} : TablePlayer::Style{.bid = 5};
        }
    }

    std::vector<Seat> seats;
};

TEST_F(OnlineGame, FourMatchedPlayersPlayAWholeGameAgreeOnEveryHandAndSeeEachOthersPhrases) {
    for (const char* name : {"Ann", "Ben", "Cal", "Dee"}) {
        OnlinePlayer& player = AddPlayer(name);
        player.Send("seed 41");
        OpenLobby(player, "Multiplayer");
    }
    SitDown();
    Favour(*players[0]);
    PlayToGameOver(false, [&] {
        ExpectSeatsAgree();
        players[0]->Shot("online-table-mid-trick");
        SendPhrase(*players[1]);
    });
    ExpectOneGameOnEveryDevice();
    std::vector<std::vector<bool>> wins;
    for (const Seat& seat : seats) {
        wins.push_back({Won(seat.lastTable)});
    }
    EXPECT_EQ(wins.front(), std::vector{true}) << "Ann's partnership wins";
    EXPECT_EQ(std::ranges::count(wins, std::vector{true}), 2) << "one partnership of two people wins";
    ExpectWinnersPaid(wins);
}

TEST_F(OnlineGame, ThreeFriendsByRoomCodePlayARematchAndTheStreakIsPaidToItsWinners) {
    OnlinePlayer& ann = AddPlayer("Ann");
    OnlinePlayer& ben = AddPlayer("Ben");
    OnlinePlayer& cal = AddPlayer("Cal");
    ann.Send("seed 7");
    PlayShortGames(ann);
    const std::string code = OpenPrivateRoom(ann);
    ASSERT_EQ(code.size(), 6u);
    // Ben is the host's partner and Cal its opponent on the left.
    for (const auto& [slot, friendOf] : {std::pair{0, &ben}, std::pair{1, &cal}}) {
        InviteSlot(ann, slot);
        friendOf->Send("type codeInputField " + code);
        friendOf->Send("tap Join");
        ASSERT_TRUE(RunUntil([&] { return ann.Enabled("MultiplayerInvite/Start"); }, 10))
            << friendOf->name << " is seated and ready";
    }
    RunAll(1);
    ann.Shot("private-room-full");
    cal.Shot("waiting-room-by-code");
    ann.Send("tap Start");
    SitDown();
    // The host and its partner overbid every hand and keep their low cards, so that Cal and the computer
    // win both games.
    for (const std::size_t partner : {0, 1}) {
        seats[partner].style = {.bid = 6};
    }
    std::vector<std::vector<bool>> wins(seats.size());
    for (int game = 0; game < 2; ++game) {
        PlayToGameOver(game == 0, [&] { ExpectSeatsAgree(); });
        ExpectOneGameOnEveryDevice();
        for (std::size_t i = 0; i < seats.size(); ++i) {
            wins[i].push_back(Won(seats[i].lastTable));
        }
        if (game == 0) {
            cal.Shot("rematch");
            ASSERT_TRUE(RunUntil(
                [&] {
                    return std::ranges::all_of(seats, [](const Seat& s) {
                        const Json table = s.player->game->Send("table").value_or(Json{});
                        return table.value("ok", false) && table["table"]["hands"].empty();
                    });
                },
                20))
                << "the rematch starts a second game on every device";
            EXPECT_TRUE(RunUntil([&] { return cal.Shows("winStreakUs0"); }, 10))
                << "Cal's partnership wears the streak it brings";
            EXPECT_FALSE(cal.Shows("winStreakThem0"));
            cal.Shot("second-game-streak");
        }
    }
    EXPECT_EQ(wins.back(), (std::vector{true, true})) << "Cal wins both games, and the streak is paid";
    for (std::size_t i = 0; i < seats.size(); ++i) {
        const bool twice = wins[i] == std::vector{true, true};
        const bool celebrated = std::ranges::any_of(
            seats[i].game.popups, [](const auto& popup) { return popup.first == "PopupWinStreak2"; });
        EXPECT_EQ(celebrated, twice) << seats[i].player->name
                                     << ": the second win in a row is celebrated on the winners' devices";
    }
    ExpectWinnersPaid(wins);
}

TEST_F(OnlineGame, TwoPlayersByInviteLinkPlayAWholeGameToItsEnd) {
    OnlinePlayer& ann = AddPlayer("Ann");
    OnlinePlayer& ben = AddPlayer("Ben");
    ann.Send("seed 23");
    PlayShortGames(ann);
    ASSERT_EQ(OpenPrivateRoom(ann).size(), 6u);
    InviteSlot(ann, 1);
    ben.Send("link " + std::string(kWebsite) + "/invited/1/" + ann.userId);
    ASSERT_TRUE(RunUntil([&] { return ben.Shows("MultiplayerRulesInvitation"); }, 6));
    RunAll(1);
    ben.Send("tap Accept");
    ASSERT_TRUE(RunUntil([&] { return ann.Enabled("MultiplayerInvite/Start"); }, 12)) << "Ben is seated";
    RunAll(1);
    ben.Shot("waiting-room-by-link");
    ann.Send("tap Start");
    SitDown();
    PlayToGameOver(false, [&] { ExpectSeatsAgree(); });
    ExpectOneGameOnEveryDevice();
    EXPECT_NE(Won(seats[0].lastTable), Won(seats[1].lastTable)) << "the two are opponents";
    ExpectWinnersPaid({{Won(seats[0].lastTable)}, {Won(seats[1].lastTable)}});
}

}  // namespace
