#pragma once
// Who sits where at the table: a player card at each of the four seats, filled in an online game from the
// roster, with the seat profiles kept for the rematch and the next game, the made-up profiles of computer
// seats, the online game's start event, and the add-friend button of each other seat.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/PlayerInfo.h"
#include "engine/Handles.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "multiplayer/OnlinePlayerData.h"
#include "multiplayer/PeerProfile.h"
#include "ui/Wording.h"
#include "ui/player/ProfileDisplayUI.h"

namespace spades {

class GamePlayProfileHandler : public engine::Object {
public:
    // An online table's, with the friend buttons; a table of this device alone takes the cards only.
    static constexpr auto kTemplate = "Prefabs/Game/SeatProfiles";
    static constexpr auto kSinglePlayerTemplate = "Prefabs/Game/SeatCards";
    static constexpr auto kCardTemplate = "Prefabs/Game/SeatCard";
    static constexpr auto kFriendsKey = "Friends";
    static constexpr auto kGameStartEvent = "multiplayerGameStart";
    static constexpr int kSeats = 4;
    static constexpr float kFriendNoteSeconds = 3;

    // The template for the game about to start.
    static const char* TemplateForTheGame();

    // The handler of the running game screen; none without one.
    static engine::Ref<GamePlayProfileHandler> Instance() { return instance; }

    // The seat profiles by local seat; a seat without a roster entry holds none. They outlive the game
    // screen: the rematch screen and the next game read them.
    static inline std::vector<std::optional<PlayerInfo>> Profiles;
    // Written by the main menu when the player enters the online lobby, for the game's start event.
    static inline bool AdWatchedBeforeMultiplayer = false;

    // Told of every seat a roster binds, so that the seat itself shows its player's name and picture,
    // which the card behind it rings with the player's frame and nameplate.
    std::function<void(int seat, const PlayerInfo& profile)> OnSeatBound;

    // Seat 0 shows the saved player, and the roster is bound whenever the online game has one.
    void LoadMultiplayerProfiles();
    // Binds a roster, numbered for this device, to the seats.
    void SetProfiles(const std::vector<OnlinePlayerData>& roster);
    // A computer seat's profile: "Player" with one of the first avatars, a platform and "USA".
    static PlayerInfo CreateGuestProfile() { return PeerProfile::GuestProfile(); }
    static PlayerInfo CreateBotProfile() { return CreateGuestProfile(); }
    // The saved player and three computer seats' profiles.
    static const std::vector<std::optional<PlayerInfo>>& GenerateGuestProfiles();
    static void GenerateBotProfiles() { GenerateGuestProfiles(); }
    static void Reset() { Profiles.clear(); }
    // The add-friend button of seat index + 1.
    void OnAddFriendPressed(int index);

    // The friends list kept on this device: relay user ids.
    static std::vector<std::string> ReadFriends();
    const ProfileDisplayUI* Card(int seat) const { return cards[seat].Get(); }
    // The user id that the roster bound to the seat; empty before.
    const std::string& SeatUserId(int seat) const { return seatUserIds[seat]; }

protected:
    void Awake() override;
    void Start() override;
    void OnButtonPressed(std::string_view name) override;

private:
    static inline engine::Ref<GamePlayProfileHandler> instance;

    void LogGameStart(const std::vector<OnlinePlayerData>& roster);
    engine::Sequence HideFriendNote(int index);

    std::array<engine::Ref<ProfileDisplayUI>, kSeats> cards;
    std::array<engine::Button, kSeats - 1> addFriendButtons;
    std::array<engine::Group, kSeats - 1> addedFriendMessages;
    std::array<std::string, kSeats> seatUserIds;
    bool hasLoggedEvent = false;
};

}  // namespace spades
