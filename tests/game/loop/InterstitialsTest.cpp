// The table's interstitial placements: after a hand, at game over and on leaving.

#include "ads/AdController.h"
#include "data/AppPrefs.h"
#include "data/LocalDataManager.h"
#include "data/LogLines.h"
#include "data/TempFolder.h"
#include "game/loop/GameScreen.h"

namespace spades::testing {
namespace {

using Interstitials = GameScreenTest;

// The expected lists are compared whole, so an extra or repeated request fails the test just as a
// missing one does.
TEST_F(Interstitials, AreAskedForAfterAHandAtGameOverAndOnLeavingWithTheirPlacements) {
    TempFolder folder;
    LogLines log;
    AppPrefs prefs{folder.Path(), log.Sink()};
    LocalDataManager save{prefs, log.Sink()};
    save.FullscreenAds = true;
    auto ads = engine::Scene::Create<AdController>(nullptr);
    std::vector<std::string> placements;
    AdController::OnInterstitialRequested.Add(*ads, [&](const std::string& at) { placements.push_back(at); });
    Begin(11);
    // ShowResults notes the sheet before its wait, so this stops while the first hand's sheet is
    // still up.
    RunUntil([this] { return !journal.results.empty(); });
    EXPECT_EQ(placements, std::vector<std::string>{"default"});
    game->autoWin = true;
    game->loserDifferenceScore = 50;
    RunToGameOver();
    // No frame runs between this answer and the check, so "ExitGame" has to be requested from
    // within the prompt's own callbacks.
    table->AnswerPrompt(false);
    EXPECT_EQ(placements, (std::vector<std::string>{"default", "EoG", "ExitGame"}));
}

}  // namespace
}  // namespace spades::testing
