// The game screen made from its template over the real board and popups, played by touch.

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "engine/Canvas.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "game/loop/GameSimulation.h"
#include "game/loop/GameTable.h"
#include "game/rules/BaseRules.h"
#include "game/rules/PseudoRandom.h"
#include "game/table/HouseRulesViewer.h"
#include "game/table/PlayerAdjustBid.h"
#include "game/table/PlayerBidSelect.h"
#include "game/table/RenegReviewUI.h"
#include "game/table/ResultsScreen.h"
#include "support/HeadlessFrames.h"
#include "support/HeadlessRuntime.h"
#include "ui/PopupUI.h"
#include "ui/ScreenManager.h"

namespace spades {
namespace {

// Gives each test its own runtime, canvas and ScreenManager. Time passes only when a test runs
// frames, so waits are counted in frames and don't depend on the machine's speed.
class TableScreen : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folders.
        folder = std::filesystem::temp_directory_path() / ("loop-test-" + std::to_string(::getpid()));
        runtime = testsupport::StartHeadless(arguments, folder, SPADES_RESOURCES);
        const auto root =
            engine::Templates::Instantiate<engine::Object>("Prefabs/Scenes/CanvasUIRoot", nullptr);
        engine::Templates::Instantiate<engine::Object>("Prefabs/Scenes/DynamicObjects", root.Get());
        engine::Scene::Create<ScreenManager>(nullptr);
    }
    void TearDown() override {
        // The runtime was started on this folder, so it goes first and the folder is removed after
        // it.
        runtime.reset();
        std::filesystem::remove_all(folder);
    }

    void Frame() const { testsupport::RunFrames(*runtime, 1); }
    template <class F>
    bool FramesUntil(F condition, double seconds) const {
        // Sixty frames count as a second, so a limit of 5 allows 300. The condition is tested
        // before each frame and once more for the result, so one that acts as well as tests is
        // called again after it first holds.
        for (int i = 0; i < seconds * 60 && !condition(); ++i) {
            Frame();
        }
        return condition();
    }

    // A picture of the table to look at beside the intended look, when a folder for them is named.
    void Shot(const char* name) const {
        // Without the variable no picture is taken. The folder must already exist, because saving
        // doesn't create it.
        if (const char* shots = std::getenv("SPADES_TABLE_SHOTS")) {
            runtime->Window()->grabWindow().save(
                QString::fromStdString(std::string(shots) + "/" + name + ".png"));
        }
    }

    // A press and a release at the centre of a named part of an object's template, as a finger would.
    void Tap(const engine::Object& object, const char* part) const {
        const auto group = object.Find<engine::Group>(part);
        // The position is taken as the part's corner: one at (100, 40) sized 80 by 20 is touched
        // at (140, 50).
        const engine::Vec2 at = group.CanvasPosition() + group.Size() * 0.5f;
        testsupport::SendMouse(QEvent::MouseButtonPress, at);
        testsupport::SendMouse(QEvent::MouseButtonRelease, at);
        Frame();
    }

    // Closes the house rules shown before the first deal.
    void CloseHouseRules() const {
        ASSERT_TRUE(FramesUntil(
            [] {
                // The viewer can exist before its button is visible, so both are waited for.
                return HouseRulesViewer::Instance() &&
                       HouseRulesViewer::Instance()->Find<engine::Group>("Close").Visible();
            },
            5))
            << "no house rules";
        // A condition that is never true makes this a plain wait, here of 36 frames. The tests use
        // the same form before pictures and taps.
        FramesUntil([] { return false; }, 0.6);
        Shot("rules");
        Tap(*HouseRulesViewer::Instance(), "Close");
    }

