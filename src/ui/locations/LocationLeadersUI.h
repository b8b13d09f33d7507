#pragma once
// A location card's leaders panel: this week's standings of the location's board, asked for when the
// card is filled and laid out the first time the panel shows.

#include <optional>
#include <string>
#include <vector>

#include "economy/LocationInfo.h"
#include "engine/Handles.h"
#include "engine/Object.h"
#include "services/LeaderboardPlayerInfo.h"

namespace spades {

class LocationLeadersUI {
public:
    explicit LocationLeadersUI(engine::Object& card);
    LocationLeadersUI() = default;

    // Asks the board for this week's entries; they reach LoadPlayers.
    void SetLocation(const LocationInfo& location);
    // None, or an empty list: the panel says that nobody has won here this week.
    void LoadPlayers(const std::optional<std::vector<LeaderboardPlayerInfo>>& list);
    // The panel has been opened: entries that came while it was hidden show now.
    void Shown();

private:
    engine::Object* card = nullptr;
    engine::Text locationName;
    engine::ScrollView rows;
    engine::Group noDataAvailableObject;
    std::optional<std::vector<LeaderboardPlayerInfo>> players;
    bool shown = false;
    bool hasPlayersLoaded = false;
};

}  // namespace spades
