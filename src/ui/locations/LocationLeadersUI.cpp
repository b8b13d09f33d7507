/*
 * Asks for a location's weekly standings and lays them out as rows once two things have happened,
 * in either order: the answer has come and the panel has been opened. LoadPlayers stores each
 * answer but builds rows only while `shown` is set, and the first call of Shown runs it again on
 * the stored answer.
 */
#include "ui/locations/LocationLeadersUI.h"

#include "engine/Log.h"
#include "engine/Templates.h"
#include "services/CloudLeaderboardHandler.h"
#include "ui/leaderboards/LeaderboardPlayerUI.h"
#include "ui/locations/LocationElementUI.h"

namespace spades {

LocationLeadersUI::LocationLeadersUI(engine::Object& card)
    : card(&card),
      locationName(card.Find<engine::Text>("leadersLocationName")),
      rows(card.Find<engine::ScrollView>("leadersList")),
      noDataAvailableObject(card.Find<engine::Group>("noDataAvailableObject")) {}

void LocationLeadersUI::SetLocation(const LocationInfo& location) {
    locationName.SetText(location.name);
    CloudLeaderboardHandler* boards = CloudLeaderboardHandler::Instance();
    if (boards == nullptr || card == nullptr) {
        return;
    }
    // The answer may come after the card has gone.
    const engine::Ref<engine::Object> owner(*card);
    // The callback captures the card and not `this`, because the panel is reached through its
    // card; if the cast gives null, the answer is dropped.
    boards->FetchCurrentWeekLocationLeaderboard(location.id, [owner](const auto& entries) {
        if (auto* shownCard = dynamic_cast<LocationElementUI*>(owner.Get())) {
            shownCard->Leaders().LoadPlayers(entries);
        }
    });
}

void LocationLeadersUI::LoadPlayers(const std::optional<std::vector<LeaderboardPlayerInfo>>& answer) {
    // Stored before the early return, so that an answer to a hidden panel is still there for
    // Shown.
    players = answer;
    if (hasPlayersLoaded || !shown) {
        return;
    }
    // hasPlayersLoaded stays false here, so a later answer with entries can still replace the
    // notice with rows.
    if (!answer || answer->empty()) {
        noDataAvailableObject.SetVisible(true);
        return;
    }
    const std::vector<LeaderboardPlayerInfo>& list = *answer;
    engine::Log::Info("Players: {}", list.size());
    noDataAvailableObject.SetVisible(false);
    // Rows are only ever appended, so without this flag a second answer would list the players
    // twice.
    hasPlayersLoaded = true;
    for (const LeaderboardPlayerInfo& entry : list) {
        if (auto row = LeaderboardPlayerUI::Make(rows.Content())) {
            row->SetData(entry);
        }
    }
}

void LocationLeadersUI::Shown() {
    const bool first = !shown;
    shown = true;
    if (first) {
        LoadPlayers(players);
    }
}

}  // namespace spades
