/*
 * Builds the list once, when the screen starts, by cloning a pattern row for each game. Awake has
 * to make that row first, because Start copies it; later changes to the list add no rows here.
 */
#include "ui/news/MoreGamesMenu.h"

#include "economy/BalanceLabel.h"
#include "engine/Log.h"
#include "engine/ScreenRegistry.h"
#include "engine/Templates.h"
#include "ui/ScreenManager.h"

namespace spades {
namespace {

[[maybe_unused]] const bool registered = engine::ScreenRegistry::Add<MoreGamesMenu>();

}  // namespace

void MoreGamesMenu::Awake() {
    FadingScreen::Awake();
    BalanceLabel::Keep(*this);
    gameList = Find<engine::ScrollView>("gameList");
    emptyText = Find<engine::Text>("emptyText");
    // The pattern stays hidden inside the list's content, so its clones land beside it.
    refGame =
        engine::Templates::InstantiateIn<MoreGameElementUI>(MoreGameElementUI::kTemplate, gameList.Content());
    if (refGame) {
        refGame->SetActive(false);
    }
}

void MoreGamesMenu::Start() {
    FadingScreen::Start();
    const MoreGamesManager* manager = MoreGamesManager::Instance();
    // A missing manager, a list not yet there and an empty list all show the empty text.
    const bool listed = manager != nullptr && manager->Games && !manager->Games->empty();
    emptyText.SetVisible(!listed);
    if (!listed || !refGame) {
        return;
    }
    for (const auto& game : *manager->Games) {
        if (auto row = engine::Templates::CloneSibling(*refGame)) {
            // The pattern is inactive, so its clone is switched on before SetData starts the
            // logo's wait.
            row->SetActive(true);
            row->SetData(game);
        }
    }
}

void MoreGamesMenu::OnButtonPressed(const std::string& name) {
    if (name == "Close") {
        CloseButtonPressed();
    }
}

void MoreGamesMenu::CloseButtonPressed() {
    if (const auto manager = ScreenManager::Instance()) {
        manager->RemoveScreen();
    }
    engine::Log::Info("Close Button Pressed");
}

}  // namespace spades
