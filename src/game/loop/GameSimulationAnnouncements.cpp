// The table's announcements between the turns of a hand: a renege and its review, a double set, a
// set book and a Boston, each at most once where the table says so.

#include <algorithm>

#include "economy/GoalHandler.h"
#include "game/loop/GameSimulation.h"
#include "ui/Wording.h"

namespace spades {

using engine::Sequence;
using engine::Until;
using Sound = TableScene::Sound;
using Popup = TableScene::Popup;

namespace {

// The books of a hand and one more: a bid the other side can no longer reach.
constexpr int kSetBookLine = CardConstants::MAX_CARDS + 1;

constexpr Wording kReneg{"GameSimulation", "Reneg", "RENEG!"};
constexpr Wording kDoubleSet{"GameSimulation", "DoubleSet", "DOUBLE SET!"};
constexpr Wording kDoubleSetMessage{"GameSimulation", "DoubleSetMessage", "Double the bid was made!"};
constexpr Wording kSetBook{"GameSimulation", "SetBook", "SET BOOK!"};
constexpr Wording kYouSetThem{"GameSimulation", "YouSetThem", "You just set the other team!"};
constexpr Wording kYouGotSet{"GameSimulation", "YouGotSet", "You just got set!"};
constexpr Wording kBoston{"GameSimulation", "Boston", "BOSTON!"};
constexpr Wording kTheyBoston{"GameSimulation", "TheyBoston", "The other team made 13 books."};

}  // namespace

// Online, a renege by any seat brings up a popup; alone, only the local seat's own does, and it
// can lead on to the review. The current book must already hold a play, because its first card is
// read before anything is checked.
Sequence GameSimulation::AnnounceRenege() {
    const PlayBook book = *GetCurrentBook();
    const std::vector<PlayCard> reneges = book.GetRenegePlays();
    const int leadCard = book.Plays.front().cardPlayed;
    if (IsMultiplayer()) {
        if (reneges.empty()) {
            co_return;
        }
        // A renege card equal to the book's first card means the lead itself was the offence, not
        // a later failure to follow it.
        const bool trumpLed = reneges.front().cardPlayed == leadCard;
        const TableScene::PopupRequest request{.kind = trumpLed ? Popup::RenegSpades : Popup::TitleOnly,
                                               .title = kReneg.Text(),
                                               .slideIn = Sound::Reneg};
        co_await table->ShowPopup(request);
        co_return;
    }
    const auto mine =
        std::ranges::find_if(reneges, [](const PlayCard& play) { return play.player == kLocalSeat; });
    // Alone, a computer seat's renege passes without a popup.
    if (mine == reneges.end()) {
        co_return;
    }
    const int renegeCard = mine->cardPlayed;
    const bool trumpLed = renegeCard == leadCard;
    TableScene* scene = table.get();
    // The review opens only while the table stands: the popup may go with the game screen.
    const engine::Ref<GameSimulation> self(*this);
    const TableScene::PopupRequest request{.kind = trumpLed ? Popup::RenegSpades : Popup::Reneg,
                                           .slideIn = Sound::Reneg,
                                           .closeAfter = trumpLed ? kMessageSeconds : 0,
                                           .yes = [self, leadCard, renegeCard] {
                                               if (self) {
                                                   self->Table().OpenRenegReview(leadCard, renegeCard);
                                               }
                                           }};
    co_await table->ShowPopup(request);
    const auto reviewClosed = [scene] { return !scene->RenegReviewOpen(); };
    // Holds the caller until the player closes the review; with no review open the condition is
    // already true.
    co_await Until(reviewClosed);
}

Sequence GameSimulation::AnnounceDoubleSet() {
    if (ActiveRules().DoubleSetIndex == HouseRules::kDoubleSetOff || doubleSetShown) {
        co_return;
    }
    const PlayHand& hand = *GetCurrentHand();
    // A bid of 0 is left out because 0 books would already count as twice the bid. A team that bid
    // 4 qualifies at 8 books, not at 7.
    const bool doubled = std::ranges::any_of(std::array{kUs, kThem}, [&hand](int team) {
        const int bid = hand.GetBidForTeam(team).bid;
        return bid != 0 && hand.BookScores[team].books >= 2 * bid;
    });
    if (!doubled) {
        co_return;
    }
    co_await Announce(kDoubleSet.Text(), kDoubleSetMessage.Text(), Sound::Reneg);
    // Set only once the popup is over; from then on the check at the top returns early for as long
    // as the flag stays set.
    doubleSetShown = true;
}

Sequence GameSimulation::AnnounceSetBook() {
    // Without a setBook callback the announcements are on.
    if (!(outside.setBook ? outside.setBook() : true) || setBookShown) {
        co_return;
    }
    const PlayHand& hand = *GetCurrentHand();
    const int usBooks = hand.BookScores[kUs].books;
    const int themBooks = hand.BookScores[kThem].books;
    const int usBid = hand.GetBidForTeam(kUs).bid;
    const int themBid = hand.GetBidForTeam(kThem).bid;
    std::string message;
    // A team is set once the books left can't fill its bid. If they bid 6 and we hold 8 books, 8 +
    // 6 reaches 14: at most 5 of the 13 books can be theirs. With 7 books the sum is 13 and they
    // can still make it. If both tests hold at once, the other team's set is the one announced.
    if (themBooks < themBid && usBooks + themBid >= kSetBookLine) {
        message = kYouSetThem.Text();
    } else if (usBooks < usBid && usBid + themBooks >= kSetBookLine) {
        message = kYouGotSet.Text();
    } else {
        co_return;
    }
    co_await Announce(kSetBook.Text(), message, Sound::Reneg);
    setBookShown = true;
}

// Judges by the team scores, not by counting books, so the first hand must be scored before this
// runs. Either team's Boston is announced, but only the local team's sets bostonWon and counts
// towards a goal.
Sequence GameSimulation::AnnounceBoston() {
    if (!ActiveRules().Boston || !firstHand) {
        co_return;
    }
    const int target = RuleBook().GetScoreTarget();
    if (teams[kUs].score >= target) {
        const TableScene::PopupRequest request{.kind = Popup::Boston, .slideIn = Sound::GameWon};
        co_await table->ShowPopup(request);
        bostonWon = true;
        if (GoalHandler* goals = GoalHandler::Instance()) {
            goals->Boston();
        }
    } else if (teams[kThem].score >= target) {
        co_await Announce(kBoston.Text(), kTheyBoston.Text(), Sound::None);
    }
}

// Takes its strings by value so that they live in the coroutine's own frame; a caller's
// temporaries could be gone before the popup closes. Returns only when the popup is done, which
// keeps announcements from overlapping.
Sequence GameSimulation::Announce(std::string title, std::string message, TableScene::Sound sound) {
    const TableScene::PopupRequest request{.kind = Popup::TitleAndPhrase,
                                           .title = std::move(title),
                                           .message = std::move(message),
                                           .slideIn = sound};
    co_await table->ShowPopup(request);
}

}  // namespace spades
