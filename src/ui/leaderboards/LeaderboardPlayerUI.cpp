/*
 * Draws one board entry into the widgets of a row. SetData stores the entry, writes its texts and
 * pictures, and then chooses between the social picture, which arrives later through a callback,
 * and the numbered avatar. The stored entry is what lets the callback tell whether its picture
 * still belongs to the row, so a row can be filled again while a fetch is under way.
 */
#include "ui/leaderboards/LeaderboardPlayerUI.h"

#include <string>

#include "data/LocalDataManager.h"
#include "engine/ScreenRegistry.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "services/LeaderboardManager.h"
#include "services/SocialManager.h"

namespace spades {
namespace {

[[maybe_unused]] const bool registered = engine::ScreenRegistry::Add<LeaderboardPlayerUI>();

bool IsLocalPlayer(const LeaderboardPlayerInfo& entry) {
    const LocalDataManager* save = LocalDataManager::Instance();
    // An empty id matches nobody; otherwise a player without an id would be marked on entries that
    // lack one too.
    return save != nullptr && !entry.UserId.empty() && entry.UserId == save->SavedPlayer.userId;
}

}  // namespace

engine::Ref<LeaderboardPlayerUI> LeaderboardPlayerUI::Make(const engine::Group& slot,
                                                           std::string_view rowTemplate) {
    return engine::Templates::InstantiateIn<LeaderboardPlayerUI>(rowTemplate, slot);
}

void LeaderboardPlayerUI::Awake() {
    using engine::Presence;
    rank = Find<engine::Text>("rank");
    displayName = Find<engine::Text>("displayName");
    // Parts marked Optional may be missing from a row template, while the others are expected in
    // every template passed to Make.
    imageDisplayName = Find<engine::Text>("imageDisplayName", Presence::Optional);
    wins = Find<engine::Text>("wins");
    location = Find<engine::Text>("location", Presence::Optional);
    platform = Find<engine::Text>("platform", Presence::Optional);
    socialImage = Find<engine::Image>("socialImage");
    avatarImage = Find<engine::Image>("avatarImage");
    frameBGImage = Find<engine::Image>("frameBGImage", Presence::Optional);
    frameImage = Find<engine::Image>("frameImage", Presence::Optional);
    nameplateImage = Find<engine::Image>("nameplateImage", Presence::Optional);
    highlightImage = Find<engine::Group>("highlightImage", Presence::Optional);
}

void LeaderboardPlayerUI::SetData(const LeaderboardPlayerInfo& entry) {
    // Stored before any fetch starts, because the picture callback compares its address with this
    // entry.
    player = entry;
    rank.SetText(std::to_string(entry.Rank) + ".");
    displayName.SetText(entry.DisplayName);
    imageDisplayName.SetText(entry.DisplayName);
    wins.SetText(std::to_string(entry.Wins));
    location.SetText(entry.Location);
    platform.SetText(entry.Platform);
    // Puts a row that last showed a social picture back to its avatar until a new picture arrives.
    avatarImage.SetVisible(true);
    socialImage.SetVisible(false);
    const LeaderboardManager* pictures = LeaderboardManager::Instance();
    if (pictures != nullptr) {
        frameBGImage.SetPicture(pictures->GetFrameBG(entry.Frame));
        frameImage.SetPicture(pictures->GetFrame(entry.Frame));
        nameplateImage.SetPicture(pictures->GetNameplate(entry.Nameplate));
    }
    if (SocialPictureLasts(entry)) {
        LoadSocialPicture(entry.SocialAvatar);
    } else if (pictures != nullptr && entry.AvatarIndex >= 0 && entry.AvatarIndex < pictures->AvatarCount()) {
        // An index outside the table leaves the picture the row had.
        avatarImage.SetPicture(pictures->GetAvatar(entry.AvatarIndex));
    }
    highlightImage.SetVisible(IsLocalPlayer(entry));
}

bool LeaderboardPlayerUI::SocialPictureLasts(const LeaderboardPlayerInfo& entry) {
    // The expiry is in Unix time, and zero or less means there is no period. A period that ends
    // exactly now is already over.
    return !entry.SocialAvatar.empty() && entry.ExpiryDate > 0 &&
           LeaderboardManager::FromUnixTime(entry.ExpiryDate) > engine::Calendar::UtcNow();
}

void LeaderboardPlayerUI::LoadSocialPicture(const std::string& url) {
    SocialManager* social = SocialManager::Instance();
    if (social == nullptr) {
        return;
    }
    // The row may be gone, or show another entry, by the time the picture arrives.
    social->FetchSocialPicture(url, [row = engine::Ref<LeaderboardPlayerUI>(*this),
                                     url](const engine::Picture& picture) {
        // Tests in turn that the row exists, that it has an entry, that the entry still has the
        // address fetched, and that the period did not run out during the fetch.
        if (!row || !row->player || row->player->SocialAvatar != url || !SocialPictureLasts(*row->player)) {
            return;
        }
        // The picture is set before the two images swap, so the avatar stays in view until there
        // is something to replace it.
        row->socialImage.SetPicture(picture);
        row->socialImage.SetVisible(true);
        row->avatarImage.SetVisible(false);
    });
}

}  // namespace spades
