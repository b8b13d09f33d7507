#pragma once
// One prize of a board's prize table: the table skin's picture, title and description.

#include "economy/TableManager.h"
#include "engine/Handles.h"
#include "engine/Object.h"

namespace spades {

class WeeklyPrizeTableElement : public engine::Object {
public:
    static constexpr auto kTemplate = "Prefabs/UI/Leaderboard/WeeklyPrizeTable";
    static constexpr auto kPictureFolder = "Images/Tables/";

    void SetData(const TableManager::StoreTable& table);

protected:
    void Awake() override;

private:
    engine::Image image;
    engine::Text title;
    engine::Text description;
};

}  // namespace spades
