/*
 * Makes a row for each of the three boards in Awake, then requests all the boards in Start. Each
 * answer puts its first entry into the row of its own board, so the answers may come in any order.
 * The rows must exist before the requests go out, since the callbacks reach them through Leader.
 */
#include "ui/leaderboards/LeaderboardNonRegistered.h"

#include "engine/ScreenRegistry.h"
#include "services/AnalyticsController.h"
#include "services/LeaderboardManager.h"
#include "ui/account/LoginScreen.h"
#include "ui/account/RegisterScreen.h"
#include "ui/options/SettingsClose.h"

namespace spades {
namespace {

[[maybe_unused]] const bool registered = engine::ScreenRegistry::Add<LeaderboardNonRegistered>();

constexpr LeaderboardType kBoards[] = {LeaderboardType::Daily, LeaderboardType::Weekly,
                                       LeaderboardType::Monthly};
// Indexed by the value of LeaderboardType, as the leaders array is, so the names must keep the
// enum's order: the board with value 1 takes weeklyleader.
constexpr const char* kLeaderSlots[] = {"dailyleader", "weeklyleader", "monthlyleader"};

}  // namespace

void LeaderboardNonRegistered::Awake() {
    FadingScreen::Awake();
    for (const LeaderboardType type : kBoards) {
        const auto index = static_cast<std::size_t>(type);
        leaders[index] = LeaderboardPlayerUI::Make(Find<engine::Group>(kLeaderSlots[index]));
    }
}

void LeaderboardNonRegistered::Start() {
    FadingScreen::Start();
    LeaderboardManager* boards = LeaderboardManager::Instance();
    if (boards == nullptr) {
        return;
    }
    for (const LeaderboardType type : kBoards) {
        // A board with no entries leaves its row as the template has it.
        boards->LoadLeaderboardPlayers(type, 0,
                                       [self = engine::Ref<LeaderboardNonRegistered>(*this),
                                        type](const CloudLeaderboard::Players& list) {
                                           // The screen may be gone by the time the answer comes,
                                           // and the list may be absent or empty; front() is valid
                                           // only once both have been ruled out.
                                           if (self && list && !list->empty() && self->Leader(type)) {
                                               self->Leader(type)->SetData(list->front());
                                           }
                                       });
    }
}

void LeaderboardNonRegistered::OnButtonPressed(const std::string& name) {
    if (name == "Close") {
        CloseTopScreen();
    } else if (name == "Register") {
        AnalyticsController::LogEvent("Leaders_Register_but");
        RegisterScreen::ShowUI();
    } else if (name == "Login") {
        AnalyticsController::LogEvent("Leaders_Login_but");
        LoginScreen::ShowUI();
    }
}

}  // namespace spades
