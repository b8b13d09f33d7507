#pragma once
// The win boards for a player who hasn't signed in: the leader of the daily, weekly and monthly board,
// and the ways to register or log in to climb them.

#include <array>
#include <string>

#include "services/LeaderboardPlayerInfo.h"
#include "ui/FadingScreen.h"
#include "ui/leaderboards/LeaderboardPlayerUI.h"

namespace spades {

class LeaderboardNonRegistered : public FadingScreen<LeaderboardNonRegistered> {
public:
    static constexpr auto kTemplate = "Prefabs/UI/Leaderboard/LeaderboardNonRegistered";

    // The leader's row of a board.
    const engine::Ref<LeaderboardPlayerUI>& Leader(LeaderboardType type) const {
        return leaders[static_cast<std::size_t>(type)];
    }

protected:
    void Awake() override;
    void Start() override;
    void OnButtonPressed(const std::string& name) override;

private:
    // dailyleader, weeklyleader, monthlyleader
    std::array<engine::Ref<LeaderboardPlayerUI>, 3> leaders;
};

}  // namespace spades
