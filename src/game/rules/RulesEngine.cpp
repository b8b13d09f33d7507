/*
 * Sets up a game, deals its hands, records bids and incoming moves, and answers questions about
 * the score and the seats. Init must come first, since it creates the rule book, teams and seats
 * that the other methods index. StartNewHand then appends a hand with its first book, and later
 * bids and books go to the last hand in playHands. Remote bids are entered at once, while blind
 * answers and cards are only left in fields for the game loop to pick up. The computer player is
 * optional, so each call to it is guarded.
 */
#include "game/rules/RulesEngine.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include "game/rules/Pack.h"
#include "game/rules/PseudoRandom.h"
#include "game/rules/SimpleRules.h"

namespace spades {

namespace {

constexpr int kPartnerSeat = 2;
// The comparison is strict: 100 against 199 does not qualify, 100 against 200 does.
constexpr int kBlindDeficit = -99;  // a side more than this far behind, or this low, may bid blind

std::string ComputerSeatName(int seat) {
    return seat == kPartnerSeat ? std::string("Partner") : fmt::format("Player {}", seat + 1);
}

}  // namespace

// The sorter must read the member through this, because the parameter of the same name has already
// been moved from. houseRules is kept as a reference, so the caller's object must outlive the
// engine.
RulesEngine::RulesEngine(Outside outside, const HouseRules& houseRules)
    : outside(std::move(outside)), houseRules(houseRules), sorter(this->outside.handOrder) {}

// The order matters: AssignToTeam indexes both teams and players, so the teams are created first
// and each seat is added before it is assigned. The computer player is made last, when the engine
// it receives is fully set up.
void RulesEngine::Init(const std::optional<SeatProfile>& player, std::unique_ptr<IRuleBook> rules,
                       const ComputerPlayerFactory& makeComputer) {
    Log("Running Init Method");
    ruleBook =
        rules ? std::move(rules) : std::make_unique<SimpleRules>(kDefaultTarget, false, false, houseRules);
    spadesBroken = ruleBook->GetCanSpadesLead();
    playHands.clear();
    PlayedCards.clear();

    teams.clear();
    teams.emplace_back(0);
    teams.emplace_back(1);

    players.clear();
    // Without a display name the profile's image is ignored too.
    const bool named = player && !player->displayName.empty();
    players.emplace_back(kLocalSeat, false, named ? player->displayName : std::string("Player 1"),
                         named && player->usesOtherImage, named ? player->imageUrl : std::string());
    players.back().isLocal = true;
    AssignToTeam(kLocalSeat, 0);
    for (int seat = 1; seat < CardConstants::NUM_PLAYERS; ++seat) {
        players.emplace_back(seat, true, ComputerSeatName(seat));
        AssignToTeam(seat, seat % 2);
    }

    AIEngine = makeComputer ? makeComputer(*this) : nullptr;
}

// Repeating an assignment is harmless: a seat leaves its former team first and is never listed
// twice in the new one.
void RulesEngine::AssignToTeam(int seat, int team) {
    VkPlayer& player = players[seat];
    if (player.Team != VkPlayer::kNoTeam && player.Team != team) {
        std::erase(teams[player.Team].Members, seat);
    }
    player.Team = team;
    if (std::ranges::find(teams[team].Members, seat) == teams[team].Members.end()) {
        teams[team].Members.push_back(seat);
    }
}

// The seat after the dealer leads, so dealer 3 gives lead 0. The hand copies the seat teams now;
// later changes to teams do not reach it.
PlayHand RulesEngine::InitNewHand(int dealer) const {
    PlayHand hand(dealer, teams);
    hand.AddBook(InitNewBook((dealer + 1) % CardConstants::NUM_PLAYERS));
    return hand;
}

void RulesEngine::StartNewHand(int dealer) {
    spadesBroken = ruleBook->GetCanSpadesLead();
    playHands.push_back(InitNewHand(dealer));
    if (AIEngine) {
        AIEngine->StartHand();
    }
}

void RulesEngine::DealCards(int dealer) {
    if (players.empty()) {
        return;
    }
    // Each seat receives its whole hand before the next seat draws, starting with the dealer.
    // NUM_PLAYERS times MAX_CARDS must not exceed the 52 codes, or left would reach zero and the
    // remainder would be undefined.
    std::vector<int> pack = Pack::DealtPack();
    for (int i = 0; i < CardConstants::NUM_PLAYERS; ++i) {
        VkPlayer& seat = players[(dealer + i) % CardConstants::NUM_PLAYERS];
        seat.Cards.clear();
        for (int card = 0; card < CardConstants::MAX_CARDS; ++card) {
            const int left = static_cast<int>(pack.size());
            // From a seed whose step reaches the most negative value the draw is -1; every device then
            // takes the last card of the pack, so the remainder is made non-negative.
            int index = PseudoRandom::Range(0, std::numeric_limits<std::int32_t>::max()) % left;
            if (index < 0) {
                index += left;
            }
            seat.GiveCard(pack[index]);
            // Erasing keeps the remaining cards in order, which later draws by position depend on;
            // filling the gap with the last card would change the deal.
            pack.erase(pack.begin() + index);
        }
    }
    for (VkPlayer& seat : players) {
        std::ranges::sort(seat.Cards, sorter);
    }
}

void RulesEngine::StartNextBook(int leadPlayer) {
    if (PlayHand* hand = GetCurrentHand()) {
        hand->AddBook(InitNewBook(leadPlayer));
    }
}

void RulesEngine::AddBidForPlayer(int seat, int bid, bool isBlindBid, int possibles) {
    PlayHand* hand = GetCurrentHand();
    if (!hand) {
        return;
    }
    // A repeated bid replaces the earlier one and moves to the end, where GetBidForTeam takes its
    // blind flag for the partnership.
    std::erase_if(hand->Bids, [seat](const Bid& earlier) { return earlier.player == seat; });
    hand->AddBid(Bid{seat, bid, isBlindBid, possibles});
    if (AIEngine) {
        AIEngine->SetPlayerBid(seat, bid);
    }
}

void RulesEngine::ShowActivePlayerBid(int seat, int bid, int possibles) {
    AddBidForPlayer(seat, bid, false, possibles);
    if (outside.bidShown) {
        outside.bidShown(seat, bid, possibles);
    }
    // Raised last, so that whoever sees the flag finds the bid already recorded.
    bidReceived = true;
}

void RulesEngine::ReceiveMoveText(int seat, std::string_view text) {
    const std::optional<Move> move = ReadMoveText(text);
    if (!move) {
        Log(fmt::format("Unreadable move from seat {}: {}", seat, text));
        return;
    }
    if (const auto* bid = std::get_if<BidMove>(&*move)) {
        ShowActivePlayerBid(seat, bid->bid, bid->possibles);
    } else if (const auto* blind = std::get_if<BlindMove>(&*move)) {
        blindReceived = blind->total;
    } else {
        // The last case is assumed to be a card; std::get would throw if Move gained another
        // alternative.
        cardPlayed = std::get<CardMove>(*move).card;
    }
}

int RulesEngine::GetLosingTeamToBlindBid(int firstTeam) const {
    if (!houseRules.Blind) {
        return kNoTeam;
    }
    const auto mayGoBlind = [this](int team) {
        const int own = teams[team].score;
        const int other = teams[1 - team].score;
        // Either test is enough: a side at -100 qualifies even when the other side is lower still.
        // firstTeam must be 0 or 1 for both indexes to be valid.
        return own - other < kBlindDeficit || own < kBlindDeficit;
    };
    for (const int team : {firstTeam, 1 - firstTeam}) {
        if (mayGoBlind(team)) {
            return team;
        }
    }
    return kNoTeam;
}

int RulesEngine::GetPlayerWithNoSpades() const {
    for (const VkPlayer& player : players) {
        // A seat with an empty hand also counts as having no trump, so the answer means something
        // only after the deal.
        if (std::ranges::none_of(player.Cards, IsTrump)) {
            return player.Turn;
        }
    }
    return kNoSeat;
}

bool RulesEngine::IsGameOver() const {
    return std::ranges::any_of(teams,
                               [this](const Team& team) { return team.score >= ruleBook->GetScoreTarget(); });
}

void RulesEngine::UpdateStats(int seat) {
    if (AIEngine) {
        AIEngine->UpdateStats(seat);
    }
}

// The pointer refers into playHands and is invalid once another hand is added or Init clears the
// list.
PlayHand* RulesEngine::GetCurrentHand() {
    return playHands.empty() ? nullptr : &playHands.back();
}

const PlayHand* RulesEngine::GetCurrentHand() const {
    return playHands.empty() ? nullptr : &playHands.back();
}

PlayBook* RulesEngine::GetCurrentBook() {
    PlayHand* hand = GetCurrentHand();
    return hand && !hand->Books.empty() ? &hand->Books.back() : nullptr;
}

const PlayBook* RulesEngine::GetCurrentBook() const {
    const PlayHand* hand = GetCurrentHand();
    return hand && !hand->Books.empty() ? &hand->Books.back() : nullptr;
}

int RulesEngine::GetOposingTeam(int forTeam) const {
    for (const Team& team : teams) {
        if (team.TeamID != forTeam) {
            return team.TeamID;
        }
    }
    return kNoTeam;
}

// Judges cards by RuleSuit, as the renege check does, so both agree on what a seat holds.
bool RulesEngine::PlayerHasSuit(int seat, int suit) const {
    return std::ranges::any_of(players[seat].Cards, [suit](int card) { return RuleSuit(card) == suit; });
}

void RulesEngine::Log(const std::string& line) const {
    // Calling an empty std::function would throw, so without a log sink the line is dropped.
    if (outside.log) {
        outside.log(line);
    }
}

}  // namespace spades
