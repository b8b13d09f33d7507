/*
 * Shows one table skin from the store catalogue as a prize row, its widgets found in Awake before
 * SetData fills them.
 */
#include "ui/leaderboards/WeeklyPrizeTableElement.h"

#include <string>

#include "engine/ScreenRegistry.h"

namespace spades {
namespace {

[[maybe_unused]] const bool registered = engine::ScreenRegistry::Add<WeeklyPrizeTableElement>();

}  // namespace

void WeeklyPrizeTableElement::Awake() {
    image = Find<engine::Image>("image");
    title = Find<engine::Text>("title");
    description = Find<engine::Text>("description");
}

void WeeklyPrizeTableElement::SetData(const TableManager::StoreTable& table) {
    // The folder ends in a slash, so the id follows directly: "oak" gives "Images/Tables/oak".
    image.SetPicture(std::string(kPictureFolder) + table.id);
    title.SetText(table.title);
    description.SetText(table.description);
}

}  // namespace spades
