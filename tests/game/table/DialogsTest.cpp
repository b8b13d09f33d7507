/*
 * Drives the bid dialogs and the turn timer on a table screen. A test opens a dialog in the
 * message container, works its sliders or buttons as a player would, and reads the bid from the
 * callback it passed in. Fades need frames to pass, so the tests run frames between a press and
 * the check that the dialog is gone. A dialog's reference tests false once the dialog is
 * destroyed.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TableScreen.h"
#include "engine/Time.h"
#include "game/rules/HouseRules.h"
#include "game/table/PlayerAdjustBid.h"
#include "game/table/PlayerBidSelect.h"
#include "game/table/PlayerBlindBidDialog.h"

namespace spades::tabletest {
namespace {

using DialogsTest = TableScreen;

TEST_F(DialogsTest, TheBidRangeKeepsThePartnershipBetweenTheLeastAndThirteen) {
    struct Case {
        int minBid, partnerBid, lowest, highest;
    };
    // The lowest bid is the least less the partner's bid, but not under 0, and the highest is 13
    // less the partner's bid. With a least of 4 and a partner's 1 that gives 3 to 12; with a
    // partner's 5 the low end would be -1 and stays at 0, while the high end is 8.
    const Case cases[] = {{0, 0, 0, 13}, {4, 0, 4, 13}, {4, 1, 3, 12}, {4, 3, 1, 10},
                          {4, 5, 0, 8},  {0, 6, 0, 7},  {4, 13, 0, 0}};
    for (const Case& each : cases) {
        auto dialog = PlayerBidSelect::ShowUI(screen->Find<engine::Group>("MessageContainer"));
        ASSERT_TRUE(dialog);
        dialog->SetData(each.partnerBid, 2, each.minBid, 13, {});
        const auto slider = dialog->Find<engine::Slider>("slider");
        Frames(1);
        const std::string what =
            "least " + std::to_string(each.minBid) + ", partner " + std::to_string(each.partnerBid);
        EXPECT_EQ(dialog->bidValueSelected, each.lowest) << what;
        EXPECT_FLOAT_EQ(slider.Value(), static_cast<float>(each.lowest)) << what;
        // 99 lies beyond every range in the table, so the value read back is the slider's upper
        // end.
        slider.SetValue(99);
        EXPECT_FLOAT_EQ(slider.Value(), static_cast<float>(each.highest)) << what;
        // Two possibles are passed in each case, yet a partner's bid of 0 shows dashes for both
        // numbers.
        EXPECT_EQ(dialog->Find<engine::Text>("partnerBidText").Value(),
                  each.partnerBid == 0 ? "Partner's Bid: -- - Poss: --"
                                       : "Partner's Bid: " + std::to_string(each.partnerBid) + " - Poss: 2")
            << what;
        engine::Scene::Destroy(*dialog);
    }
}

TEST_F(DialogsTest, TheBidDialogAnswersWhatItShowsAndFadesAwayForTheWaitingTurn) {
    auto dialog = PlayerBidSelect::ShowUI(screen->Find<engine::Group>("MessageContainer"));
    std::vector<int> answers;
    // A least of 4 and a partner's 3 allow 1 to 10, so the 5 set below is taken as it is, without
    // being clamped.
    dialog->SetData(3, 0, 4, 13, [&answers](int bid) { answers.push_back(bid); });
    Frames(40);
    EXPECT_FLOAT_EQ(dialog->Find<engine::Group>("BidScreen").Opacity(), 1) << "faded in";
    // As the template's sliders report a player's move.
    dialog->Find<engine::Slider>("slider").SetValue(5);
    dialog->OnSliderValueChanged();
    dialog->Find<engine::Slider>("possiblesSlider").SetValue(2);
    dialog->OnPossiblesValueChanged();
    dialog->BidButtonPressed();
    EXPECT_EQ(answers, std::vector<int>{5});
    EXPECT_EQ(dialog->GetPossibles(), 2);
    EXPECT_EQ(dialog->Find<engine::Text>("booksText").Value(), "5");
    // The hiding runs on the screen and not on the dialog, since the dialog is destroyed in the
    // course of it and the handle is still read afterwards.
    const auto hiding = screen->StartSequence(dialog->HideScreen());
    engine::Time::SetScale(0);  // a paused game still sees its dialogs go
    Frames(40);
    EXPECT_FALSE(hiding.IsRunning());
    EXPECT_FALSE(dialog);
    // The time scale is global, so it has to go back to 1 or the next test would start with time
    // stopped.
    engine::Time::SetScale(1);
}

TEST_F(DialogsTest, TheAdjustmentAnswersOnceAndShowsPossiblesOnlyWhenThereAreAny) {
    auto dialog = PlayerAdjustBid::ShowUI(screen->Find<engine::Group>("MessageContainer"));
    int answers = 0;
    dialog->Init(Bid{-1, 3, false, 1}, Bid{-1, 5, false, 0}, 4, 13, [&answers](int) { ++answers; });
    EXPECT_EQ(dialog->bidValueSelected, 3)
        << "the partnership's bid, below the least, until the slider moves";
    // The other side has 0 possibles and its text leaves the word out; this side has 1 and shows
    // it.
    EXPECT_EQ(dialog->Find<engine::Text>("themBidText").Value().find("Poss"), std::string::npos);
    EXPECT_NE(dialog->Find<engine::Text>("usBidText").Value().find("Poss: 1"), std::string::npos);
    // No frame runs between the two presses, so the second reaches a dialog that is still there.
    // The dialog itself has to ignore it.
    dialog->BidButtonPressed();
    dialog->BidButtonPressed();
    EXPECT_EQ(answers, 1);
}

TEST_F(DialogsTest, EachBlindAnswerIsReportedAndTheOfferThenFinishes) {
    struct Case {
        const char* button;
        int amount;
    };
    for (const Case& each : {Case{"Blind6", 6}, Case{"Blind7", 7}, Case{"Blind0", 0}}) {
        auto dialog = PlayerBlindBidDialog::ShowUI(screen->Find<engine::Group>("MessageContainer"));
        // -1 is none of the three answers, so the 0 of the last button also proves that the
        // callback ran.
        int answer = -1;
        dialog->SetCallback([&answer](int bid) { answer = bid; });
        Frames(40);
        Press(*dialog, each.button);
        EXPECT_EQ(answer, each.amount) << each.button;
        Frames(40);
        EXPECT_FALSE(dialog) << each.button << ": gone after its fade";
        // The shared instance must be empty as well, so that the next case opens a dialog of its
        // own.
        EXPECT_FALSE(PlayerBlindBidDialog::Instance());
    }
}

TEST_F(DialogsTest, AStoppedGameTakesItsOpenTurnWithIt) {
    auto bid = PlayerBidSelect::ShowUI(screen->Find<engine::Group>("MessageContainer"));
    auto blind = PlayerBlindBidDialog::ShowUI(screen->Find<engine::Group>("MessageContainer"));
    // The countdown runs on the timer itself, so closing the turn's controls has to stop a running
    // sequence as well as remove both dialogs.
    const auto countdown = parts.playerPlayTimer->StartSequence(parts.playerPlayTimer->StartTimer(15));
    parts.CloseTurnControls();
    Frames(2);
    EXPECT_FALSE(bid);
    EXPECT_FALSE(blind);
    EXPECT_FALSE(countdown.IsRunning());
    EXPECT_FALSE(parts.playerPlayTimer->Shown());
}

}  // namespace
}  // namespace spades::tabletest
