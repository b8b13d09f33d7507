#pragma once
// What the game loop shows and asks of the table on screen: the board's deal, plays and sweeps, the
// local player's hand, the seat widgets and countdowns, the bid dialogs, the popups and the screens
// that open over the table. The game screen owns one; each operation is the table's own, by seat.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Sequence.h"
#include "engine/Vec.h"
#include "game/rules/Bid.h"
#include "game/rules/IRuleBook.h"
#include "game/rules/PlayHand.h"
#include "game/rules/Team.h"
#include "game/rules/VkPlayer.h"

namespace spades {

class TableScene {
public:
    // The popup kinds the table raises, numbered as the shared popup numbers them.
    enum class Popup {
        OneButton = 0,
        TitleOnly = 2,
        TwoButtonWithTitleOnly = 4,
        TitleAndPhrase = 6,
        Reneg = 7,
        HandOver = 8,
        WinStreakInfo = 10,
        WinStreak2 = 11,
        WinStreak3 = 12,
        Boston = 13,
        RenegSpades = 16,
        SeasonGoal = 20,
    };

    // The sound effects the table plays, numbered as the sound player numbers them.
    enum class Sound {
        None = 0,
        CardSlideOff = 5,
        GameWon = 8,
        GameLost = 9,
        MsgSlideIn = 11,
        Reneg = 13,
        CoinReward = 15,
        TimedOut = 23,
        SpadesBroken = 24,
    };

    // The two turn countdowns: blind bids, bids and the adjustment, and card play.
    enum class Countdown { Bid, Play };

    struct PopupRequest {
        Popup kind = Popup::TitleAndPhrase;
        std::string title;    // empty keeps the template's
        std::string message;  // empty keeps the template's
        Sound slideIn = Sound::None;
        float closeAfter = 3;  // seconds of real time; 0 stays until answered
        std::function<void()> yes;
        std::function<void()> no;
        std::function<void()> onDestroy;  // however the popup closed
    };

    // The labels of the header bar.
    struct Header {
        std::string hand;
        std::optional<std::string> scoreUs;  // none leaves the label as it is
        std::optional<std::string> scoreThem;
        std::string booksUs;
        std::string booksThem;
        std::optional<std::string> target;  // none while the power clock writes it
    };

    // The card the local player has lifted out of the fan, and where it now lies.
    struct LiftedCard {
        int card = 0;
        engine::Vec3 selectedLocation;
    };

    // What the score sheet shows, for one hand or for the game.
    struct Results {
        PlayHand hand;
        int myTeamID = 0;
        int scoreTarget = 0;
        bool isGameOver = false;
        int coinsEarned = 0;
        int handCount = 0;
        std::vector<Team> teams;  // as they stand, for the accumulated bags
    };

    virtual ~TableScene() = default;

    // The board, with its deck built for the rule book's deuce order.
    virtual void InitBoard(const IRuleBook& ruleBook) = 0;
    virtual void SetupHands(const std::vector<VkPlayer>& players) = 0;
    virtual engine::Sequence StartDeal() = 0;
    virtual void ShowHands() = 0;
    // `start` is where the card begins its flight; the zero vector is where it lies.
    virtual engine::Sequence PlayCard(int seat, int card, engine::Vec3 start) = 0;
    virtual engine::Sequence ClearoutBook(int winner) = 0;
    // Cancels a running deal, empties the hands and the book area.
    virtual void CleanBoard() = 0;
    virtual void CancelDealCards() = 0;
    // The review of the local player's renege: the faces of the led card and of the reneged card.
    virtual void OpenRenegReview(int leadCard, int renegeCard) = 0;
    virtual bool RenegReviewOpen() const = 0;

    // A game stopped in the middle of a turn takes its open dialogs, countdowns, deal and card
    // selection with it, so that nothing is left over the result.
    virtual void CloseTurnControls() = 0;