    // Touches the leftmost card of the player's fan that doesn't renege, or the first that does when
    // asked to, and confirms it with the play button.
    void PlayFirstCard(Hand& hand, const GameSimulation& game, bool renege = false) const {
        // IsCardRenege is compared with the wish, so one search serves both cases: false finds a
        // card that follows the rules, true one that breaks them.
        auto legal = std::ranges::find_if(hand.Cards(), [&game, renege](const Hand::HandCard& card) {
            return game.IsCardRenege(0, card.gameValue) == renege;
        });
        if (legal == hand.Cards().end()) {
            // When no card matches, the first is played instead, so a player asked to renege still
            // plays on while it can't. The check below therefore fails only for an empty hand.
            legal = hand.Cards().begin();
        }
        ASSERT_NE(legal, hand.Cards().end());
        // The next card of the fan covers the right of this one.
        const engine::Vec2 at =
            engine::Canvas::FromWorld(legal->cardObject->Position()) - engine::Vec2{60, 0};
        // Unlike Tap, this runs a frame between press and release, so the hand sees the touch held
        // before it ends.
        testsupport::SendMouse(QEvent::MouseButtonPress, at);
        Frame();
        testsupport::SendMouse(QEvent::MouseButtonRelease, at);
        Frame();
        ASSERT_NE(hand.GetSelectedCard(), nullptr);
        EXPECT_EQ(hand.GetSelectedCard()->gameValue, legal->gameValue) << "the touch lifted another card";
        hand.PlayCardButtonPressed();
    }

    std::filesystem::path folder;
    testsupport::ProgramArguments arguments;
    std::unique_ptr<engine::Runtime> runtime;
};

TEST_F(TableScreen, AnOpenFirstHandIsDealtPlayedAndEndsTheGame) {
    ActiveHouseRules() =
        HouseRules{.HouseTargetScore = 250, .FirstHandOpen = true, .Timer = false, .FirstHandBoard = true};
    // Seeded before the screen is made, so the cards are the same on every run.
    PseudoRandom::SetSeed(21);
    const engine::Ref<GameSimulation> game = GameSimulation::ShowUI();
    ASSERT_TRUE(game);
    game->Init(nullptr, std::make_unique<BaseRules>(250, false, false, true));
    game->autoWin = true;  // the open hand's end wins the game
    // This reference and the hand below belong to the game's screen and mustn't be used once that
    // screen is gone.
    auto& table = static_cast<GameTable&>(game->Table());
    Hand& hand = table.GetBoard().GetHandForPlayer(0);
    CloseHouseRules();

    ASSERT_TRUE(FramesUntil([&] { return table.GetBoard().Dealing(); }, 5)) << "the deal never began";
    // Thirteen is a full hand, a quarter of the 52 cards.
    ASSERT_TRUE(FramesUntil([&] { return table.GetBoard().StandInCount() == 13; }, 5));
    Shot("deal");
    ASSERT_TRUE(FramesUntil([&] { return PopupUI::Instance().Get() != nullptr; }, 5)) << "no PLAY! popup";
    FramesUntil([] { return false; }, 0.5);
    Shot("popup");

    int books = 0;
    while (!game->isGameOver) {
        // The end of the game is waited for too, because after the thirteenth card the player gets
        // no further turn.
        ASSERT_TRUE(FramesUntil([&] { return hand.WaitingForPlay() || game->isGameOver; }, 60))
            << "stuck after " << books << " books, under "
            << (PopupUI::Instance()
                    ? PopupUI::Instance()->Find<engine::Text>("Title", engine::Presence::Optional).Value()
                    : std::string("no popup"));
        // Leaves before PlayFirstCard would look for a card in an empty hand.
        if (game->isGameOver) {
            break;
        }
        if (books == 0) {
            Shot("turn");
        }
        PlayFirstCard(hand, *game);
        ++books;
        if (books == 3) {
            // Holds the third book until all four cards lie on the table, for the picture only;
            // the result isn't checked.
            FramesUntil([&] { return table.GetBoard().OnTable().size() == 4; }, 10);
            Shot("trick");
        }
    }
    // The player adds one card to each book, so one whole hand makes 13, and autoWin must have
    // ended the game right after it.
    EXPECT_EQ(books, 13);
    EXPECT_EQ(game->HandsPlayed(), 1);
    // The final score sheet, closed by the player.
    ASSERT_TRUE(
        FramesUntil([] { return ResultsScreen::Instance() && ResultsScreen::Instance()->IsShowing(); }, 20))
        << "no score sheet";
    FramesUntil([] { return false; }, 0.6);
    Shot("sheet");
    Tap(*ResultsScreen::Instance(), "Close");
    ASSERT_TRUE(FramesUntil(
        [] {
            // The title is compared because another popup may be the current instance when the
            // sheet closes.
            return PopupUI::Instance() &&
                   PopupUI::Instance()->Find<engine::Text>("Title").Value() == "PLAY AGAIN?";
        },
        20));
    FramesUntil([] { return false; }, 0.5);
    Shot("gameover");

    // "Yes" starts a new game on a new screen with the same rule book.
    const engine::Ref<PopupUI> prompt = PopupUI::Instance();
    const auto yes = prompt->Find<engine::Group>("Yes");
    const engine::Vec2 at = yes.CanvasPosition() + yes.Size() * 0.5f;
    testsupport::SendMouse(QEvent::MouseButtonPress, at);
    testsupport::SendMouse(QEvent::MouseButtonRelease, at);
    // A Ref turns false once its object is destroyed, so this waits for the old screen to go as
    // well as for the new one to appear.
    ASSERT_TRUE(FramesUntil([&] { return !game && GameSimulation::Instance(); }, 5)) << "no new game";
    const engine::Ref<GameSimulation> next = GameSimulation::Instance();
    EXPECT_EQ(next->RuleBook().GetScoreTarget(), 250);
    // Fetched afresh, since the earlier table went with the old screen.
    auto& nextTable = static_cast<GameTable&>(next->Table());
    CloseHouseRules();
    EXPECT_TRUE(FramesUntil([&] { return nextTable.GetBoard().Dealing(); }, 5)) << "the new game never dealt";
}

