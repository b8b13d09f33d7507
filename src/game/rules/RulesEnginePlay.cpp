// The rules of trick play: which card a seat may play, which play reneges, and who wins a book.

#include <algorithm>

#include <fmt/format.h>

#include "game/rules/RulesEngine.h"

namespace spades {

namespace {

bool HoldsSideCard(const VkPlayer& player) {
    return std::ranges::any_of(player.Cards, [](int card) { return !IsTrump(card); });
}

bool HoldsSuit(const VkPlayer& player, int suit) {
    return std::ranges::any_of(player.Cards, [suit](int card) { return RuleSuit(card) == suit; });
}

bool IsRenegingTrump(const PlayCard& play) {
    return play.isRenege && IsTrump(play.cardPlayed);
}

bool PlayedBy(const PlayBook& book, int seat) {
    return std::ranges::any_of(book.Plays, [seat](const PlayCard& play) { return play.player == seat; });
}

int LedSuit(const PlayBook& book) {
    return RuleSuit(book.Plays.front().cardPlayed);
}

// Leading a trump while spades are unbroken and a side card could have been led.
bool IsEarlyTrump(const VkPlayer& player, int card, bool spadesBroken) {
    return IsTrump(card) && !spadesBroken && HoldsSideCard(player);
}

// Playing off the led suit while holding it.
bool FailsToFollow(const VkPlayer& player, int card, int ledSuit) {
    return RuleSuit(card) != ledSuit && HoldsSuit(player, ledSuit);
}

}  // namespace

PlayErr RulesEngine::IsCardValidToPlay(int seat, int card, bool forceAI) const {
    const VkPlayer& player = players[seat];
    const PlayBook* book = GetCurrentBook();
    if (card == CardConstants::NOT_A_CARD || !player.Holds(card)) {
        return PLAY_BADINDEX;
    }
    if (!book) {
        return PLAY_NOTLEAD;
    }
    if (PlayedBy(*book, seat)) {
        return PLAY_ALREADYPLAYED;
    }
    if (seat == book->Lead) {
        // A person may lead a trump early and be charged for it; the computer never does.
        return player.IsAI && IsEarlyTrump(player, card, spadesBroken) ? PLAY_SPADES_UNBROKEN : PLAY_SUCCESS;
    }
    if (book->Plays.empty()) {
        return PLAY_NOTLEAD;
    }
    // A person may fail to follow and be charged for it, unless the computer chooses for them.
    const bool heldToTheSuit = player.IsAI || forceAI;
    return heldToTheSuit && FailsToFollow(player, card, LedSuit(*book)) ? PLAY_OUTOFSUIT : PLAY_SUCCESS;
}

bool RulesEngine::IsCardRenege(int seat, int card) const {
    const VkPlayer& player = players[seat];
    const PlayBook* book = GetCurrentBook();
    if (!book) {
        return false;
    }
    if (seat == book->Lead) {
        return IsEarlyTrump(player, card, spadesBroken);
    }
    return !book->Plays.empty() && FailsToFollow(player, card, LedSuit(*book));
}

PlayErr RulesEngine::DoPlayCard(int seat, int card) {
    const PlayErr err = IsCardValidToPlay(seat, card, false);
    // An online game records whatever the sending device accepted.
    if (err != PLAY_SUCCESS && !IsOnline()) {
        Log(fmt::format("playCard: player:{} card:{} err:{}", players[seat].Name, card, PlayErrName(err)));
        return err;
    }
    PlayBook* book = GetCurrentBook();
    if (!book) {
        return PLAY_NOTLEAD;
    }
    book->AddPlay(PlayCard{card, IsCardRenege(seat, card), seat});
    auto& cards = players[seat].Cards;
    if (const auto held = std::ranges::find(cards, card); held != cards.end()) {
        cards.erase(held);
    }
    if (AIEngine) {
        AIEngine->EvaluateCardPlayForAI(*book, seat);
    }
    return PLAY_SUCCESS;
}

int RulesEngine::DoPlayCardAI(int seat) {
    const auto& cards = players[seat].Cards;
    const int card = AIEngine ? AIEngine->GenerateCardPlay(seat) : (cards.empty() ? kNoMove : cards.front());
    DoPlayCard(seat, card);
    return card;
}

bool RulesEngine::PlayBreaksSpades(int card) const {
    const PlayBook* book = GetCurrentBook();
    if (spadesBroken || !IsTrump(card) || !book || book->Plays.empty()) {
        return false;
    }
    return !IsRenegingTrump(book->Plays.front()) && !IsRenegingTrump(book->Plays.back());
}

PlayErr RulesEngine::CompleteBook() {
    PlayBook* book = GetCurrentBook();
    if (!book || book->Plays.empty()) {
        return PLAY_SUCCESS;
    }
    const int ledSuit = LedSuit(*book);
    const bool renegingLead = IsRenegingTrump(book->Plays.front());
    const PlayCard* best = nullptr;
    for (const PlayCard& play : book->Plays) {
        const bool counts = RuleSuit(play.cardPlayed) == ledSuit || IsTrump(play.cardPlayed);
        if (!counts) {
            continue;
        }
        // Completing a book breaks spades only on a spade proper; a deuce or joker breaks them as it lands.
        const bool spadeProper = play.cardPlayed < 64;
        if (spadeProper && IsTrump(play.cardPlayed) && !play.isRenege && !renegingLead) {
            spadesBroken = true;
        }
        if (!best || play.cardPlayed > best->cardPlayed) {
            best = &play;
        }
    }
    book->SetWinner(best->player);
    if (players[best->player].isLocal && RuleSuit(best->cardPlayed) == ledSuit && outside.winnerCard) {
        outside.winnerCard(best->cardPlayed);
    }
    if (AIEngine) {
        AIEngine->EvaluateBookForAI(*book);
    }
    return PLAY_SUCCESS;
}

void RulesEngine::SetCurrentBookWinner(int seat) {
    if (PlayBook* book = GetCurrentBook()) {
        book->SetWinner(seat);
    }
}

int RulesEngine::NextLeaderAfterBook() const {
    const PlayBook* book = GetCurrentBook();
    int next = book->Winner;
    for (const PlayCard& renege : book->GetRenegePlays()) {
        if (renege.player == next) {
            next = (next + 1) % CardConstants::NUM_PLAYERS;
        }
    }
    return next;
}

}  // namespace spades
