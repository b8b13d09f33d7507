#pragma once
// One row of the more-games list: the game's logo once it has arrived, its title and slogan, and a
// button that opens the game's store page.

#include <memory>
#include <string>

#include "ads/MoreGamesManager.h"
#include "engine/Handles.h"
#include "engine/Object.h"
#include "engine/Sequence.h"

namespace spades {

class MoreGameElementUI : public engine::Object {
public:
    static constexpr auto kTemplate = "Prefabs/UI/Store/MoreGameElement";

    void SetData(std::shared_ptr<const MoreGamesManager::GameInfo> game);
    void OnDownload();

protected:
    void Awake() override;
    void OnButtonPressed(std::string_view name) override;

private:
    engine::Sequence ShowLogoWhenItArrives(std::shared_ptr<const MoreGamesManager::GameInfo> game);

    engine::Text title;
    engine::Text description;
    engine::Text slogan;
    engine::Image image;
    std::string link;
};

}  // namespace spades
