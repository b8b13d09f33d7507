#pragma once
// The prize table of the daily or the weekly board: one row for each table skin that a final rank
// earns, in the catalogue's order.

#include <string>
#include <vector>

#include "engine/Handles.h"
#include "engine/Ref.h"
#include "ui/leaderboards/WeeklyPrizeTableElement.h"

namespace spades {

class WeeklyPrizeTablesUI {
public:
    // The rows are laid out in `list`; its row template stays hidden there.
    void Attach(const engine::Group& list);
    // Lists the prize tables of the catalogue's event "DailyLeaderboard" or "WeeklyLeaderboard".
    void SetRewards(const std::string& eventName);
    int Count() const { return static_cast<int>(instantiated.size()); }

private:
    void Clear();

    engine::Ref<WeeklyPrizeTableElement> tableRef;
    std::vector<engine::Ref<WeeklyPrizeTableElement>> instantiated;
};

}  // namespace spades
