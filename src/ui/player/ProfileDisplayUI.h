#pragma once
// The player card: one player as the game shows players everywhere (avatar or social picture, avatar
// frame with its background, nameplate, name, location, platform, and a host marker), or a seat that is
// still empty, with a dark avatar. A screen makes one inside a slot of its template for each card it
// shows; the card's own template decides which of the parts it has.

#include <functional>
#include <optional>
#include <string>

#include "data/PlayerInfo.h"
#include "engine/Handles.h"
#include "engine/Object.h"
#include "engine/Picture.h"
#include "engine/Ref.h"
#include "ui/Wording.h"

namespace spades {

class ProfileDisplayUI : public engine::Object {
public:
    static constexpr auto kTemplate = "Prefabs/UI/PlayerCard";
    // What a card shows for a player without a name, and for the signed-out player's own "Guest".
    static constexpr Wording kGuestName{"PlayerCard", "nameText", "Guest"};

    // Downloads a social picture by its address and calls back with it, or never when the download fails.
    using PictureFetcher =
        std::function<void(const std::string& url, std::function<void(engine::Picture)> picture)>;
    // The callback of a tap on the avatar. A card never calls it: its avatar takes no taps.
    using AvatarClick = std::function<void(ProfileDisplayUI&)>;

    // A card from `cardTemplate` laid out inside `slot` of a screen's template.
    static engine::Ref<ProfileDisplayUI> Make(const engine::Group& slot,
                                              std::string_view cardTemplate = kTemplate);
    // How social pictures arrive; until the social network's service sets it, cards keep the avatar.
    static void SetPictureFetcher(PictureFetcher fetcher);

    // Shows the player; no record leaves the card as it was.
    virtual void SetProfile(const std::optional<PlayerInfo>& profile);
    // Shows an empty seat under `name`: the avatar the card holds, dark, and the first frame and plate.
    virtual void SetWaitingProfile(const std::string& name);
    // Only the pictures; no record does nothing.
    ProfileDisplayUI& SetAvatarInfo(const std::optional<PlayerInfo>& avatarInfo,
                                    AvatarClick onAvatarClick = {});
    // Shows the social picture at `id` once it arrives, if the card still shows the record it belongs to.
    void LoadSpriteFromSocial(const std::string& id);
    void MarkAsHost(bool isHost) const;

    // The record the card shows; none for a waiting card or a fresh one.
    const std::optional<PlayerInfo>& Profile() const { return profile; }
    // The player placed on the card by a private room's slots; the card itself never reads it.
    std::string UserId;

protected:
    void Awake() override;

private:
    void ShowAvatar(bool dark) const;

    static inline PictureFetcher fetchPicture;

    engine::Image avatar;
    engine::Image socialAvatar;
    // Darkens the avatar of a waiting card to a silhouette.
    engine::Group avatarShade;
    engine::Image frameBG;
    engine::Image frame;
    engine::Image nameplate;
    engine::Text nameText;
    engine::Text locationText;
    engine::Text platformText;
    engine::Group host;
    std::optional<PlayerInfo> profile;
};

}  // namespace spades
