/*
 * Copies the current controller's game into JSON without translating any seat or team index, so a
 * reader has to line up two devices by "masterSeat". TableState walks the hands and team scores,
 * and HandState converts one hand.
 */
#include "TableState.h"

#include "game/loop/GameController.h"
#include "game/loop/GameSimulation.h"
#include "multiplayer/MultiplayerDataController.h"

namespace driver {
namespace {

using Json = nlohmann::ordered_json;

Json HandState(const spades::PlayHand& hand) {
    Json bids = Json::array();
    for (const spades::Bid& bid : hand.Bids) {
        bids.push_back({{"seat", bid.player}, {"bid", bid.bid}, {"blind", bid.isBlindBid}});
    }
    Json books = Json::array();
    // A book without plays is kept with an empty "plays" array, so positions here match those in
    // hand.Books.
    for (const spades::PlayBook& book : hand.Books) {
        Json plays = Json::array();
        for (const spades::PlayCard& play : book.Plays) {
            plays.push_back({{"seat", play.player}, {"card", play.cardPlayed}});
        }
        books.push_back({{"plays", std::move(plays)}, {"winner", book.Winner}});
    }
    // The totals follow the hand's own team order; nothing puts the master's side first.
    Json totals = Json::array();
    for (const spades::HandScore& score : hand.HandScores) {
        totals.push_back(score.GetTotalScore());
    }
    return {{"dealer", hand.Dealer},
            {"bids", std::move(bids)},
            {"books", std::move(books)},
            {"scored", hand.IsScoreCalculated},
            {"totals", std::move(totals)}};
}

}  // namespace

Json TableState() {
    spades::GameController* controller = spades::GameController::Instance();
    if (controller == nullptr) {
        // This converts to a JSON null, which a caller can tell apart from a game that has no
        // hands yet.
        return nullptr;
    }
    const spades::GameSimulation& game = controller->Game();
    Json hands = Json::array();
    for (const spades::PlayHand& hand : game.playHands) {
        hands.push_back(HandState(hand));
    }
    Json scores = Json::array();
    for (const spades::Team& team : game.teams) {
        scores.push_back(team.score);
    }
    // With no controller, or in a game that is not multiplayer, "masterSeat" falls back to 0.
    const spades::MultiplayerDataController* online = spades::MultiplayerDataController::Instance();
    return {{"online", game.IsMultiplayer()},
            // The partnership of seats 0 and 2 is the master's when this is even.
            {"masterSeat", online != nullptr && game.IsMultiplayer() ? online->GetMasterIndex() : 0},
            {"hands", std::move(hands)},
            {"scores", std::move(scores)},
            {"over", game.isGameOver}};
}

}  // namespace driver
