/*
 * Runs the score sheet as a sequence: ShowUI makes the sheet, Show waits on Showing, and Showing
 * fills the labels, fades in, waits for isShowing to turn false, fades out and destroys the sheet.
 * The close button and the online countdown both end it by clearing that flag. Fill has to run
 * before the share text and the game-end event are built, because both read the columns it writes.
 * The coin total is static and outlives the single sheet, so it adds up over the hands until a
 * summary has closed.
 */
#include "game/table/ResultsScreen.h"

#include <cmath>

#include <fmt/format.h>

#include "ads/IntentShare.h"
#include "ads/VkScreenShotManager.h"
#include "data/LocalDataManager.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ScreenRegistry.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "game/rules/HouseRules.h"
#include "services/AnalyticsController.h"
#include "ui/ScreenManager.h"
#include "ui/Wording.h"

namespace spades {
namespace {

// Nothing reads this constant: its initialiser registers the screen during static initialisation,
// and maybe_unused keeps the compiler quiet about it.
[[maybe_unused]] const bool registered = engine::ScreenRegistry::Add<ResultsScreen>();

// A coin-game button that has paid out stays in view, dimmed.
constexpr float kSpentButtonOpacity = 0.5F;

constexpr Wording kSummaryHeader{"Results", "SummaryHeader", "Game Summary"};
constexpr Wording kHandHeader{"Results", "HandHeader", "Results - Hand {}"};
// The game's share: "won" or "lost", the hands, a plural ending when there were two or more, the scores.
constexpr Wording kGameShare{"Results", "GameShare", "I just {} in {} hand{} playing #ValkrinGame: {}/{}."};
constexpr Wording kWon{"Results", "Won", "won"};
constexpr Wording kLost{"Results", "Lost", "lost"};
constexpr Wording kHandsEnding{"Results", "HandsEnding", "s"};
// Filled with books, bid and hand count: five books on a bid of four in hand 2 read "5/4 books"
// and "(Hand 2)".
constexpr Wording kHandShare{"Results", "HandShare", "I just made {}/{} books in #ValkrinGame (Hand {})."};

// The cells of a column by the name they carry in the template, followed by the partnership's team id.
struct Cell {
    // Fill appends the team index to the name, so "bags" is looked up as "bags0" and "bags1".
    const char* name;
    // A pointer to member, so that one loop can read any of Column's int fields.
    int ResultsScreen::Column::*value;
};
// The books and the bid have no entry here because they share one label, which Fill writes apart
// from this loop.
constexpr Cell kCells[] = {
    {"lastHand", &ResultsScreen::Column::lastHand},
    {"bags", &ResultsScreen::Column::bags},
    {"penaltyBooks", &ResultsScreen::Column::penaltyBooks},
    {"bonusBooks", &ResultsScreen::Column::bonusBooks},
    {"points", &ResultsScreen::Column::points},
    {"pentaltyPonts", &ResultsScreen::Column::penaltyPoints},
    {"bonusPoints", &ResultsScreen::Column::bonusPoints},
    {"total", &ResultsScreen::Column::total},
};

}  // namespace

// Showing adds a hand's coins and the coin game adds its payout. It returns to zero once a summary
// has faded out, or through ResetVars.
int ResultsScreen::TotalCoinsEarned = 0;
std::string ResultsScreen::StorePage;

engine::Ref<ResultsScreen> ResultsScreen::ShowUI(bool online) {
    if (const auto open = Instance()) {
        engine::Scene::Destroy(*open);
    }
    // The online flag picks the template and is also handed to the constructor. The two have to
    // agree, since Awake looks up its root group by the same flag.
    auto sheet = engine::Templates::Instantiate<ResultsScreen>(online ? kOnlineTemplate : kTemplate,
                                                               DynamicObjects(), online);
    SetInstance(sheet);
    return sheet;
}

// The group starts invisible, so the labels are not seen before Showing has filled them and faded
// it in.
void ResultsScreen::Awake() {
    canvasGroup = Find<engine::Group>(online ? "ResultsMultiplayer" : "Results");
    canvasGroup.SetOpacity(0);
}

// Copies the scores into the columns first and writes the labels from there, so that the labels,
// the share text and the report show the same numbers. Needs isGameOver to be set already, as it
// decides which bags are shown.
void ResultsScreen::Fill(const PlayHand& scores, const std::vector<Team>& teams) {
    const bool bagsRule = ActiveHouseRules().Bags;
    for (int team = 0; team < PlayHand::kTeams; ++team) {
        const HandScore& hand = scores.HandScores[static_cast<std::size_t>(team)];
        const BookScore& books = scores.BookScores[static_cast<std::size_t>(team)];
        Column& column = columns[static_cast<std::size_t>(team)];
        // A team missing from the list counts as having no bags: with one entry, team 1 gets 0.
        const int totalBags =
            team < static_cast<int>(teams.size()) ? teams[static_cast<std::size_t>(team)].totalBags : 0;
        // With two bags in this hand and seven in the running total, the column shows 2 after a
        // hand and 7 in the summary. Without the bags rule it shows 0 in both.
        column.bags = !bagsRule ? 0 : isGameOver ? totalBags : hand.bags;
        column.lastHand = hand.lastHand;
        column.books = books.books;
        column.bid = hand.bid;
        column.penaltyBooks = books.penaltyBooks;
        column.bonusBooks = books.bonusBooks;
        column.points = hand.score;
        column.penaltyPoints = hand.penaltyPoints;
        column.bonusPoints = hand.bonusPoints;
        column.total = hand.GetTotalScore();
        for (const Cell& cell : kCells) {
            Find<engine::Text>(fmt::format("{}{}", cell.name, team))
                .SetText(std::to_string(column.*cell.value));
        }
        Find<engine::Text>(fmt::format("books{}", team))
            .SetText(fmt::format("{}/{}", column.books, column.bid));
    }
}

engine::Sequence ResultsScreen::Show(PlayHand scores, std::vector<Team> teams, int myTeamID,
                                     int /*scoreTarget*/, bool gameOver, int coinsEarned, int handCount,
                                     int adsWatched) {
    // The sheet runs as its own sequence, so that whoever waits here is let go, not left reading a
    // destroyed screen, when the sheet is closed or replaced.
    const engine::SequenceHandle showing = StartSequence(
        Showing(std::move(scores), std::move(teams), myTeamID, gameOver, coinsEarned, handCount, adsWatched));
    co_await showing;
}

// The order of the steps matters: isGameOver and myTeam come before Fill and LogGameEnd, which
// read them, and isShowing is raised before the wait that ends when it is false. The scores and
// teams come by value because a coroutine keeps its own copy of such parameters across its waits,
// where a reference could dangle.
engine::Sequence ResultsScreen::Showing(PlayHand scores, std::vector<Team> teams, int myTeamID, bool gameOver,
                                        int coinsEarned, int handCount, int adsWatched) {
    isGameOver = gameOver;
    // Every id other than 1 is taken as team 0, so the value can index the columns.
    myTeam = myTeamID == 1 ? 1 : 0;
    Find<engine::Text>("header").SetText(isGameOver ? kSummaryHeader.Text() : kHandHeader.Format(handCount));
    if (online) {
        Find<engine::Group>("timerRow").SetVisible(true);
        // Runs beside this sequence and starts before the fade-in, so its 15 or 20 seconds include
        // that fade.
        StartSequence(CloseCountdown(isGameOver ? kSummaryCloseSeconds : kHandCloseSeconds));
        Find<engine::Group>("earnCoinsButton").SetVisible(false);
    }
    TotalCoinsEarned += coinsEarned;
    ShowCoinsEarned();
    Fill(scores, teams);

    const Column& mine = columns[myTeamID == 1 ? 1 : 0];
    const Column& theirs = columns[myTeamID == 1 ? 0 : 1];
    if (isGameOver) {
        // Equal totals count as won, in line with gameWin in LogGameEnd. Five hands at 310 to 250
        // give "won in 5 hands" and "310/250"; a single hand gets no plural ending.
        shareMessage =
            kGameShare.Format((mine.total < theirs.total ? kLost : kWon).Text(), handCount,
                              handCount < 2 ? std::string() : kHandsEnding.Text(), mine.total, theirs.total);
    } else {
        shareMessage = kHandShare.Format(mine.books, mine.bid, handCount);
    }
    shareMessage += "\n" + StorePage;
    // A close pressed during the fade-in clears this again, and the wait below then ends as soon
    // as the fade is done.
    isShowing = true;
    // Reported before the first wait, so the event is logged even if the sheet is destroyed while
    // it is open.
    if (isGameOver) {
        LogGameEnd(adsWatched, handCount);
    }

    co_await ScreenManager::FadeScreen(canvasGroup, 0, 1);
    auto closed = [this] { return !isShowing; };
    co_await engine::Until(closed);
    co_await ScreenManager::FadeScreen(canvasGroup, 1, 0);
    // The total is cleared after the summary alone; after an ordinary hand it carries on to the
    // next sheet.
    if (isGameOver) {
        TotalCoinsEarned = 0;
    }
    // Has to stay last, since the members belong to the object being destroyed.
    engine::Scene::Destroy(*this);
}

// Measures against a fixed end on the real clock instead of counting its waits, so a late wake-up
// does not lengthen the countdown.
engine::Sequence ResultsScreen::CloseCountdown(double seconds) {
    const double end = engine::Time::Real() + seconds;
    const auto label = Find<engine::Text>("timer");
    while (end > engine::Time::Real()) {
        // Rounds up, so 14.2 seconds left read 15 and the last fraction of a second reads 1, not
        // 0.
        label.SetText(std::to_string(static_cast<int>(std::ceil(end - engine::Time::Real()))));
        co_await engine::RealSeconds{1};
    }
    label.SetText("0");
    isShowing = false;
}

// Scores go out by team index, whichever side the player is on; gameWin alone is seen from the
// player's side. The bags are the running totals, because Fill ran with isGameOver set.
void ResultsScreen::LogGameEnd(int adsWatched, int handsPlayed) const {
    const Column& mine = columns[static_cast<std::size_t>(myTeam)];
    const Column& theirs = columns[static_cast<std::size_t>(1 - myTeam)];
    const LocalDataManager* saved = LocalDataManager::Instance();
    nlohmann::ordered_json parameters;
    parameters["gameID"] = online ? "1" : "0";
    parameters["adsWatched"] = adsWatched;
    parameters["handsPlayed"] = handsPlayed;
    parameters["team1FinalScore"] = columns[0].total;
    parameters["team2FinalScore"] = columns[1].total;
    parameters["penaltyBooksTeam1"] = columns[0].penaltyBooks;
    parameters["penaltyBooksTeam2"] = columns[1].penaltyBooks;
    parameters["bonusBooksTeam1"] = columns[0].bonusBooks;
    parameters["bonusBooksTeam2"] = columns[1].bonusBooks;
    parameters["penaltyPointsTeam1"] = columns[0].penaltyPoints;
    parameters["penaltyPointsTeam2"] = columns[1].penaltyPoints;
    parameters["bonusPointsTeam1"] = columns[0].bonusPoints;
    parameters["bonusPointsTeam2"] = columns[1].bonusPoints;
    parameters["bagsAmountTeam1"] = columns[0].bags;
    parameters["bagsAmountTeam2"] = columns[1].bags;
    // Without local data the balance is reported as 0.
    parameters["coinbalance"] = saved != nullptr ? saved->Coins() : 0;
    parameters["gameWin"] = mine.total >= theirs.total;
    AnalyticsController::LogCustomEvent(online ? "multiplayerGameEnd" : "singleplayerGameEnd", parameters);
}

// A total below one, negative ones included, is shown as "0".
void ResultsScreen::ShowCoinsEarned() const {
    Find<engine::Text>("coinsEarned")
        .SetText(TotalCoinsEarned < 1 ? std::string("0") : std::to_string(TotalCoinsEarned));
}

void ResultsScreen::ShareButtonPressed() {
    engine::Log::Info("Sharing: {}", shareMessage);
    IntentShare::Share(shareMessage);
}

void ResultsScreen::OnFreeCoinsPressed() {
    AnalyticsController::LogEvent(isGameOver ? "GameSummary_EMC_but" : "Results_EMC_but");
    // With no coin game set, the press is logged and nothing else happens.
    if (!ShowCoinGame) {
        return;
    }
    // The coin game may end after this sheet is gone, so the callback holds a Ref it can test
    // instead of a bare this.
    const engine::Ref<ResultsScreen> self(*this);
    ShowCoinGame([self](int paidOut) {
        // The coin game has credited the wallet itself; the game's total counts them even when the sheet
        // has closed meanwhile.
        TotalCoinsEarned += paidOut;
        if (!self) {
            return;
        }
        if (TotalCoinsEarned > 0) {
            self->ShowCoinsEarned();
        }
        // A coin game that paid nothing leaves the button usable for another try.
        if (paidOut > 0) {
            const auto button = self->Find<engine::Button>("earnCoinsButton");
            button.SetInteractable(false);
            button.SetOpacity(kSpentButtonOpacity);
        }
    });
}

// Maps the pressed button's name to its action; a name not listed here is ignored.
void ResultsScreen::OnButtonPressed(const std::string& name) {
    if (name == "Close") {
        CloseButtonPressed();
    } else if (name == "earnCoinsButton") {
        OnFreeCoinsPressed();
    } else if (name == "Share") {
        ShareButtonPressed();
    } else if (name == "Screenshot") {
        if (VkScreenShotManager* screenshots = VkScreenShotManager::Instance()) {
            screenshots->OnTakeScreenshotButtonPressed();
        }
    }
}

}  // namespace spades
