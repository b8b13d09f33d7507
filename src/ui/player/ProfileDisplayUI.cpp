/*
 * Fills a player card from a record: packaged pictures and texts go on at once, and a social
 * picture replaces the avatar only when the shared fetcher delivers it. The stored record ties the
 * two together, since a late picture is accepted only if its id still matches that record. Showing
 * an empty seat drops the record, and with it the claim of a picture still on its way.
 */
#include "ui/player/ProfileDisplayUI.h"

#include "engine/ScreenRegistry.h"
#include "engine/Templates.h"
#include "ui/player/PlayerPictures.h"

namespace spades {
namespace {

[[maybe_unused]] const bool registered = engine::ScreenRegistry::Add<ProfileDisplayUI>();

}  // namespace

engine::Ref<ProfileDisplayUI> ProfileDisplayUI::Make(const engine::Group& slot,
                                                     std::string_view cardTemplate) {
    return engine::Templates::InstantiateIn<ProfileDisplayUI>(cardTemplate, slot);
}

// One fetcher serves all cards. A card filled before it is set gets no social picture until
// SetProfile or LoadSpriteFromSocial runs on it again.
void ProfileDisplayUI::SetPictureFetcher(PictureFetcher fetcher) {
    fetchPicture = std::move(fetcher);
}

void ProfileDisplayUI::Awake() {
    using engine::Presence;
    avatar = Find<engine::Image>("avatar");
    socialAvatar = Find<engine::Image>("socialAvatar");
    avatarShade = Find<engine::Group>("avatarShade", Presence::Optional);
    frameBG = Find<engine::Image>("frameBG", Presence::Optional);
    frame = Find<engine::Image>("frame", Presence::Optional);
    nameplate = Find<engine::Image>("nameplate", Presence::Optional);
    nameText = Find<engine::Text>("nameText", Presence::Optional);
    locationText = Find<engine::Text>("locationText", Presence::Optional);
    platformText = Find<engine::Text>("platformText", Presence::Optional);
    host = Find<engine::Group>("host", Presence::Optional);
}

void ProfileDisplayUI::SetProfile(const std::optional<PlayerInfo>& shown) {
    if (!shown) {
        return;
    }
    // Stored before the fetch below, as the arriving picture is checked against it, even if the
    // fetcher calls back at once.
    profile = shown;
    // Back to the packaged avatar first, so the previous player's social picture doesn't stay up
    // while the new one loads, or when there is none.
    socialAvatar.SetVisible(false);
    avatar.SetVisible(true);
    SetAvatarInfo(shown);
    if (!shown->socialAvatar.empty()) {
        LoadSpriteFromSocial(shown->socialAvatar);
    }
    const bool unnamed = shown->displayName.empty() || shown->displayName == kGuestName.own;
    nameText.SetText(unnamed ? kGuestName.Text() : shown->displayName);
    locationText.SetText(shown->location);
    platformText.SetText(shown->platform);
}

ProfileDisplayUI& ProfileDisplayUI::SetAvatarInfo(const std::optional<PlayerInfo>& avatarInfo, AvatarClick) {
    if (!avatarInfo) {
        return *this;
    }
    avatar.SetPicture(PlayerPictures::GetAvatar(avatarInfo->avatarIndex));
    // Lifts the shade that SetWaitingProfile put on.
    ShowAvatar(false);
    frameBG.SetPicture(PlayerPictures::GetFrameBG(avatarInfo->vipFrame));
    frame.SetPicture(PlayerPictures::GetFrame(avatarInfo->vipFrame));
    nameplate.SetPicture(PlayerPictures::GetNameplate(avatarInfo->vipNameplate));
    return *this;
}

void ProfileDisplayUI::SetWaitingProfile(const std::string& name) {
    profile.reset();
    nameText.SetText(name);
    ShowAvatar(true);
    socialAvatar.SetVisible(false);
    avatar.SetVisible(true);
    frameBG.SetPicture(PlayerPictures::GetFrameBG(0));
    frame.SetPicture(PlayerPictures::GetFrame(0));
    nameplate.SetPicture(PlayerPictures::GetNameplate(0));
    locationText.SetText("");
    platformText.SetText("");
}

void ProfileDisplayUI::LoadSpriteFromSocial(const std::string& id) {
    if (!fetchPicture) {
        return;
    }
    // The card may be gone, or show someone else, by the time the picture arrives.
    fetchPicture(id, [card = engine::Ref<ProfileDisplayUI>(*this), id](engine::Picture picture) {
        // The id is the lambda's own copy, because the record it came from may be replaced
        // meanwhile. If A was asked for and the card has since moved on to B, A's picture is
        // dropped here.
        if (!card || !card->profile || card->profile->socialAvatar.empty() ||
            card->profile->socialAvatar != id) {
            return;
        }
        card->socialAvatar.SetPicture(picture);
        card->avatar.SetVisible(false);
        card->socialAvatar.SetVisible(true);
    });
}

void ProfileDisplayUI::MarkAsHost(bool isHost) const {
    host.SetVisible(isHost);
}

void ProfileDisplayUI::ShowAvatar(bool dark) const {
    avatarShade.SetVisible(dark);
}

}  // namespace spades
