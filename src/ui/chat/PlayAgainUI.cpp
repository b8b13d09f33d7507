/*
 * Start lays out the cards and subscribes to the transport, whose events lead back to the ready
 * check. Once every seat that counts has asked, the requests are reset and the master, after a
 * short delay, sends the command that brings each device to LoadScene. Starting the next game and
 * leaving both work the same way: they store an action and start HideScreen, which fades out, runs
 * the action and destroys the screen. The hiding flag, set there, turns away later events and
 * presses.
 */
#include "ui/chat/PlayAgainUI.h"

#include <fmt/format.h>

#include "engine/Scene.h"
#include "engine/ScreenRegistry.h"
#include "game/loop/GameSimulation.h"
#include "game/table/GamePlayProfileHandler.h"
#include "multiplayer/MultiplayerDataController.h"
#include "ui/PopupUI.h"
#include "ui/ScreenManager.h"

namespace spades {
namespace {

[[maybe_unused]] const bool registered = engine::ScreenRegistry::Add<PlayAgainUI>();

constexpr auto kProfileSlot = "Profile{}";
// Seat first, then marker, both from zero: Streak2_1 is the second marker of seat 2.
constexpr auto kMarker = "Streak{}_{}";

MultiplayerDataController* Online() {
    return MultiplayerDataController::Instance();
}

const OnlinePlayerData* EntryAt(int seat) {
    const MultiplayerDataController* controller = Online();
    return controller != nullptr ? controller->SeatEntry(seat) : nullptr;
}

// The seat must not be negative, since only the upper bound is tested. A seat past the end of the
// list gives no profile.
std::optional<PlayerInfo> ProfileOfSeat(int seat) {
    const auto& seats = GamePlayProfileHandler::Profiles;
    return seat < static_cast<int>(seats.size()) ? seats[seat] : std::nullopt;
}

// A computer seat from the start neither asks nor counts; a person's seat taken over by the computer
// still does.
bool IsCounted(const OnlinePlayerData& entry) {
    return !entry.isBot || entry.isTimedOut;
}

}  // namespace

engine::Ref<PlayAgainUI> PlayAgainUI::ShowUI() {
    return InstantiatePrefab(kTemplate, true);
}

void PlayAgainUI::Awake() {
    canvasGroup = Find<engine::Group>(Name());
    canvasGroup.SetOpacity(0);
    status = Find<engine::Text>("status");
    for (int seat = 0; seat < kSeats; ++seat) {
        profiles[seat] = ProfileDisplayUI::Make(Find<engine::Group>(fmt::format(kProfileSlot, seat)));
        for (int marker = 0; marker < kStreakMarkers; ++marker) {
            markers[seat][marker] = Find<engine::Group>(fmt::format(kMarker, seat, marker));
        }
    }
}

// The cards are laid out first: the count that follows may start the next game at once, and that
// clears every seat's request.
void PlayAgainUI::Start() {
    StartSequence(ShowScreen());
    ShowCards();
    UpdateReadyStatus();
    if (MultiplayerDataController* controller = Online()) {
        MultiplayerHandler& transport = controller->Transport();
        transport.OnLoadSceneEvent.Add(*this,
                                       [this](const nlohmann::ordered_json& payload) { LoadScene(payload); });
        // The controller heard these first and has set the seats' flags by now.
        transport.OnPlayAgainEvent.Add(*this, [this](const nlohmann::ordered_json&) { UpdateReadyStatus(); });
        transport.OnPlayerJoinedOrLeft.Add(*this, [this](const std::string&, bool) { UpdateReadyStatus(); });
    }
    // Needed besides the call in UpdateReadyStatus, which returns before its own when there is no
    // controller or a player has dropped out. Without a controller only seat 0 can light up, as
    // Continues is false for the rest.
    SetWinStreaks();
}

// This device's seat, the seats that have asked and the computer's seats show their players; a person
// who hasn't asked yet shows as waiting.
void PlayAgainUI::ShowCards() {
    const MultiplayerDataController* controller = Online();
    const std::size_t seats = GamePlayProfileHandler::Profiles.size();
    for (int seat = 0; seat < static_cast<int>(seats) && seat < kSeats; ++seat) {
        const OnlinePlayerData* entry = EntryAt(seat);
        if (!profiles[seat]) {
            continue;
        }
        // Seat 0 is this device, so its card is shown even when there is no online entry for it.
        const bool shown = seat == 0 || (entry != nullptr && (entry->hasAskedForPlayAgain || entry->isBot));
        if (shown) {
            profiles[seat]->SetProfile(ProfileOfSeat(seat));
        } else {
            profiles[seat]->SetWaitingProfile(kWaiting.Text());
        }
        // The host is the first online player. The comparison is by address, so SeatEntry has to
        // point into OnlinePlayers itself; a pointer to a copy would never match. The list is
        // tested first because front() on an empty one is undefined.
        profiles[seat]->MarkAsHost(controller != nullptr && !controller->OnlinePlayers.empty() &&
                                   entry == &controller->OnlinePlayers.front());
    }
}

void PlayAgainUI::UpdateReadyStatus() {
    MultiplayerDataController* controller = Online();
    if (controller == nullptr || hiding) {
        return;
    }
    // Starts true and is cleared by the first counted seat that hasn't asked. Computer seats are
    // skipped, so with two people and two computer seats the two people decide alone.
    bool allAsked = true;
    for (const OnlinePlayerData& entry : controller->OnlinePlayers) {
        if (!IsCounted(entry)) {
            continue;
        }
        const int seat = entry.localIndex;
        if (entry.hasAskedForPlayAgain) {
            if (seat >= 0 && seat < kSeats && profiles[seat]) {
                profiles[seat]->SetProfile(ProfileOfSeat(seat));
            }
        } else {
            allAsked = false;
        }
        // A counted player who has dropped out ends the pass here, before AllReady can run, even
        // if that player had asked earlier.
        if (!entry.isConnected) {
            // The popup's button may be pressed after this screen has gone, so the callback holds
            // a Ref and tests it instead of capturing this.
            const engine::Ref<PlayAgainUI> self(*this);
            PopupUI::ShowUI(PopupType::PopupOneButton)
                ->SetData(kPlayersLeftTitle.Text(), kPlayersLeftMessage.Text(),
                          [self] {
                              if (self) {
                                  self->OnClosePressed();
                              }
                          },
                          {});
            return;
        }
    }
    // Has to come before AllReady, whose reset clears the requests that Continues reads.
    SetWinStreaks();
    if (allAsked) {
        AllReady();
    }
}

void PlayAgainUI::AllReady() {
    status.SetText(kStarting.Text());
    MultiplayerDataController* controller = Online();
    if (controller == nullptr) {
        return;
    }
    // Every device resets its own data, but the master alone sends the command, so the table gets
    // one start and not one from each player.
    controller->ResetData();
    if (controller->Transport().IsMaster()) {
        StartSequence(SendLoadSceneCommand());
    }
}

engine::Sequence PlayAgainUI::SendLoadSceneCommand() {
    co_await engine::Seconds{static_cast<float>(kStartDelaySeconds)};
    // Looked up again after the wait, since the connection may have been closed in the meantime.
    if (MultiplayerDataController* controller = Online()) {
        controller->Transport().SendLoadSceneCommand(nlohmann::ordered_json::object());
    }
}

// Every device starts the next game at the master's command, its own included.
void PlayAgainUI::LoadScene(const nlohmann::ordered_json&) {
    if (hiding) {
        return;
    }
    onDestroyAction = [] {
        if (const auto game = GameSimulation::Instance()) {
            game->PlayAgainButtonPressed();
        }
    };
    StartSequence(HideScreen());
}

void PlayAgainUI::OnClosePressed() {
    if (hiding) {
        return;
    }
    if (MultiplayerDataController* controller = Online()) {
        controller->Disconnect();
    }
    // The seats are cleared at once, while the move out of the game waits in onDestroyAction until
    // the fade is over.
    GamePlayProfileHandler::Reset();
    onDestroyAction = [] {
        if (const auto game = GameSimulation::Instance()) {
            game->ExitButtonPressed();
        }
    };
    StartSequence(HideScreen());
}

bool PlayAgainUI::Continues(int seat) const {
    const OnlinePlayerData* entry = EntryAt(seat);
    if (entry == nullptr) {
        return false;
    }
    // A computer seat stays only if it was taken over from a person, which the length of its id
    // tells: an id of 5 characters is a plain computer seat, one of 6 or more a person's. A
    // person's seat stays once it has asked.
    return entry->isBot ? entry->userId.size() > kComputerIdLength : entry->hasAskedForPlayAgain;
}

// Markers only ever go on: the streak shows under the seats of the team that holds it, for the players who
// stay for another game.
void PlayAgainUI::SetWinStreaks() {
    const int streak = GameSimulation::WinStreak;
    const bool ours = GameSimulation::WinStreakUsORThem;
    // A streak of 1 lights marker 0, a streak of 2 lights both, and a longer one is capped so the
    // index stays inside the array. Zero lights none.
    for (int i = 0; i < streak && i < kStreakMarkers; ++i) {
        if (ours) {
            // Seats 0 and 2 are one team, 1 and 3 the other. This device's seat lights without
            // asking, its partner only if it continues.
            markers[0][i].SetVisible(true);
            if (Continues(2)) {
                markers[2][i].SetVisible(true);
            }
        } else {
            for (const int seat : {1, 3}) {
                if (Continues(seat)) {
                    markers[seat][i].SetVisible(true);
                }
            }
        }
    }
}

engine::Sequence PlayAgainUI::ShowScreen() {
    return ScreenManager::FadeScreen(canvasGroup, 0, 1);
}

engine::Sequence PlayAgainUI::HideScreen() {
    hiding = true;
    const engine::Ref<PlayAgainUI> self(*this);
    co_await ScreenManager::FadeScreen(canvasGroup, 1, 0);
    // The exchange empties the member before the call, so the action runs once at most, even if it
    // leads back to this screen.
    if (const auto action = std::exchange(onDestroyAction, {})) {
        action();
    }
    // The action may already have removed the screen, so the Ref is tested before it is destroyed.
    if (self) {
        engine::Scene::Destroy(*self);
    }
}

void PlayAgainUI::OnButtonPressed(const std::string& name) {
    if (name == "Close") {
        OnClosePressed();
    }
}

}  // namespace spades
