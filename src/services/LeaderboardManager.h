#pragma once
// The door through which the leaderboard screens read the daily, weekly and monthly boards and the
// player's own standing, with the picture tables that turn avatar, frame and nameplate indexes into
// pictures.

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Ref.h"
#include "services/CloudLeaderboard.h"

namespace spades {

class LeaderboardManager : public engine::Object {
public:
    // Each a list of picture resource paths, by item index.
    struct Pictures {
        std::vector<std::string> avatars;
        std::vector<std::string> frames;
        std::vector<std::string> framesBG;
        std::vector<std::string> nameplates;
    };

    explicit LeaderboardManager(Pictures pictures);

    static LeaderboardManager* Instance() { return instance.Get(); }

    // The whole stored board of the period, or none; `count` is not read.
    void LoadLeaderboardPlayers(LeaderboardType selection, int count,
                                CloudLeaderboard::PlayersCallback callback);
    // At once: the player's entry with the board's own win count and the rank on the cached board, 0 when
    // none.
    void GetUserRank(LeaderboardType selection, std::function<void(const LeaderboardPlayerInfo&)> callback);

    // Entry 0 for an index out of range.
    const std::string& GetAvatar(int index) const { return Pick(pictures.avatars, index); }
    const std::string& GetFrame(int index) const { return Pick(pictures.frames, index); }
    const std::string& GetNameplate(int index) const { return Pick(pictures.nameplates, index); }
    int AvatarCount() const { return static_cast<int>(pictures.avatars.size()); }
    // The frame's background; the index is checked against the frames.
    const std::string& GetFrameBG(int index) const;

    static std::chrono::system_clock::time_point FromUnixTime(std::int64_t millis);
    // The current UTC time plus one calendar month, in milliseconds since 1970.
    static double GetNextMonthTimeStamp();

protected:
    void Awake() override;

private:
    static const std::string& Pick(const std::vector<std::string>& list, int index);

    static inline engine::Ref<LeaderboardManager> instance;
    Pictures pictures;
};

}  // namespace spades
