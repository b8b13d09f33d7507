#pragma once
// The more-games screen: the other games of the house, one row each, as the list stood when the screen
// opened; the rows pick up logos that arrive while it is open.

#include <string>

#include "engine/Handles.h"
#include "engine/Ref.h"
#include "ui/FadingScreen.h"
#include "ui/news/MoreGameElementUI.h"

namespace spades {

class MoreGamesMenu : public FadingScreen<MoreGamesMenu> {
public:
    static constexpr auto kTemplate = "Prefabs/UI/Store/MoreGamesMenu";

    void CloseButtonPressed();

protected:
    void Awake() override;
    void Start() override;
    void OnButtonPressed(const std::string& name) override;

private:
    engine::ScrollView gameList;
    engine::Text emptyText;
    engine::Ref<MoreGameElementUI> refGame;
};

}  // namespace spades