TEST_F(TableScreen, AHandIsBidThroughTheDialogsPlayedAndScoredOnTheSheet) {
    // FirstHandOpen is left at its default here, so that the first hand goes through the bid
    // dialogs.
    ActiveHouseRules() = HouseRules{.HouseTargetScore = 250, .Timer = true};
    PseudoRandom::SetSeed(33);
    const engine::Ref<GameSimulation> game = GameSimulation::ShowUI();
    game->Init(nullptr, std::make_unique<BaseRules>(250, false, false, true));
    auto& table = static_cast<GameTable&>(game->Table());
    Hand& hand = table.GetBoard().GetHandForPlayer(0);
    CloseHouseRules();

    // Answers whatever the table asks, by touch, each dialog once, until the hand's score sheet is up.
    int bids = 0;
    int adjustments = 0;
    // The last dialog answered. It can stay on screen for some frames after its tap, and without
    // this it would be tapped and counted again.
    engine::Ref<engine::Object> answered;
    // Works as both the condition and the player: FramesUntil calls it before each frame, and it
    // makes at most one move a call. The frames it runs itself don't count towards the limit of
    // 300 seconds.
    const auto answer = [&] {
        // Held as plain objects, so that answered can be compared with either kind of dialog.
        const engine::Ref<engine::Object> dialog = PlayerBidSelect::Instance();
        const engine::Ref<engine::Object> adjust = PlayerAdjustBid::Instance();
        if (dialog && dialog != answered) {
            FramesUntil([] { return false; }, 0.6);
            Shot("bid");
            Tap(*dialog, "Bid");
            answered = dialog;
            ++bids;
        } else if (adjust && adjust != answered) {
            FramesUntil([] { return false; }, 0.6);
            Tap(*adjust, "Bid");
            answered = adjust;
            ++adjustments;
        } else if (hand.WaitingForPlay() && !hand.GetSelectedCard()) {
            PlayFirstCard(hand, *game);
        }
        return ResultsScreen::Instance() && ResultsScreen::Instance()->IsShowing();
    };
    ASSERT_TRUE(FramesUntil(answer, 300)) << "no score sheet after " << bids << " bids";
    EXPECT_GE(adjustments, 1);
    // Looked up while the sheet is still open, because closing it lets the second hand begin.
    const PlayHand& scored = game->playHands.back();
    EXPECT_TRUE(scored.IsScoreCalculated);
    EXPECT_TRUE(std::ranges::any_of(scored.Bids, [](const Bid& bid) { return bid.player == 0; }));
    FramesUntil([] { return false; }, 0.6);
    Shot("hand-sheet");
    Tap(*ResultsScreen::Instance(), "Close");
    // HandsPlayed includes the hand in progress, so 2 means that the second hand has begun, not
    // that it has ended.
    EXPECT_TRUE(FramesUntil([&] { return game->HandsPlayed() == 2; }, 10)) << "no second hand";
}

