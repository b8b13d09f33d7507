// The play of a book: four turns from the lead, the local player's choice under the countdown, the
// computer's card after its pause, a remote seat's card, and the "SPADES BROKEN!" announcement.

#include "engine/Time.h"
#include "game/loop/GameSimulation.h"
#include "ui/Wording.h"

namespace spades {

using engine::Seconds;
using engine::Sequence;
using Countdown = TableScene::Countdown;

namespace {

constexpr Wording kTimesUp{"GameSimulation", "TimesUp", "TIME'S UP!"};
constexpr Wording kSpadesBroken{"GameSimulation", "SpadesBroken", "SPADES BROKEN!"};

}  // namespace
using Sound = TableScene::Sound;

Sequence GameSimulation::StartCardPlayingProcess(int leadPlayer) {
    for (int i = 0; i < CardConstants::NUM_PLAYERS; ++i) {
        const int seat = (leadPlayer + i) % CardConstants::NUM_PLAYERS;
        controller.PlayerIndex = seat;
        if (IsMultiplayer()) {
            table->SetTurn(seat, true);
        }
        co_await PlayerPlayCard(seat);
        if (IsMultiplayer()) {
            table->SetTurn(seat, false);
        }
    }
}

Sequence GameSimulation::PlayerPlayCard(int seat) {
    if (players[seat].IsAI) {
        co_await ComputerPlayCard(seat);
    } else {
        co_await LocalPlayCard(seat);
    }
}

Sequence GameSimulation::ComputerPlayCard(int seat) {
    bool computerPlays = ComputerMovesHere(seat);
    if (!computerPlays) {
        co_await AwaitRemoteMove(seat, Awaited::Card, &computerPlays);
        if (!computerPlays) {
            // Every card received online is recorded: the sending device checked it.
            DoPlayCard(seat, cardPlayed);
            co_await LandCard(seat, cardPlayed, {});
            co_return;
        }
    }
    co_await Seconds{AIWaitPlayCardTime};
    cardPlayed = DoPlayCardAI(seat);
    co_await LandCard(seat, cardPlayed, {});
}

Sequence GameSimulation::LocalPlayCard(int seat) {
    selectedCard = CardConstants::NOT_A_CARD;
    confirmation = StartSequence(table->WaitForPlayConfirmation([this, seat](int card) {
        // The player may lead a trump early or fail to follow suit: such a play is a renege.
        if (IsCardValidToPlay(seat, card, false) != PLAY_SUCCESS) {
            return false;
        }
        table->StopTimer(Countdown::Play);
        selectedCard = card;
        return true;
    }));
    co_await table->StartTimer(Countdown::Play, MaxBettingTime);
    StopSequence(confirmation);
    table->StopWaitingForPlay();
    const std::optional<TableScene::LiftedCard> lifted = table->GetSelectedCard();
    if (selectedCard == CardConstants::NOT_A_CARD) {
        co_await ShowMessage(kTimesUp.Text(), Sound::TimedOut);
        selectedCard = lifted ? lifted->card : CardConstants::NOT_A_CARD;
    }
    const engine::Vec3 start = lifted ? lifted->selectedLocation : engine::Vec3{};
    table->UnselectCards();
    int card = selectedCard;
    if (card == CardConstants::NOT_A_CARD || DoPlayCard(seat, card) != PLAY_SUCCESS) {
        // Nothing playable was chosen in time: the computer plays for the player, following suit.
        card = DoPlayCardAI(seat);
    }
    co_await LandCard(seat, card, start);
}

Sequence GameSimulation::LandCard(int seat, int card, engine::Vec3 start) {
    PlayedCards.push_back(card);
    co_await table->PlayCard(seat, card, start);
    co_await CheckSpadesBroken(card);
}

Sequence GameSimulation::CheckSpadesBroken(int card) {
    if (!PlayBreaksSpades(card)) {
        co_return;
    }
    co_await Seconds{kSpadesBrokenDelay};
    const TableScene::PopupRequest request{.kind = TableScene::Popup::TitleOnly,
                                           .title = kSpadesBroken.Text(),
                                           .slideIn = Sound::SpadesBroken,
                                           .closeAfter = kMessageSeconds};
    co_await table->ShowPopup(request);
    spadesBroken = true;
}

void GameSimulation::AbandonTurn() {
    StopSequence(confirmation);
    table->CloseTurnControls();
}

}  // namespace spades
