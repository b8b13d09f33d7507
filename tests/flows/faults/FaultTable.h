#pragma once
// The table of the fault flows: players met online, each device a spades-driver stepped in turn and
// played by taps, what each reports of its table, whether the devices still at it agree, and the way
// back to a working main menu.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "flows/TablePlayer.h"
#include "support/OnlineFlow.h"

namespace faults {

using Json = nlohmann::ordered_json;
using testsupport::OnlinePlayer;

// Limits in game time of the devices: a hand, with every wait for a silent seat in it, takes far less.
constexpr double kHandLimit = 400;
constexpr double kLeaveLimit = 40;
constexpr double kSettle = 1.5;
constexpr double kMeetingWallSeconds = 60;

// A device at the table, played by taps through the driver.
struct Seat {
    OnlinePlayer* player = nullptr;
    std::unique_ptr<flows::TablePlayer> table;
    flows::TablePlayer::Game game;
    flows::TablePlayer::Style style;
    bool stepped = true;  // a seat that isn't stepped is silent: its game stands still
    bool alive = true;
};

// The table as a driver reports it; null when it has none.
inline Json Report(const OnlinePlayer& player) {
    const auto answer = player.game->Send("table");
    return answer && answer->value("ok", false) ? (*answer)["table"] : Json();
}

inline const Json& CurrentHand(const Json& report) {
    static const Json none;
    return report.is_object() && !report["hands"].empty() ? report["hands"].back() : none;
}

// Some cards of a book are down and some are to come.
inline bool MidTrick(const Json& report) {
    const Json& hand = CurrentHand(report);
    return hand.is_object() && !hand["books"].empty() && hand["books"].back().size() < 4 &&
           !hand["scored"].get<bool>();
}

inline bool MidBid(const Json& report) {
    const Json& hand = CurrentHand(report);
    return hand.is_object() && hand["books"].empty() && !hand["bids"].empty() && hand["bids"].size() < 4;
}

inline int HandsScored(const Json& report) {
    if (!report.is_object()) {
        return 0;
    }
    return static_cast<int>(
        std::ranges::count_if(report["hands"], [](const Json& h) { return h["scored"]; }));
}

// What every device at one table must agree on: the hands scored and the scores they gave.
inline Json Agreed(const Json& report) {
    if (!report.is_object()) {
        return {};
    }
    Json hands = Json::array();
    for (const Json& hand : report["hands"]) {
        if (hand["scored"].get<bool>()) {
            hands.push_back(hand);
        }
    }
    return {{"hands", hands}, {"scores", report["scores"]}};
}

// The same, with the hand in play too, as far as its first `books` books.
inline Json AgreedSoFar(const Json& report, std::size_t books) {
    Json agreed = Agreed(report);
    const Json& hand = CurrentHand(report);
    if (hand.is_object() && !hand["scored"].get<bool>()) {
        Json played = hand;
        played["books"] = Json::array();
        for (std::size_t i = 0; i < books && i < hand["books"].size(); ++i) {
            played["books"].push_back(hand["books"][i]);
        }
        played.erase("won");
        agreed["playing"] = played;
    }
    return agreed;
}

inline std::size_t BooksDone(const Json& report) {
    const Json& hand = CurrentHand(report);
    if (!hand.is_object() || hand["scored"].get<bool>()) {
        return 0;
    }
    const std::size_t books = hand["books"].size();
    return books > 0 && hand["books"].back().size() < 4 ? books - 1 : books;
}

// The screens and popups of a look, for a failure's message.
inline std::string Screens(const Json& look) {
    std::string screens;
    if (!look.contains("objects")) {
        return "nothing: the driver does not answer";
    }
    for (const Json& object : look["objects"]) {
        const std::string path = object["path"];
        if (std::ranges::count(path, '/') <= 3) {
            screens += path + " ";
        }
    }
    return screens;
}

// The seat of a user at the table, as the master counts seats; -1 when the report has none.
inline int SeatOf(const Json& report, const std::string& user) {
    if (!report.is_object() || !report.contains("seats")) {
        return -1;
    }
    for (std::size_t i = 0; i < report["seats"].size(); ++i) {
        if (report["seats"][i]["user"] == user) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The cards played in the game, by one seat (as the master counts seats) or by all.
inline int CardsDown(const Json& report, int seat = -1) {
    int cards = 0;
    if (!report.is_object()) {
        return cards;
    }
    for (const Json& hand : report["hands"]) {
        for (const Json& book : hand["books"]) {
            cards += static_cast<int>(std::ranges::count_if(book, [seat](const Json& play) {
                return seat < 0 || play.get<std::string>().starts_with(std::to_string(seat) + ":");
            }));
        }
    }
    return cards;
}

class OnlineFaultsFlow : public testsupport::OnlineFlow {
protected:
    std::vector<std::unique_ptr<Seat>> seats;

    // Each device's log goes where SPADES_FLOW_LOGS names, to be read beside a failure.
    void TearDown() override {
        const char* logs = std::getenv("SPADES_FLOW_LOGS");
        for (const auto& player : players) {
            if (logs && player->game) {
                std::ofstream(std::filesystem::path(logs) / (player->name + ".log"))
                    << player->game->ErrorOutput();
            }
        }
    }

    // Runs every game in small steps until `done` holds, for a time of the wall clock: meeting takes the
    // relay's real time, which a busy machine stretches while the games' own time runs on as fast as ever.
    template <class Done>
    bool PacedUntil(Done done, double wallSeconds = kMeetingWallSeconds) const {
        constexpr double kStep = 0.25;
        constexpr auto kPause = std::chrono::milliseconds(20);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
        while (!done() && std::chrono::steady_clock::now() < deadline && !HasFatalFailure()) {
            RunAll(kStep, kStep);
            std::this_thread::sleep_for(kPause);
        }
        return done();
    }

    Seat& SeatOfPlayer(const OnlinePlayer& player) {
        return **std::ranges::find_if(seats, [&](const auto& s) { return s->player == &player; });
    }

    // The players given meet by matchmaking, the first as master of the lobby, and wait there until the
    // master's lobby shows them all.
    void MeetInLobby(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            OnlinePlayer& player = AddPlayer(name);
            ASSERT_FALSE(HasFatalFailure()) << name << "'s game did not start";
            OpenLobby(player, "Multiplayer");
            // In the lobby before the next comes, so that the first is its master.
            ASSERT_TRUE(PacedUntil([&] { return player.Logged("OnSubscribed: RandomMatchMaking"); }));
        }
        OnlinePlayer& master = *players.front();
        const auto seated = [&] {
            int shown = 0;
            for (const std::string& name : master.Seats("MultiplayerJoining")) {
                shown += static_cast<int>(std::ranges::count(names, name));
            }
            return shown == static_cast<int>(names.size());
        };
        ASSERT_TRUE(PacedUntil(seated)) << master.game->ErrorOutput();
    }

    // The lobby's master starts the game, and every player still there sits down at the table.
    void StartFromLobby() {
        OnlinePlayer* master = nullptr;
        ASSERT_TRUE(PacedUntil([&] {
            for (const auto& player : players) {
                if (player->game->Running() && player->Shows("MultiplayerJoining/Start")) {
                    master = player.get();
                }
            }
            return master != nullptr;
        })) << "no lobby offers the start";
        master->Send("tap MultiplayerJoining/Start");
        ASSERT_TRUE(PacedUntil([&] {
            return std::ranges::all_of(
                players, [](const auto& p) { return !p->game->Running() || Report(*p).is_object(); });
        })) << "every player sits at the online table";
        for (const auto& player : players) {
            auto seat = std::make_unique<Seat>();
            seat->player = player.get();
            seat->table = std::make_unique<flows::TablePlayer>(*player->game);
            seat->alive = player->game->Running();
            seats.push_back(std::move(seat));
        }
        const Json table = Report(*master);
        for (const auto& player : players) {
            ASSERT_TRUE(!player->game->Running() || SeatOf(table, player->userId) >= 0)
                << player->name << " has no seat at the master's table: " << table.dump();
        }
    }

    void MeetAtTable(const std::vector<std::string>& names) {
        ASSERT_NO_FATAL_FAILURE(MeetInLobby(names));
        ASSERT_NO_FATAL_FAILURE(StartFromLobby());
    }

    // One look and one answer of the seat, or a moment of waiting.
    static void Step(Seat& seat) { seat.table->Step(seat.style, seat.game); }

    // Every live, stepped seat takes its step in turn until `done` holds or the first stepped seat's game
    // time has run `seconds` further.
    bool PlayUntil(const std::function<bool()>& done, double seconds) {
        Seat* clock = nullptr;
        for (const auto& seat : seats) {
            if (seat->alive && seat->stepped && !clock) {
                clock = seat.get();
            }
        }
        if (!clock) {
            return done();
        }
        const double end = clock->table->GameTime() + seconds;
        // Looked at after every step, so that no seat takes a step past the moment waited for.
        while (clock->table->GameTime() < end && !HasFatalFailure()) {
            for (const auto& seat : seats) {
                if (done()) {
                    return true;
                }
                if (seat->alive && seat->stepped) {
                    Step(*seat);
                }
            }
        }
        return done();
    }

    // Plays on until the seat, as the master counts seats, is to play a card in a book begun on each of
    // the devices given, and before its player has acted.
    bool PlayToCardTurn(int seat, const std::vector<const OnlinePlayer*>& devices) {
        return PlayUntil(
            [&] {
                return std::ranges::all_of(devices, [seat](const OnlinePlayer* device) {
                    const Json report = Report(*device);
                    return MidTrick(report) && report["to_move"] == seat;
                });
            },
            kHandLimit);
    }

    // The devices given are at one table: the same hands scored, the same scores.
    void ExpectAgreement(const std::vector<OnlinePlayer*>& devices, const std::string& when) {
        const Json first = Agreed(Report(*devices.front()));
        for (OnlinePlayer* device : devices) {
            EXPECT_EQ(Agreed(Report(*device)), first)
                << when << ": " << device->name << " differs from " << devices.front()->name;
        }
    }

    // Plays on until every device given has finished `more` books beyond the hand's books now, and
    // expects them to agree on everything so far.
    void PlayBooks(std::size_t more, const std::vector<OnlinePlayer*>& devices) {
        const std::size_t books = BooksDone(Report(*devices.front())) + more;
        ASSERT_TRUE(PlayUntil(
            [&] {
                return std::ranges::all_of(devices,
                                           [&](OnlinePlayer* d) { return BooksDone(Report(*d)) >= books; });
            },
            kHandLimit))
            << books << " books were not played";
        const Json first = AgreedSoFar(Report(*devices.front()), books);
        for (OnlinePlayer* device : devices) {
            EXPECT_EQ(AgreedSoFar(Report(*device), books), first)
                << "after " << books << " books: " << device->name << " differs from "
                << devices.front()->name;
        }
    }

    void PlayOutHand(int hands, const std::vector<OnlinePlayer*>& devices) {
        ASSERT_TRUE(PlayUntil(
            [&] {
                return std::ranges::all_of(devices,
                                           [&](OnlinePlayer* d) { return HandsScored(Report(*d)) >= hands; });
            },
            kHandLimit))
            << "hand " << hands << " was not played out";
        ExpectAgreement(devices, fmt::format("after hand {}", hands));
    }

    // Leaves the table the way a player would, or lets the game's own ending lead there, and shows that
    // the main menu answers: the options open and close.
    static void BackToWorkingMainMenu(OnlinePlayer& player) {
        const auto atMenu = [&] {
            const Json look = player.Look();
            return testsupport::Find(look, "MainMenu/Coins").is_object() &&
                   !testsupport::Find(look, "GameSimulation").is_object();
        };
        for (double t = 0; t < kLeaveLimit && !atMenu(); t += 1) {
            const Json look = player.Look();
            const auto shows = [&](const char* name) { return testsupport::Find(look, name).is_object(); };
            if (shows("PopupTwoButtonWithTitleOnly/Panel/Yes")) {
                // "PLAY AGAIN?" is declined; the question whether to leave is confirmed.
                const bool again =
                    testsupport::TextOf(look, "PopupTwoButtonWithTitleOnly/Panel/Title") == "PLAY AGAIN?";
                player.Send(again ? "tap PopupTwoButtonWithTitleOnly/Panel/No"
                                  : "tap PopupTwoButtonWithTitleOnly/Panel/Yes");
            } else if (shows("PauseMenu/Panel/Close") &&
                       (shows("ResultsMultiplayer/Panel/Close") || shows("Results/Panel/Close"))) {
                // The game ended while the player had the pause menu open: it lies over the score sheet.
                player.Send("tap PauseMenu/Panel/Close");
            } else if (shows("ResultsMultiplayer/Panel/Close")) {
                player.Send("tap ResultsMultiplayer/Panel/Close");
            } else if (shows("Results/Panel/Close")) {
                // A game that went on alone shows the score sheet of a game alone.
                player.Send("tap Results/Panel/Close");
            } else if (shows("PauseMenu/Panel/Exit")) {
                player.Send("tap PauseMenu/Panel/Exit");
            } else if (shows("GameSimulation/PauseButton")) {
                // Not while a notice of the table lies over it.
                player.game->Send("tap GameSimulation/PauseButton");
            }
            player.Send("advance 1");
        }
        ASSERT_TRUE(atMenu()) << player.name << " did not reach the main menu: " << Screens(player.Look());
        player.Send("tap MainMenu/bottomPanel/Options");
        player.Send(fmt::format("advance {}", kSettle));
        EXPECT_TRUE(player.Shows("OptionsMenu/Close")) << player.name << "'s main menu does not answer";
        player.Send("tap OptionsMenu/Close");
        player.Send(fmt::format("advance {}", kSettle));
        EXPECT_TRUE(player.Shows("MainMenu/Coins")) << player.name;
    }

    std::vector<OnlinePlayer*> Live() const {
        std::vector<OnlinePlayer*> live;
        for (const auto& seat : seats) {
            if (seat->alive) {
                live.push_back(seat->player);
            }
        }
        return live;
    }

    void Kill(OnlinePlayer& player) {
        player.game->Kill();
        SeatOfPlayer(player).alive = false;
    }
};

}  // namespace faults
