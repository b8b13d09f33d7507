/*
 * Stands in for the board, dialogs and popups: calls are noted in the journal, animations become
 * fixed waits, and the functions in local make the player's choices. A bid or adjust dialog only
 * stores its reply in pendingAnswer; the next Countdown delivers it one frame after starting, so
 * the dialog must be opened before that frame has passed. Prompts stay open until AnswerPrompt is
 * called.
 */
#include "game/loop/ScriptedTable.h"

#include <algorithm>

#include "engine/Time.h"

namespace spades::testing {

using engine::NextFrame;
using engine::RealSeconds;
using engine::Seconds;
using engine::Sequence;
using engine::Until;

int TableJournal::CountTitled(const std::string& title) const {
    return static_cast<int>(std::ranges::count_if(
        popups, [&title](const TableScene::PopupRequest& popup) { return popup.title == title; }));
}

bool TableJournal::Shown(TableScene::Popup kind) const {
    return std::ranges::any_of(popups,
                               [kind](const TableScene::PopupRequest& popup) { return popup.kind == kind; });
}

Sequence ScriptedTable::StartDeal() {
    ++journal.deals;
    co_await Seconds{3};
}

Sequence ScriptedTable::PlayCard(int, int card, engine::Vec3) {
    journal.plays.push_back(card);
    co_await Seconds{0.3};
}

Sequence ScriptedTable::ClearoutBook(int) {
    co_await Seconds{0.5};
}

void ScriptedTable::OpenRenegReview(int, int) {
    ++journal.renegReviews;
}

Sequence ScriptedTable::WaitForPlayConfirmation(std::function<bool(int card)> onPlay) {
    co_await NextFrame{};
    // A copy, so the retry loop below keeps its list even if onPlay changes the hand.
    const std::vector<int> held = heldCards();
    const std::optional<int> choice = local.card(held);
    if (!choice) {
        if (!held.empty()) {
            // A player who declines still leaves the last held card lifted, so GetSelectedCard has
            // one to give when the time runs out.
            lifted = LiftedCard{held.back(), {1, 2, 3}};
        }
        co_return;
    }
    lifted = LiftedCard{*choice, {1, 2, 3}};
    // The card is lifted before onPlay is asked, and true means it was accepted. On a refusal the
    // held cards are offered from the first on, the refused one included.
    if (onPlay(*choice)) {
        co_return;
    }
    for (const int card : held) {
        lifted = LiftedCard{card, {1, 2, 3}};
        if (onPlay(card)) {
            co_return;
        }
    }
}

Sequence ScriptedTable::StartTimer(TableScene::Countdown countdown, float seconds) {
    co_await Countdown(static_cast<int>(countdown), seconds);
}

Sequence ScriptedTable::Countdown(int which, float seconds) {
    // An earlier StopTimer leaves this set, and the loop below would then end at once.
    stopped[which] = false;
    float left = seconds + 1;
    co_await NextFrame{};
    if (pendingAnswer) {
        auto answer = std::move(pendingAnswer);
        // Emptied before the call, so a dialog opened by the answer can store a new reply without
        // losing it here.
        pendingAnswer = {};
        answer();
    }
    // With timerRule off, only StopTimer ends the wait; otherwise it also ends after seconds + 1,
    // so 20 gives 21.
    while (!stopped[which] && (!timerRule || left > 0)) {
        co_await NextFrame{};
        left -= engine::Time::Delta();
    }
}

void ScriptedTable::OpenBidDialog(int partnerBid, int, int minBid, int maxBid,
                                  std::function<void(int bid)> onBid) {
    ++journal.bidDialogs;
    // The partner's bid is taken off the limits: with 4 from the partner and limits 4 to 13, the
    // player may choose 0 to 9. A partner's 6 against a minimum of 4 gives -2, raised to 0.
    const int lowest = std::clamp(minBid - partnerBid, 0, minBid);
    const int highest = std::clamp(maxBid - partnerBid, 0, maxBid);
    bidShown = Bid{.bid = lowest};
    if (const std::optional<int> answer = local.bid(lowest, highest)) {
        pendingAnswer = [this, onBid, value = *answer] {
            // Set before onBid runs, so BidDialogAnswer already agrees with the bid being
            // reported. Without an answer it stays at the lowest bid.
            bidShown.bid = value;
            onBid(value);
        };
    }
}

Sequence ScriptedTable::HideBidDialog() {
    co_await RealSeconds{0.5};
}

void ScriptedTable::OpenAdjustDialog(const Bid& teamBid, const Bid&, int, int,
                                     std::function<void(int bid)> onBid) {
    ++journal.adjustDialogs;
    adjustShown = teamBid.bid;
    if (const std::optional<int> answer = local.adjust(teamBid.bid)) {
        pendingAnswer = [this, onBid, value = *answer] {
            adjustShown = value;
            onBid(value);
        };
    }
}

Sequence ScriptedTable::HideAdjustDialog() {
    co_await RealSeconds{0.5};
}

void ScriptedTable::OpenBlindDialog(std::function<void(int total)> onBlind) {
    ++journal.blindDialogs;
    // Answered inside the call, which is why BlindDialogFinished can return true at all times.
    onBlind(local.blind());
}

Sequence ScriptedTable::ShowPopup(PopupRequest request) {
    journal.popups.push_back(request);
    if (request.closeAfter > 0) {
        co_await RealSeconds{request.closeAfter + 0.5};
    } else {
        co_await RealSeconds{1};
        // Without a yes callback the popup falls through to no, even when the player wants the
        // review.
        if (local.reviewReneges && request.yes) {
            request.yes();
        } else if (request.no) {
            request.no();
        }
    }
    if (request.onDestroy) {
        request.onDestroy();
    }
}

void ScriptedTable::ShowPrompt(PopupRequest request) {
    journal.popups.push_back(request);
    prompt = std::move(request);
}

void ScriptedTable::AnswerPrompt(bool yes) {
    if (!prompt) {
        return;
    }
    const PopupRequest answered = std::move(*prompt);
    // Cleared before the callbacks run, so a prompt opened by one of them is kept.
    prompt.reset();
    if (yes && answered.yes) {
        answered.yes();
    } else if (!yes && answered.no) {
        answered.no();
    }
    if (answered.onDestroy) {
        answered.onDestroy();
    }
}

Sequence ScriptedTable::ShowHouseRules() {
    co_await NextFrame{};
}

Sequence ScriptedTable::ShowResults(Results results) {
    journal.results.push_back(std::move(results));
    co_await RealSeconds{1};
}

Sequence ScriptedTable::EnterPanels() {
    co_await Seconds{1};
}

Sequence ScriptedTable::ExitPanels() {
    co_await Seconds{1};
}

}  // namespace spades::testing
