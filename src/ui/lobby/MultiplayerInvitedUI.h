#pragma once
// The invited player's waiting room: once the host has confirmed the seat it joins the host's room,
// reports ready, shows the seats as the host publishes them and starts the game on the host's start
// command. It closes when the host goes offline.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Sequence.h"
#include "multiplayer/OnlinePlayerData.h"
#include "ui/FadingScreen.h"
#include "ui/player/ProfileDisplayUI.h"

namespace spades {

class MultiplayerInvitedUI : public FadingScreen<MultiplayerInvitedUI, PushesItself::WhenStarted> {
public:
    using Json = nlohmann::ordered_json;
    static constexpr auto kTemplate = "Prefabs/UI/Multiplayer/MultiplayerInvited";
    static constexpr double kStartSeconds = 1;

    // The host's confirmation, with the host under "I", its rules under "T" and its room under "R"; one
    // that lacks any of them is ignored.
    bool SetData(const Json& data);
    void OnHostClosedGame(const std::string& userId);

    // Run when the game starts: the game screen opens under the room's rules.
    std::function<void()> confirmCallback;
    // What an invitation's waiting room runs as its confirm callback; the program sets it, since the game's
    // start is built on the lobbies.
    static inline std::function<void()> StartGame;
    const std::string& InviterUserId() const { return inviterUserId; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnButtonPressed(const std::string& name) override;

private:
    // A watched user's presence changed: the inviter going offline has closed the room.
    void OnUserStatusUpdate(const std::string& user, int status);
    void OnPlayersUpdated(const std::vector<OnlinePlayerData>& players);
    void OnLoadSceneCommand();
    engine::Sequence StartWhenSeated();
    void LoadScene();

    std::array<engine::Ref<ProfileDisplayUI>, 4> profiles;
    std::function<void()> onDestroyCallback;
    std::string inviterUserId;
    int loadSceneHandler = -1;
    bool started = false;
};

}  // namespace spades
