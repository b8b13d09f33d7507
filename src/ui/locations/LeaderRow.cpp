/*
 * Fills a standings row by looking up its children by name on each call, so the names here must
 * match those in the row's template.
 */
#include "ui/locations/LeaderRow.h"

#include "data/StringFormatMethods.h"
#include "engine/Handles.h"
#include "engine/ScreenRegistry.h"

namespace spades {
namespace {

[[maybe_unused]] const bool registered = engine::ScreenRegistry::Add<LeaderRow>();

}  // namespace

void LeaderRow::SetData(const LeaderboardPlayerInfo& player, bool isTop) const {
    Find<engine::Text>("rank").SetText(std::to_string(player.Rank));
    Find<engine::Text>("playerName").SetText(player.DisplayName);
    Find<engine::Text>("wins").SetText(StringFormatMethods::CommaFormatted(player.Wins));
    Find<engine::Group>("crown").SetVisible(isTop);
}

}  // namespace spades
