#pragma once
// One row of a win board: the player's place, pictures, name, location, platform and wins, marked when
// it is the local player's. The boards list and the leaders of each board are made of these rows.

#include <optional>

#include "engine/Handles.h"
#include "engine/Object.h"
#include "services/LeaderboardPlayerInfo.h"

namespace spades {

class LeaderboardPlayerUI : public engine::Object {
public:
    static constexpr auto kTemplate = "Prefabs/UI/Leaderboard/LeaderboardPlayer";

    // A row from `rowTemplate` laid out inside `slot` of a screen's template.
    static engine::Ref<LeaderboardPlayerUI> Make(const engine::Group& slot,
                                                 std::string_view rowTemplate = kTemplate);

    void SetData(const LeaderboardPlayerInfo& entry);
    // The entry shown; none while the row keeps its template's look.
    const std::optional<LeaderboardPlayerInfo>& Player() const { return player; }

protected:
    void Awake() override;

private:
    // A social picture is shown only while its paid period lasts.
    static bool SocialPictureLasts(const LeaderboardPlayerInfo& entry);
    void LoadSocialPicture(const std::string& url);

    engine::Text rank;
    engine::Text displayName;
    engine::Text imageDisplayName;
    engine::Text wins;
    engine::Text location;
    engine::Text platform;
    engine::Image socialImage;
    engine::Image avatarImage;
    engine::Image frameBGImage;
    engine::Image frameImage;
    engine::Image nameplateImage;
    engine::Group highlightImage;
    std::optional<LeaderboardPlayerInfo> player;
};

}  // namespace spades
