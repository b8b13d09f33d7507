/*
 * Fills one row from a shared game record, starts a wait for its logo and keeps the link for the
 * download button. The texts show at once, since the logo may come much later.
 */
#include "ui/news/MoreGameElementUI.h"

#include "ui/options/WebPages.h"

namespace spades {

void MoreGameElementUI::Awake() {
    title = Find<engine::Text>("title");
    description = Find<engine::Text>("description");
    slogan = Find<engine::Text>("slogan", engine::Presence::Optional);
    image = Find<engine::Image>("image");
}

// The row shows the title and the slogan under it; the long description isn't shown.
void MoreGameElementUI::SetData(std::shared_ptr<const MoreGamesManager::GameInfo> game) {
    title.SetText(game->title);
    description.SetText(game->slogan);
    slogan.SetText("");
    link = game->link;
    Find<engine::Group>("MoreGameElement").Rename(game->title);
    StartSequence(ShowLogoWhenItArrives(std::move(game)));
}

// The shared pointer keeps the record alive during the wait, even if the list lets go of it. A
// logo already there passes the wait, and one that never comes leaves the image as it was.
engine::Sequence MoreGameElementUI::ShowLogoWhenItArrives(
    std::shared_ptr<const MoreGamesManager::GameInfo> game) {
    auto arrived = [game] { return game->sprite.has_value(); };
    co_await engine::Until(arrived);
    image.SetPicture(*game->sprite);
}

void MoreGameElementUI::OnDownload() {
    WebPages::Open(link);
}

void MoreGameElementUI::OnButtonPressed(std::string_view name) {
    if (name == "Download") {
        OnDownload();
    }
}

}  // namespace spades
