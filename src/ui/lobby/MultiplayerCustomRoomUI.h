#pragma once
// A private room: the host's device takes a fresh six-digit room code and becomes the room's master, and
// friends come in by that code or by an invitation into one of the three slots. Once a friend is ready and
// no slot still waits, the host starts; the computer plays every empty seat.

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Handles.h"
#include "engine/Sequence.h"
#include "ui/FadingScreen.h"
#include "ui/lobby/MultiplayerSlotHandler.h"

namespace spades {

class MultiplayerCustomRoomUI : public FadingScreen<MultiplayerCustomRoomUI, PushesItself::WhenStarted> {
public:
    using Json = nlohmann::ordered_json;
    static constexpr auto kTemplate = "Prefabs/UI/Multiplayer/MultiplayerInvite";
    // Codes are drawn from [kLowestCode, kCodeEnd): always six digits, never 999999.
    static constexpr int kLowestCode = 111111;
    static constexpr int kCodeEnd = 999999;
    static constexpr float kCreateDelaySeconds = 2;

    // A code drawn for a new room.
    static std::string DrawRoomCode();

    MultiplayerCustomRoomUI& SetConfirmCallBack(std::function<void()> callback);
    void SwitchToRandom();

    const std::string& RoomCode() const { return roomCode; }
    MultiplayerSlotHandler* Slots() const { return slotHandler.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnButtonPressed(const std::string& name) override;

private:
    engine::Sequence CreateRoomLater();
    void CreateRoom();
    void OnRoomJoined(const std::string& code, bool joined);
    void OnUserDetails(const Json& data);
    void OnPlayerJoinedOrLeft(const std::string& user, bool joined);
    void OnLoadSceneCommand();
    void OnReadyStatus(bool ready);
    void PublishRoster();
    void ShowStartState();
    void StartPressed();
    void LoadScene();

    engine::Text roomCodeText;
    // Its label says what starting does now; the kit's disabled look shows while it can't be used.
    engine::Button startButton;
    engine::Ref<MultiplayerSlotHandler> slotHandler;
    std::function<void()> confirmCallback;
    std::function<void()> onDestroyCallback;
    std::string roomCode;
    bool isReady = false;
    bool isConnected = true;
    bool starting = false;
    int loadSceneHandler = -1;
};

}  // namespace spades
