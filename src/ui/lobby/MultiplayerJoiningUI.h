#pragma once
// Random matchmaking: up to four players meet in a numbered public lobby whose first device is its
// master. The master seats everyone (the computer in the empty seats) and publishes the seats, which every
// device shows on four player cards under a running search clock; the master starts the game, by itself
// once the lobby is full or by its start button, and the lobby moves on to a fresh game room.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Handles.h"
#include "engine/Sequence.h"
#include "multiplayer/OnlinePlayerData.h"
#include "ui/FadingScreen.h"
#include "ui/player/ProfileDisplayUI.h"

namespace spades {

class MultiplayerJoiningUI : public FadingScreen<MultiplayerJoiningUI, PushesItself::WhenStarted> {
public:
    using Json = nlohmann::ordered_json;
    static constexpr auto kTemplate = "Prefabs/UI/Multiplayer/MultiplayerJoining";
    static constexpr int kSeats = 4;
    // The lobby is joined this long after the search starts, and a lobby whose master has sent no seats
    // this long after the join is left for the next.
    static constexpr float kJoinDelaySeconds = 5;
    static constexpr float kStuckHostSeconds = 10;
    static constexpr float kStartDelaySeconds = 0.2f;
    // Every device shows the four seats this long before the game starts.
    static constexpr float kShowSeatsSeconds = 3;
    static constexpr int kFirstLobby = 1;
    // The master waits this long at most for the lobby's people to reach the game room.
    static constexpr float kGameRoomWaitSeconds = 10;

    // The clock's text after `elapsed` seconds: whole seconds rounded up, as minutes and two-digit seconds.
    static std::string ClockText(double elapsed);

    MultiplayerJoiningUI& SetConfirmCallBack(std::function<void()> callback);
    void JoinRandomRoom();
    void StartGame();
    void SwitchToInvite();
    void OnClosePressed();

    bool IsSearchFinished() const { return isSearchFinished; }
    bool IsGameRoomJoined() const { return isGameRoomJoined; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnPause(bool paused) override;
    void OnButtonPressed(const std::string& name) override;

private:
    engine::Sequence DelayedJoin();
    engine::Sequence SearchClock();
    engine::Sequence StuckHostCheck(std::string lobby, int counter);
    engine::Sequence Finish();
    engine::Sequence WaitForGameRoomRoster();
    engine::Sequence StartOffline();

    void OnRandomRoomJoined(const std::string& room, int counter);
    void OnPlayerJoinedOrLeft(const std::string& user, bool joined);
    void OnUserDetails();
    void OnLoadSceneCommand(const Json& data);
    void OnPlayersUpdated(const std::vector<OnlinePlayerData>& players);
    void ListenToRoster();
    void StopListeningToRoster();
    void PublishRoster();
    bool WorksAsMaster() const;
    // The people, not computer players, in the seats as they stand.
    static int HumansSeated();
    void LoadScene();

    engine::Text statusText;
    std::array<engine::Ref<ProfileDisplayUI>, kSeats> profiles;
    engine::Text waitingForHost;
    engine::Button startButton;
    std::function<void()> confirmCallback;
    std::function<void()> onDestroyCallback;
    bool isSearchFinished = false;
    bool isGameRoomJoined = false;
    bool isVisible = false;
    bool isPlayerDataReceived = false;
    bool finishing = false;
    double startMatchmakingTime = 0;
    // The people the master had seated when the search ended; none counted on the other devices.
    int humansAtStart = 0;
    int loadSceneHandler = -1;
};

}  // namespace spades
