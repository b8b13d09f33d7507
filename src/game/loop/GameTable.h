/*
 * Puts the TableScene interface into practice with real scene objects, so that the game logic can
 * run a hand without knowing the widgets behind it. The logic calls in through the interface, and
 * the player's answers come back through the callbacks handed to the dialogs and the hand, or by
 * polling the answer methods. Handles to the template's objects are found once, at construction,
 * and used from then on. Dialogs come and go during play, so their references may be empty at any
 * time.
 */
#pragma once
// The table of the game screen as its template lays it out: the board with its hands, the seat widgets
// and countdowns, the dialogs, the header labels, the popups and screens over the table, the sounds and
// the screen stack.

#include <array>
#include <memory>
#include <string>

#include "engine/Handles.h"
#include "engine/Ref.h"
#include "game/loop/TableScene.h"
#include "game/table/Board.h"
#include "game/table/PlayerAdjustBid.h"
#include "game/table/PlayerBidSelect.h"
#include "game/table/PlayerBlindBidDialog.h"
#include "game/table/TableParts.h"

namespace spades {

class GameSimulation;

// One table belongs to one GameSimulation, which makes it in Awake and holds it through the
// interface. It refers back to that screen and must not outlive it.
class GameTable : public TableScene {
public:
    // Has the form of the table maker that GameSimulation::ShowUI passes to the new screen;
    // another maker could supply a different TableScene.
    static std::unique_ptr<TableScene> Build(GameSimulation& screen);

    explicit GameTable(GameSimulation& screen);

    void InitBoard(const IRuleBook& ruleBook) override;
    void SetupHands(const std::vector<VkPlayer>& players) override;
    engine::Sequence StartDeal() override;
    void ShowHands() override;
    engine::Sequence PlayCard(int seat, int card, engine::Vec3 start) override;
    engine::Sequence ClearoutBook(int winner) override;
    void CleanBoard() override;
    void CancelDealCards() override;
    void OpenRenegReview(int leadCard, int renegeCard) override;
    bool RenegReviewOpen() const override;
    // Can be called at any point of a turn, as it does not need a dialog to be open.
    void CloseTurnControls() override;

    engine::Sequence WaitForPlayConfirmation(std::function<bool(int card)> onPlay) override;
    void StopWaitingForPlay() override;
    // Empty when the local player has no card lifted.
    std::optional<LiftedCard> GetSelectedCard() const override;
    void UnselectCards() override;

    void FillSeat(const VkPlayer& player, int avatar) override;
    void SetAsDealer(int seat, bool isDealer) override;
    void SetTurn(int seat, bool isEnabled) override;
    void ShowBid(int seat, int bid, int possibles) override;
    void HideBids() override;

    engine::Sequence StartTimer(Countdown countdown, float seconds) override;
    void StopTimer(Countdown countdown) override;

    void OpenBidDialog(int partnerBid, int partnerPossibles, int minBid, int maxBid,
                       std::function<void(int bid)> onBid) override;
    Bid BidDialogAnswer() const override;
    engine::Sequence HideBidDialog() override;
    void OpenAdjustDialog(const Bid& teamBid, const Bid& opponentBid, int minBid, int maxBid,
                          std::function<void(int bid)> onBid) override;
    int AdjustDialogAnswer() const override;
    engine::Sequence HideAdjustDialog() override;
    void OpenBlindDialog(std::function<void(int total)> onBlind) override;
    // Also true when no blind dialog was ever opened, so it means something only after
    // OpenBlindDialog.
    bool BlindDialogFinished() const override;
    void DestroyBlindDialog() override;

    // Ends only when the popup is gone; ShowPrompt shows the same kind of popup without waiting.
    engine::Sequence ShowPopup(PopupRequest request) override;
    void ShowPrompt(PopupRequest request) override;
    void PlaySound(Sound sound) override;

    engine::Sequence ShowHouseRules() override;
    bool HouseRulesOpen() const override;
    void RefreshHouseRules() override;
    engine::Sequence ShowResults(Results results) override;
    void OpenPauseMenu() override;

    void ShowHeader(const Header& header) override;
    void ShowHeaderBar() override;
    void ShowTarget(const std::string& text) override;
    // Takes a picture number, not a score target.
    void ShowPowerClockBadge(int picture) override;
    void ShowTableSkin(const std::string& id) override;
    void ShowBagCounters(bool shown) override;
    void ShowWinStreak(bool ours, int games) override;
    void ShowBags(int us, int them) override;
    void ShowPauseButton(bool shown) override;
    void ShowLeaveIcon() override;
    engine::Sequence EnterPanels() override;
    engine::Sequence ExitPanels() override;

    void RemoveAllScreens() override;
    // Destroys the screen that owns this table, so a caller must not use either of them
    // afterwards. The rule book passes to the next game.
    void PlayAgain(std::unique_ptr<IRuleBook> ruleBook) override;

    // Gives a changeable board even from a const table. The reference is good only as long as the
    // table's parts.
    Board& GetBoard() const { return *parts.board; }
    const TableParts& Parts() const { return parts; }

private:
    // A seat's name and avatar, or the picture at `imageUrl` once it arrives when there is one.
    void ShowOnSeat(int seat, const std::string& name, int avatar, const std::string& imageUrl);

    // Each side's template needs this many numbered streak groups, so raising it means adding
    // groups there too.
    static constexpr int kStreakMarks = 2;

    // The header labels of one partnership. They are handles to objects of the template, filled in
    // by the constructor.
    struct Side {
        engine::Text score;
        engine::Text books;
        engine::Text bags;
        engine::Group bagsRow;
        // May be an empty handle, since the template can do without this label.
        engine::Group bagsLabel;
        engine::Group streak;
        std::array<engine::Group, kStreakMarks> streakMarks;
    };

    engine::Ref<Timer> TimerFor(Countdown countdown) const;

    GameSimulation& screen;
    TableParts parts;
    // The three dialog references are set on opening and are not cleared by hand: they test false
    // once their dialog is destroyed, and the methods check for that.
    engine::Ref<PlayerBidSelect> bidDialog;
    engine::Ref<PlayerAdjustBid> adjustDialog;
    engine::Ref<PlayerBlindBidDialog> blindDialog;
    // The local partnership comes first, then the opponents, matching team numbers 0 and 1 in
    // GameSimulation.
    std::array<Side, 2> sides;
    engine::Text handText;
    // Shows either the score target or the time left on the power clock, so ShowHeader and
    // ShowTarget both write to it.
    engine::Text scoreTarget;
    engine::Group header;
    // The seats' player cards lie under the seat widgets: shown once the seats have slid in, so that they
    // never stand alone over the screen the table slides in over.
    engine::Group seatCards;
    engine::Group pauseButton;
    engine::Group pauseIcon;
    engine::Group crossIcon;
    engine::Image tableImage;
    engine::Image pointsToWinImage;
    // Parent of the bid, adjust and blind dialogs and of the renege review. Popups are placed
    // directly under the screen instead.
    engine::Group messageContainer;
};

}  // namespace spades
