/*
 * Turns the running game into one JSON object numbered from the master's side, and lets the two
 * scores be overwritten in the same order. ReportTable fetches the game, builds the seat
 * translation and the partnership order once, and passes both to HandReport for every hand.
 * SetTableScores uses the same two helpers, so a pair written there comes back in the same order
 * under "scores".
 */
#include "TableReport.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "game/loop/GameSimulation.h"
#include "multiplayer/MultiplayerDataController.h"

namespace driver {
namespace {

using Json = nlohmann::ordered_json;

// This device's seat numbers turned into the master's, while the device has a roster; a device that lost
// the relay keeps its roster, and so its numbering.
struct Seats {
    const spades::MultiplayerDataController* online = nullptr;

    // A controller alone is not enough: while its roster is empty the number passes through
    // unchanged.
    int Shared(int local) const {
        return online && !online->OnlinePlayers.empty() ? online->GetServerIndex(local) : local;
    }
    int Local(int shared) const {
        return online && !online->OnlinePlayers.empty() ? online->GetLocalIndex(shared) : shared;
    }
};

Seats SeatsOf() {
    return {spades::MultiplayerDataController::Instance()};
}

// The partnerships in the report's order: that of the master's seat first.
std::pair<int, int> Partnerships(const spades::GameSimulation& game, const Seats& seats) {
    // Local(0) is where the master's seat sits on this device. If that is local seat 3 and its
    // player has Team 1, the pair is {1, 0}; the subtraction relies on Team being 0 or 1.
    const int first = game.players[seats.Local(0)].Team;
    return {first, 1 - first};
}

Json HandReport(const spades::PlayHand& hand, const Seats& seats, std::pair<int, int> teams) {
    std::vector<std::string> bids;
    for (const spades::Bid& bid : hand.Bids) {
        // Shared seat 2 bidding 4 with 1 possible, blind, becomes "2:4.1B".
        bids.push_back(fmt::format("{}:{}.{}{}", seats.Shared(bid.player), bid.bid, bid.possibles,
                                   bid.isBlindBid ? "B" : ""));
    }
    // Each string starts with its shared seat, so sorting the text hides the order in which this
    // device stored the bids.
    std::ranges::sort(bids);
    Json books = Json::array();
    for (const spades::PlayBook& book : hand.Books) {
        // A book that is open but has no card yet would otherwise add an empty array.
        if (book.Plays.empty()) {
            continue;
        }
        Json plays = Json::array();
        for (const spades::PlayCard& play : book.Plays) {
            plays.push_back(fmt::format("{}:{}", seats.Shared(play.player), play.cardPlayed));
        }
        books.push_back(std::move(plays));
    }
    return {{"dealer", seats.Shared(hand.Dealer)},
            {"bids", bids},
            {"books", std::move(books)},
            {"won", {hand.BookScores[teams.first].books, hand.BookScores[teams.second].books}},
            {"totals",
             {hand.HandScores[teams.first].GetTotalScore(), hand.HandScores[teams.second].GetTotalScore()}},
            {"scored", hand.IsScoreCalculated}};
}

Json SeatReport(const spades::MultiplayerDataController& online) {
    Json seats = Json::array();
    for (const spades::OnlinePlayerData& entry : online.OnlinePlayers) {
        seats.push_back({{"user", entry.userId},
                         {"bot", entry.isBot},
                         {"timed_out", entry.isTimedOut},
                         {"connected", entry.isConnected}});
    }
    return seats;
}

}  // namespace

std::optional<Json> ReportTable() {
    const engine::Ref<spades::GameSimulation> found = spades::GameSimulation::Instance();
    if (!found) {
        return std::nullopt;
    }
    spades::GameSimulation& game = *found;
    const Seats seats = SeatsOf();
    const auto teams = Partnerships(game, seats);
    Json hands = Json::array();
    for (const spades::PlayHand& hand : game.playHands) {
        hands.push_back(HandReport(hand, seats, teams));
    }
    // A negative index names no seat, so it is reported as -1 and never reaches the roster lookup.
    const int toMove = game.Controller().PlayerIndex;
    Json report{{"online", game.IsMultiplayer()},
                {"master", !seats.online || seats.online->IsMaster()},
                {"my_seat", seats.Shared(0)},
                {"over", game.isGameOver},
                {"to_move", toMove < 0 ? -1 : seats.Shared(toMove)},
                {"scores", {game.teams[teams.first].score, game.teams[teams.second].score}},
                {"hands", std::move(hands)}};
    // Without a roster the "seats" key is absent, not an empty array.
    if (seats.online && !seats.online->OnlinePlayers.empty()) {
        report["seats"] = SeatReport(*seats.online);
    }
    return report;
}

bool SetTableScores(int first, int second) {
    const engine::Ref<spades::GameSimulation> found = spades::GameSimulation::Instance();
    if (!found) {
        return false;
    }
    const auto teams = Partnerships(*found, SeatsOf());
    // Only the running scores change; the totals inside the hands stay as they were.
    found->teams[teams.first].score = first;
    found->teams[teams.second].score = second;
    return true;
}

}  // namespace driver