TEST_F(TableScreen, ARenegeIsAnnouncedAndReviewedByTouch) {
    ActiveHouseRules() = HouseRules{.HouseTargetScore = 250, .FirstHandOpen = true, .Timer = false};
    PseudoRandom::SetSeed(21);
    const engine::Ref<GameSimulation> game = GameSimulation::ShowUI();
    game->Init(nullptr, std::make_unique<BaseRules>(250, false, false, true));
    auto& table = static_cast<GameTable&>(game->Table());
    Hand& hand = table.GetBoard().GetHandForPlayer(0);
    CloseHouseRules();
    // The player reneges whenever it can, until the table calls it out.
    const auto called = [&] {
        // Asking for a renege each turn spares the test from knowing at which book the seeded
        // cards first allow one.
        if (hand.WaitingForPlay() && !hand.GetSelectedCard()) {
            PlayFirstCard(hand, *game, true);
        }
        const auto popup = PopupUI::Instance();
        // The Yes part is optional because the popup on screen may be one without it. The renege
        // must be on record too, so another popup with a Yes doesn't end the wait.
        return popup && popup->Find<engine::Group>("Yes", engine::Presence::Optional).Visible() &&
               game->GetCurrentHand()->HasTeamRenegged(0);
    };
    ASSERT_TRUE(FramesUntil(called, 120)) << "no renege popup";
    FramesUntil([] { return false; }, 0.6);
    Shot("reneg");
    Tap(*PopupUI::Instance(), "Yes");
    ASSERT_TRUE(FramesUntil([] { return static_cast<bool>(RenegReviewUI::Instance()); }, 5)) << "no review";
    FramesUntil([] { return false; }, 0.6);
    Shot("review");
    // Counted while the review is open, so a larger number after closing it shows that play went
    // on.
    const std::size_t books = game->GetCurrentHand()->Books.size();
    Tap(*RenegReviewUI::Instance(), "Close");
    EXPECT_TRUE(FramesUntil([&] { return game->GetCurrentHand()->Books.size() > books; }, 10))
        << "the game stayed on the review";
}

TEST_F(TableScreen, LeavingAtAnyMomentLeavesNothingAndTheNextGameDeals) {
    // Set once for all five games below.
    ActiveHouseRules() = HouseRules{.HouseTargetScore = 250, .FirstHandOpen = true, .Timer = false};
    struct Moment {
        const char* name;
        std::function<bool(GameSimulation&, GameTable&)> reached;
    };
    const Moment moments[] = {
        {"mid-deal", [](GameSimulation&, GameTable& table) { return table.GetBoard().StandInCount() >= 5; }},
        {"under a popup", [](GameSimulation&, GameTable&) { return PopupUI::Instance().Get() != nullptr; }},
        {"mid-flight", [](GameSimulation& game, GameTable&) { return !game.PlayedCards.empty(); }},
        {"waiting for the player",
         [](GameSimulation&, GameTable& table) {
             return table.GetBoard().GetHandForPlayer(0).WaitingForPlay();
         }},
    };
    for (const Moment& moment : moments) {
        // Names the moment in any failure inside the loop, where the checks are the same for each.
        SCOPED_TRACE(moment.name);
        const engine::Ref<GameSimulation> game = GameSimulation::ShowUI();
        ASSERT_TRUE(game);
        game->Init(nullptr, std::make_unique<BaseRules>(250, false, false, true));
        auto& table = static_cast<GameTable&>(game->Table());
        CloseHouseRules();
        ASSERT_TRUE(FramesUntil([&] { return moment.reached(*game, table); }, 30));
        game->ExitButtonPressed();
        // The screen's own Ref and the global instance must both be empty, or the next round would
        // start beside a game that is still there.
        ASSERT_TRUE(FramesUntil([&] { return !game && !GameSimulation::Instance(); }, 5))
            << "the screen stayed";
        EXPECT_FALSE(PopupUI::Instance()) << "a popup stayed";
        // The time scale is shared by the whole program, so a value left over from this game would
        // change the speed of the next.
        EXPECT_EQ(engine::Time::Scale(), 1);
    }
    const engine::Ref<GameSimulation> next = GameSimulation::ShowUI();
    next->Init(nullptr, std::make_unique<BaseRules>(250, false, false, true));
    auto& table = static_cast<GameTable&>(next->Table());
    CloseHouseRules();
    // A full deal after four broken-off games shows that none of them left anything behind that
    // stops a new one.
    EXPECT_TRUE(FramesUntil([&] { return table.GetBoard().StandInCount() == 13; }, 10));
}

}  // namespace
}  // namespace spades
