/*
 * Runs the guest's side of an invited game as a chain of events. SetData checks the confirmation
 * and asks the transport for the room, Start subscribes to presence, the start command and the
 * roster, and the start command launches a sequence that ends in LoadScene. Two members decide how
 * the screen may end: `started` stops the host's going offline from closing it, and a set
 * `onDestroyCallback` tells OnDestroy to keep the room.
 */
#include "ui/lobby/MultiplayerInvitedUI.h"

#include "data/LocalDataManager.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ScreenRegistry.h"
#include "multiplayer/MultiplayerDataController.h"
#include "multiplayer/MultiplayerHandler.h"
#include "ui/PopupUI.h"
#include "ui/ScreenManager.h"
#include "ui/lobby/LoadingInvite.h"
#include "ui/lobby/LobbyTexts.h"
#include "ui/lobby/MultiplayerRulesInvitation.h"

namespace spades {
namespace {

[[maybe_unused]] const bool registered = engine::ScreenRegistry::Add<MultiplayerInvitedUI>();

constexpr int kSeats = 4;

}  // namespace

void MultiplayerInvitedUI::Awake() {
    FadingScreen::Awake();
    // The groups are named Player0 to Player3, so a seat number is both the name's suffix and the
    // index that a roster entry's `localIndex` picks.
    for (int seat = 0; seat < kSeats; ++seat) {
        profiles[seat] = ProfileDisplayUI::Make(Find<engine::Group>("Player" + std::to_string(seat)));
    }
}

bool MultiplayerInvitedUI::SetData(const Json& data) {
    MultiplayerHandler* transport = MultiplayerHandler::Instance();
    // A missing key, a value that is no string and data that is no object all read as an empty
    // string, so the single test below covers every malformed confirmation.
    const auto text = [&data](const char* key) {
        return data.is_object() && data.contains(key) && data[key].is_string() ? data[key].get<std::string>()
                                                                               : std::string();
    };
    const std::string host = text(MultiplayerHandler::K_Sender);
    const std::string rules = text("T");
    const std::string room = text("R");
    // SetRoomProperties stands last in the chain: the host's rules are applied only when the
    // sender and the room are there, and its own failure rejects the confirmation before this
    // screen has changed.
    if (transport == nullptr || host.empty() || room.empty() ||
        !MultiplayerDataController::SetRoomProperties(rules)) {
        return false;
    }
    inviterUserId = host;
    if (MultiplayerDataController* online = MultiplayerDataController::Instance()) {
        // This must precede the join: four seats left from an earlier room would satisfy the count
        // StartWhenSeated waits for.
        online->ForgetLastRoom();
    }
    // As a friend the host is watched for presence, which is what brings its going offline to
    // OnUserStatusUpdate.
    transport->AddFriends({host});
    if (const LocalDataManager* save = LocalDataManager::Instance(); save != nullptr && profiles[0]) {
        profiles[0]->SetProfile(save->SavedPlayer);
    }
    transport->JoinNewRoomAndLeaveOlder(room, {});
    transport->SendReadyStatus(host, true);
    return true;
}

void MultiplayerInvitedUI::Start() {
    FadingScreen::Start();
    LoadingInvite::Remove();
    MultiplayerHandler* transport = MultiplayerHandler::Instance();
    if (transport == nullptr) {
        return;
    }
    transport->OnUserStatusEvent.Add(
        *this, [this](const std::string& user, int status) { OnUserStatusUpdate(user, status); });
    // The id is kept so that the first start command can remove this one handler; -1 means there
    // is none to remove.
    loadSceneHandler = transport->OnLoadSceneEvent.Add(*this, [this](const Json&) { OnLoadSceneCommand(); });
    if (MultiplayerDataController* online = MultiplayerDataController::Instance()) {
        // The data controller can hold this callback longer than the screen lives, and OnDestroy
        // doesn't clear it, so it goes through a reference that tests false once the screen is
        // gone.
        const engine::Ref<MultiplayerInvitedUI> self(*this);
        online->SetProfiles([self](const std::vector<OnlinePlayerData>& players) {
            if (self) {
                self->OnPlayersUpdated(players);
            }
        });
    }
}

void MultiplayerInvitedUI::OnUserStatusUpdate(const std::string& user, int status) {
    if (status == MultiplayerHandler::kStatusOffline) {
        OnHostClosedGame(user);
    }
}

void MultiplayerInvitedUI::OnPlayersUpdated(const std::vector<OnlinePlayerData>& players) {
    for (std::size_t i = 0; i < players.size(); ++i) {
        const OnlinePlayerData& entry = players[i];
        // The card is chosen by `localIndex`, not by the place in the list; an entry outside 0 to
        // 3, or one whose card wasn't made, is skipped and the rest are still shown.
        if (entry.localIndex < 0 || entry.localIndex >= kSeats || !profiles[entry.localIndex]) {
            continue;
        }
        ProfileDisplayUI& card = *profiles[entry.localIndex];
        if (lobby::IsComputerSeat(entry.userId)) {
            card.SetWaitingProfile("");
        } else {
            card.SetProfile(entry.profile);
        }
        // The host is the roster's first entry, whichever card it lands on.
        card.MarkAsHost(i == 0);
    }
}

void MultiplayerInvitedUI::OnHostClosedGame(const std::string& userId) {
    // Other watched users may go offline too, and after the start command the host's absence no
    // longer closes anything.
    if (userId.empty() || userId != inviterUserId || started) {
        return;
    }
    // With the id cleared, a repeated offline report fails the test above and opens no second
    // popup.
    inviterUserId.clear();
    auto closeAll = [] {
        if (const auto manager = ScreenManager::Instance()) {
            manager->RemoveAllScreen();
        }
    };
    PopupUI::ShowUI(PopupType::PopupOneButton)
        ->SetData(lobby::kGameClosedTitle.Text(), lobby::kGameClosedMessage.Text(), closeAll, {});
}

void MultiplayerInvitedUI::OnLoadSceneCommand() {
    engine::Log::Info("Scene load command recieved");
    MultiplayerHandler* transport = MultiplayerHandler::Instance();
    if (transport != nullptr && loadSceneHandler >= 0) {
        transport->OnLoadSceneEvent.Remove(std::exchange(loadSceneHandler, -1));
    }
    if (MultiplayerDataController* online = MultiplayerDataController::Instance()) {
        online->IsMultiplayer = true;
    }
    // Set before the sequence begins, so that the host's going offline during the waits can't
    // close a game that is already starting.
    started = true;
    StartSequence(StartWhenSeated());
}

// The start may come before the host's last roster: the cards wait for all four seats.
engine::Sequence MultiplayerInvitedUI::StartWhenSeated() {
    auto seated = [] {
        const MultiplayerDataController* online = MultiplayerDataController::Instance();
        // Without a controller there is no roster to wait for, so the wait ends at once; otherwise
        // three entries keep it waiting and the fourth releases it.
        return online == nullptr || online->OnlinePlayers.size() == kSeats;
    };
    co_await engine::Until(seated);
    if (MultiplayerDataController* online = MultiplayerDataController::Instance()) {
        for (const OnlinePlayerData& entry : online->OnlinePlayers) {
            if (entry.localIndex >= 0 && entry.localIndex < kSeats && profiles[entry.localIndex]) {
                // Unlike OnPlayersUpdated, this gives computer seats their profiles too, as nobody
                // else will take them now.
                profiles[entry.localIndex]->SetProfile(entry.profile);
            }
        }
    }
    co_await engine::Seconds{static_cast<float>(kStartSeconds)};
    LoadScene();
}

void MultiplayerInvitedUI::LoadScene() {
    engine::Log::Info("The game in the host's room starts");
    // Set even without a confirm callback, and before that callback runs: should it close this
    // screen, OnDestroy must already find the mark and stay in the room.
    onDestroyCallback = confirmCallback ? confirmCallback : [] {};
    if (confirmCallback) {
        confirmCallback();
    }
}

void MultiplayerInvitedUI::OnButtonPressed(const std::string& name) {
    if (name == "Close") {
        if (const auto manager = ScreenManager::Instance()) {
            manager->RemoveScreen();
        }
    } else if (name == "Rules") {
        MultiplayerRulesInvitation::ShowUI(false);
    }
}

// Closed before the start, the seat is given up: the host sees this device leave and frees the slot.
void MultiplayerInvitedUI::OnDestroy() {
    FadingScreen::OnDestroy();
    MultiplayerHandler* transport = MultiplayerHandler::Instance();
    if (transport == nullptr) {
        return;
    }
    transport->OnUserStatusEvent.RemoveAll(*this);
    transport->OnLoadSceneEvent.RemoveAll(*this);
    // The callback is only tested here, not run: empty means the game never started.
    if (!onDestroyCallback) {
        transport->RemoveFriends({inviterUserId});
        transport->LeaveCurrentRoom();
    }
}

}  // namespace spades
