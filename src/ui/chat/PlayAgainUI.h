#pragma once
// The rematch screen over a finished online game: the player cards of the seats that have asked for
// another game, the win streak's markers, and the wait until every person at the table has asked; then
// the master starts the next game with the same seats and rules. Leaving here leaves the online game.

#include <array>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Handles.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "ui/BaseUI.h"
#include "ui/IAnimatedScreen.h"
#include "ui/Wording.h"
#include "ui/player/ProfileDisplayUI.h"

namespace spades {

class MultiplayerDataController;
struct OnlinePlayerData;

class PlayAgainUI : public BaseUI<PlayAgainUI>, public IAnimatedScreen {
public:
    static constexpr auto kTemplate = "Prefabs/UI/Multiplayer/PlayAgain";
    static constexpr int kSeats = 4;
    // No rematch is offered after three wins in a row, so two markers show any streak there can be.
    static constexpr int kStreakMarkers = 2;
    static constexpr double kStartDelaySeconds = 1;
    // A seat taken over by the computer keeps its person's user id, longer than any computer seat's.
    static constexpr std::size_t kComputerIdLength = 5;

    static constexpr Wording kStarting{"PlayAgain", "Starting", "Starting Game..."};
    static constexpr Wording kWaiting{"PlayAgain", "Waiting", "Waiting..."};
    static constexpr Wording kPlayersLeftTitle{"PlayAgain", "PlayersLeftTitle", "PLAYERS LEFT"};
    static constexpr Wording kPlayersLeftMessage{
        "PlayAgain", "PlayersLeftMessage",
        "Some players have left the game so this game can not be continued."};

    static engine::Ref<PlayAgainUI> ShowUI();

    engine::Sequence ShowScreen() override;
    engine::Sequence HideScreen() override;

    void UpdateReadyStatus();
    void OnClosePressed();
    void LoadScene(const nlohmann::ordered_json& payload);
    void AllReady();
    void SetWinStreaks();

    // Runs once the screen has faded out, before it goes.
    std::function<void()> onDestroyAction;

    const ProfileDisplayUI* Card(int seat) const { return profiles[seat].Get(); }
    bool StreakMarkerShown(int seat, int marker) const { return markers[seat][marker].Visible(); }
    std::string Status() const { return status.Value(); }

protected:
    void Awake() override;
    void Start() override;
    void OnButtonPressed(const std::string& name) override;

private:
    void ShowCards();
    engine::Sequence SendLoadSceneCommand();
    bool Continues(int seat) const;

    engine::Group canvasGroup;
    std::array<engine::Ref<ProfileDisplayUI>, kSeats> profiles;
    engine::Text status;
    // By local seat: the markers under each seat's card.
    std::array<std::array<engine::Group, kStreakMarkers>, kSeats> markers;
    bool hiding = false;
};

}  // namespace spades
