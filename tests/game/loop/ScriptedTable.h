#pragma once
// A table that plays its part at once and keeps a journal: the deal and every flight take one frame,
// popups close after their time, and the local player answers as the test tells it, so that a game
// screen can be driven through whole games without a window.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Sequence.h"
#include "game/loop/TableScene.h"

namespace spades::testing {

struct TableJournal {
    std::vector<TableScene::PopupRequest> popups;  // in the order shown, prompts included
    std::vector<int> plays;                        // every card that flew to the table
    std::vector<TableScene::Results> results;
    std::vector<std::string> targets;
    // Each win streak shown: the partnership that holds it (ours or not) and its games.
    std::vector<std::pair<bool, int>> streaks;
    std::vector<std::string> seatNames = std::vector<std::string>(4);  // by seat, as the plates show them
    TableScene::Header header;
    int deals = 0;
    int bidDialogs = 0;
    int adjustDialogs = 0;
    int blindDialogs = 0;
    int cleanups = 0;
    int pauseMenus = 0;
    int renegReviews = 0;
    bool leftTable = false;
    bool playedAgain = false;
    bool turnControlsClosed = false;

    int CountTitled(const std::string& title) const;
    bool Shown(TableScene::Popup kind) const;
};

// How the local player answers; each returns what the player chooses.
struct LocalPlayer {
    // The bid for the dialog's range, or none to let the countdown run out.
    std::function<std::optional<int>(int lowest, int highest)> bid = [](int lowest, int) { return lowest; };
    std::function<std::optional<int>(int teamBid)> adjust = [](int teamBid) { return teamBid; };
    std::function<int()> blind = [] { return 0; };
    // The card to play from the held ones, or none to let the countdown run out; a card the rules
    // refuse is offered again with the next one.
    std::function<std::optional<int>(const std::vector<int>& held)> card = [](const std::vector<int>& held) {
        return held.front();
    };
    // Whether the local player answers the renege popup by opening the review.
    bool reviewReneges = true;
};

class ScriptedTable : public TableScene {
public:
    ScriptedTable(TableJournal& journal, LocalPlayer& local) : journal(journal), local(local) {}

    // The seats the hand belongs to: the game screen's own.
    std::function<const std::vector<int>&()> heldCards;
    bool timerRule = true;

    void InitBoard(const IRuleBook&) override {}
    void SetupHands(const std::vector<VkPlayer>&) override {}
    engine::Sequence StartDeal() override;
    void ShowHands() override {}
    engine::Sequence PlayCard(int seat, int card, engine::Vec3 start) override;
    engine::Sequence ClearoutBook(int winner) override;
    void CleanBoard() override { ++journal.cleanups; }
    void CancelDealCards() override {}
    void OpenRenegReview(int leadCard, int renegeCard) override;
    bool RenegReviewOpen() const override { return reviewOpen; }
    void CloseTurnControls() override { journal.turnControlsClosed = true; }

    engine::Sequence WaitForPlayConfirmation(std::function<bool(int card)> onPlay) override;
    void StopWaitingForPlay() override {}
    std::optional<LiftedCard> GetSelectedCard() const override { return lifted; }
    void UnselectCards() override { lifted.reset(); }

    void FillSeat(const VkPlayer& player, int) override { journal.seatNames.at(player.Turn) = player.Name; }
    void SetAsDealer(int, bool) override {}
    void SetTurn(int, bool) override {}
    void ShowBid(int, int, int) override {}
    void HideBids() override {}

    engine::Sequence StartTimer(Countdown countdown, float seconds) override;
    void StopTimer(Countdown countdown) override { stopped[static_cast<int>(countdown)] = true; }

    void OpenBidDialog(int partnerBid, int partnerPossibles, int minBid, int maxBid,
                       std::function<void(int bid)> onBid) override;
    Bid BidDialogAnswer() const override { return bidShown; }
    engine::Sequence HideBidDialog() override;
    void OpenAdjustDialog(const Bid& teamBid, const Bid& opponentBid, int minBid, int maxBid,
                          std::function<void(int bid)> onBid) override;
    int AdjustDialogAnswer() const override { return adjustShown; }
    engine::Sequence HideAdjustDialog() override;
    void OpenBlindDialog(std::function<void(int total)> onBlind) override;
    bool BlindDialogFinished() const override { return true; }
    void DestroyBlindDialog() override {}

    engine::Sequence ShowPopup(PopupRequest request) override;
    void ShowPrompt(PopupRequest request) override;
    void PlaySound(Sound) override {}

    engine::Sequence ShowHouseRules() override;
    bool HouseRulesOpen() const override { return false; }
    void RefreshHouseRules() override {}
    engine::Sequence ShowResults(Results results) override;
    void OpenPauseMenu() override { ++journal.pauseMenus; }

    void ShowHeader(const Header& header) override { journal.header = header; }
    void ShowHeaderBar() override {}
    void ShowTarget(const std::string& text) override { journal.targets.push_back(text); }
    void ShowPowerClockBadge(int) override {}
    void ShowTableSkin(const std::string&) override {}
    void ShowBagCounters(bool) override {}
    void ShowWinStreak(bool ours, int games) override { journal.streaks.push_back({ours, games}); }
    void ShowBags(int, int) override {}
    void ShowPauseButton(bool) override {}
    void ShowLeaveIcon() override {}
    engine::Sequence EnterPanels() override;
    engine::Sequence ExitPanels() override;

    void RemoveAllScreens() override { journal.leftTable = true; }
    void PlayAgain(std::unique_ptr<IRuleBook>) override { journal.playedAgain = true; }

    // The prompt left open at game over, answered as the player would.
    void AnswerPrompt(bool yes);
    bool PromptOpen() const { return prompt.has_value(); }

private:
    engine::Sequence Countdown(int which, float seconds);

    TableJournal& journal;
    LocalPlayer& local;
    std::optional<LiftedCard> lifted;
    bool stopped[2] = {false, false};
    bool reviewOpen = false;
    Bid bidShown;
    int adjustShown = 0;
    std::optional<PopupRequest> prompt;
    // A dialog's answer, given on the first frame of the countdown that waits for it.
    std::function<void()> pendingAnswer;
};

}  // namespace spades::testing