    // The local player's hand.
    virtual engine::Sequence WaitForPlayConfirmation(std::function<bool(int card)> onPlay) = 0;
    virtual void StopWaitingForPlay() = 0;
    virtual std::optional<LiftedCard> GetSelectedCard() const = 0;
    virtual void UnselectCards() = 0;

    // The seat widgets.
    // The seat's name and avatar picture, or its downloaded picture with the avatar as fallback.
    virtual void FillSeat(const VkPlayer& player, int avatar) = 0;
    virtual void SetAsDealer(int seat, bool isDealer) = 0;
    virtual void SetTurn(int seat, bool isEnabled) = 0;
    virtual void ShowBid(int seat, int bid, int possibles) = 0;
    virtual void HideBids() = 0;

    // The countdowns. A running one ends when the time is out or it is stopped; offline with the
    // timer rule off it ends only when stopped.
    virtual engine::Sequence StartTimer(Countdown countdown, float seconds) = 0;
    virtual void StopTimer(Countdown countdown) = 0;

    // The bid dialog: the partnership's bid so far, the range, and a callback for each confirm.
    virtual void OpenBidDialog(int partnerBid, int partnerPossibles, int minBid, int maxBid,
                               std::function<void(int bid)> onBid) = 0;
    // What the dialog shows now: the bid and the possibles.
    virtual Bid BidDialogAnswer() const = 0;
    virtual engine::Sequence HideBidDialog() = 0;
    virtual void OpenAdjustDialog(const Bid& teamBid, const Bid& opponentBid, int minBid, int maxBid,
                                  std::function<void(int bid)> onBid) = 0;
    virtual int AdjustDialogAnswer() const = 0;
    virtual engine::Sequence HideAdjustDialog() = 0;
    // The blind offer: its callback receives the partnership's total, 0 to decline.
    virtual void OpenBlindDialog(std::function<void(int total)> onBlind) = 0;
    virtual bool BlindDialogFinished() const = 0;
    virtual void DestroyBlindDialog() = 0;

    // Popups over the table; the sequence ends when the popup has finished.
    virtual engine::Sequence ShowPopup(PopupRequest request) = 0;
    // A prompt in the popup service's own container, which nobody waits for.
    virtual void ShowPrompt(PopupRequest request) = 0;
    virtual void PlaySound(Sound sound) = 0;

    // The screens over the table; each sequence ends when its screen has closed.
    virtual engine::Sequence ShowHouseRules() = 0;
    virtual bool HouseRulesOpen() const = 0;
    virtual void RefreshHouseRules() = 0;
    virtual engine::Sequence ShowResults(Results results) = 0;
    virtual void OpenPauseMenu() = 0;

    // The screen's own parts.
    virtual void ShowHeader(const Header& header) = 0;
    virtual void ShowHeaderBar() = 0;
    virtual void ShowTarget(const std::string& text) = 0;
    // The target badge's picture for a power clock of 250, 350 or 500 points: 0, 1 or 2.
    virtual void ShowPowerClockBadge(int picture) = 0;
    // The table skin by its id; the template's table stays until one is shown.
    virtual void ShowTableSkin(const std::string& id) = 0;
    virtual void ShowBagCounters(bool shown) = 0;
    // The marks of a win streak beside the score of the partnership that holds it (ours or theirs): one
    // mark for each game of the streak, as many as the screen has; none at all for a streak of 0.
    virtual void ShowWinStreak(bool ours, int games) = 0;
    virtual void ShowBags(int us, int them) = 0;
    virtual void ShowPauseButton(bool shown) = 0;
    // Online the pause button leads out of the game, and shows a cross for it.
    virtual void ShowLeaveIcon() = 0;
    virtual engine::Sequence EnterPanels() = 0;
    virtual engine::Sequence ExitPanels() = 0;

    // Leaves the table: every screen closes and the main menu opens.
    virtual void RemoveAllScreens() = 0;
    // A new game screen in place of this one, for the saved player with the same rule book.
    virtual void PlayAgain(std::unique_ptr<IRuleBook> ruleBook) = 0;
};

}  // namespace spades
