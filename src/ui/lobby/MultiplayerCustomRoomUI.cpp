/*
 * Runs the host's side of a private room from drawing its code to starting the match. Start
 * subscribes to the transport and the slot handler, and after a delay CreateRoom draws codes until
 * a join finds nobody else inside. Until then roomCode is empty, which keeps joining players, user
 * details and the roster on hold. Readiness from the slot handler and the connection polled in
 * Update together unlock the start button. A start reaches LoadScene either directly or through
 * the relay's load command, and a filled onDestroyCallback then tells OnDestroy to leave the
 * connection alone.
 */
#include "ui/lobby/MultiplayerCustomRoomUI.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/ScreenRegistry.h"
#include "multiplayer/MultiplayerDataController.h"
#include "multiplayer/MultiplayerHandler.h"
#include "ui/ScreenManager.h"
#include "ui/lobby/LobbyTexts.h"
#include "ui/lobby/MultiplayerJoiningUI.h"
#include "ui/lobby/MultiplayerRulesInvitation.h"
#include "ui/lobby/SavedRoomType.h"

namespace spades {
namespace {

[[maybe_unused]] const bool registered = engine::ScreenRegistry::Add<MultiplayerCustomRoomUI>();

// The buttons of a slot carry its number after their name: "Invite0", "Cancel2".
constexpr std::string_view kInvitePrefix = "Invite";
constexpr std::string_view kCancelPrefix = "Cancel";

// Gives -1 for a name that is no slot button. "Invite2" has one character more than the prefix and
// gives '2' - '0' = 2; "Invite" and "Invite10" fail on length, and "InviteX" gives 40, which is
// out of range.
int SlotOfButton(const std::string& name, std::string_view prefix) {
    if (name.size() != prefix.size() + 1 || !name.starts_with(prefix)) {
        return -1;
    }
    const int slot = name.back() - '0';
    return slot >= 0 && slot < MultiplayerSlotHandler::kSlots ? slot : -1;
}

}  // namespace

std::string MultiplayerCustomRoomUI::DrawRoomCode() {
    return std::to_string(engine::Random::Range(kLowestCode, kCodeEnd));
}

void MultiplayerCustomRoomUI::Awake() {
    FadingScreen::Awake();
    roomCodeText = Find<engine::Text>("roomCode");
    startButton = Find<engine::Button>("Start");
    std::array<engine::Ref<ProfileInviteFriendDisplayUI>, MultiplayerSlotHandler::kSlots> slots;
    for (int i = 0; i < MultiplayerSlotHandler::kSlots; ++i) {
        const std::string number = std::to_string(i);
        slots[i] = ProfileInviteFriendDisplayUI::Make(
            Find<engine::Group>("Slot" + number), Find<engine::Button>(std::string(kInvitePrefix) + number),
            Find<engine::Button>(std::string(kCancelPrefix) + number));
    }
    auto host = ProfileDisplayUI::Make(Find<engine::Group>("myProfile"));
    const engine::Ref<MultiplayerCustomRoomUI> self(*this);
    // The slot handler gets a function instead of the code itself, because roomCode is still empty
    // here and is only set in OnRoomJoined. Once the screen is gone the function gives an empty
    // string.
    slotHandler = engine::Scene::Create<MultiplayerSlotHandler>(
        this, host, slots, [self] { return self ? self->roomCode : std::string(); });
    roomCodeText.SetText("");
}

MultiplayerCustomRoomUI& MultiplayerCustomRoomUI::SetConfirmCallBack(std::function<void()> callback) {
    confirmCallback = std::move(callback);
    return *this;
}

void MultiplayerCustomRoomUI::Start() {
    FadingScreen::Start();
    MultiplayerDataController* online = MultiplayerDataController::Instance();
    MultiplayerHandler* transport = MultiplayerHandler::Instance();
    if (online != nullptr) {
        online->ForgetLastRoom();
        online->IsMultiplayer = true;
    }
    if (transport != nullptr) {
        transport->OnUserDetailsEvent.Add(*this, [this](const Json& data) { OnUserDetails(data); });
        transport->OnPlayerJoinedOrLeft.Add(
            *this, [this](const std::string& user, bool joined) { OnPlayerJoinedOrLeft(user, joined); });
        // The handle is kept so that this one subscription can be dropped when the match loads; -1
        // means there is none.
        loadSceneHandler =
            transport->OnLoadSceneEvent.Add(*this, [this](const Json&) { OnLoadSceneCommand(); });
    }
    slotHandler->OnReadyStatusChange.Add(*this, [this](bool ready) { OnReadyStatus(ready); });
    // The start button waits for OnReadyStatus to report ready slots, and the slots wait for a
    // room code, since an invitation without one would lead nowhere.
    startButton.SetInteractable(false);
    startButton.SetLabel(lobby::kStartGame.Text());
    slotHandler->SetInteractable(false);
    StartSequence(CreateRoomLater());
}

engine::Sequence MultiplayerCustomRoomUI::CreateRoomLater() {
    co_await engine::Seconds{kCreateDelaySeconds};
    CreateRoom();
}

// A code somebody already holds is given up at once for another.
void MultiplayerCustomRoomUI::CreateRoom() {
    MultiplayerHandler* transport = MultiplayerHandler::Instance();
    if (transport == nullptr) {
        return;
    }
    const std::string code = DrawRoomCode();
    // The answer to the join may come after the screen has closed, so the callback holds a
    // reference that it can test instead of a bare pointer.
    const engine::Ref<MultiplayerCustomRoomUI> self(*this);
    transport->JoinNewRoomAndLeaveOlder(code, [self, code](bool joined) {
        if (self) {
            self->OnRoomJoined(code, joined);
        }
    });
}

void MultiplayerCustomRoomUI::OnRoomJoined(const std::string& code, bool joined) {
    MultiplayerHandler* transport = MultiplayerHandler::Instance();
    if (transport == nullptr) {
        return;
    }
    // The host itself is in the room by now, so a count of 2 means that somebody else was there
    // under the same code.
    if (!joined || transport->GetPlayersCountInCurrentRoom() >= 2) {
        CreateRoom();
        return;
    }
    // A filled roomCode opens the guards in PublishRoster, OnPlayerJoinedOrLeft and OnUserDetails,
    // so it is set only for a room that is kept.
    roomCode = code;
    roomCodeText.SetText(code);
    // PublishRoster and OnUserDetails both ask IsMaster(), so the host names itself master before
    // the slots can be used.
    transport->MasterUserId = transport->UserId;
    // The connection may have dropped since the join was asked for; Update opens the slots when it
    // returns, as the code is known by then.
    slotHandler->SetInteractable(isConnected);
    MultiplayerDataController::SetRoomProperties(lobby::SavedRoomType());
}

void MultiplayerCustomRoomUI::Update() {
    const MultiplayerHandler* transport = MultiplayerHandler::Instance();
    const bool connected = transport != nullptr && transport->IsConnected;
    // The rest runs only when the connection changes. isConnected starts as true, so a screen
    // opened without a connection sees a change in its first Update and shows the connecting
    // label.
    if (connected == isConnected) {
        return;
    }
    isConnected = connected;
    // Once the start is under way the button keeps its loading label, whatever the connection
    // does.
    if (!starting) {
        startButton.SetLabel(connected ? lobby::kStartGame.Text() : lobby::kConnecting.Text());
    }
    slotHandler->SetInteractable(connected && !roomCode.empty());
    ShowStartState();
}

void MultiplayerCustomRoomUI::ShowStartState() {
    const bool usable = isReady && isConnected && !starting;
    startButton.SetInteractable(usable);
}

// Each report is followed by a roster, so the other devices learn of the change in the slots;
// PublishRoster itself drops it while there is no room.
void MultiplayerCustomRoomUI::OnReadyStatus(bool ready) {
    isReady = ready;
    ShowStartState();
    PublishRoster();
}

void MultiplayerCustomRoomUI::PublishRoster() {
    MultiplayerDataController* online = MultiplayerDataController::Instance();
    const MultiplayerHandler* transport = MultiplayerHandler::Instance();
    if (online != nullptr && transport != nullptr && !roomCode.empty() && transport->IsMaster()) {
        online->SendOnlinePlayerData(slotHandler->Seats());
    }
}

void MultiplayerCustomRoomUI::OnPlayerJoinedOrLeft(const std::string& user, bool joined) {
    MultiplayerHandler* transport = MultiplayerHandler::Instance();
    // After the start has been pressed the seats are settled, so players who come or go no longer
    // change them.
    if (transport == nullptr || roomCode.empty() || starting) {
        return;
    }
    // A join brings only the user's id. The seat is given later, in OnUserDetails, when the answer
    // with the details arrives; a player who leaves is taken out here at once.
    if (joined) {
        transport->AskUserDetails(user);
        return;
    }
    slotHandler->OnFriendDisconnected(user);
    PublishRoster();
}

// A friend who came by the code takes the first slot that waits for one; with none waiting nobody is
// seated, and the friend's own device gives up when no confirmation comes.
void MultiplayerCustomRoomUI::OnUserDetails(const Json& data) {
    MultiplayerHandler* transport = MultiplayerHandler::Instance();
    if (transport == nullptr || !transport->IsMaster() || roomCode.empty() || starting) {
        return;
    }
    if (const auto seated = slotHandler->OnFriendJoined(data)) {
        // The confirmation carries what the slot handler returned for the new seat and goes out
        // before the ready check, which may change the state of the start button.
        transport->SendInviteResponseConfirmation(*seated, lobby::SavedRoomType());
        slotHandler->CheckIfAllReady();
    }
    PublishRoster();
}

void MultiplayerCustomRoomUI::OnButtonPressed(const std::string& name) {
    // Slot 0 is a valid result, so the tests compare with 0 instead of relying on the number being
    // non-zero.
    if (const int slot = SlotOfButton(name, kInvitePrefix); slot >= 0) {
        slotHandler->OnProfileSlotClick(slot);
    } else if (const int cancelled = SlotOfButton(name, kCancelPrefix); cancelled >= 0) {
        slotHandler->OnProfileSlotCancel(cancelled);
    } else if (name == "Start") {
        StartPressed();
    } else if (name == "Rules") {
        MultiplayerRulesInvitation::ShowUI(false);
    } else if (name == "Close") {
        if (MultiplayerHandler* transport = MultiplayerHandler::Instance()) {
            transport->Disconnect();
        }
        if (const auto manager = ScreenManager::Instance()) {
            manager->RemoveScreen();
        }
    } else if (name == "SwitchToRandom") {
        SwitchToRandom();
    }
}

void MultiplayerCustomRoomUI::StartPressed() {
    // These are the same three conditions that ShowStartState uses for the button, tested again
    // here so that a second press can't start the match twice.
    if (starting || !isReady || !isConnected) {
        return;
    }
    startButton.SetLabel(lobby::kLoadingMatch.Text());
    // Set before ShowStartState, which reads it; the other way round the button would stay usable.
    starting = true;
    ShowStartState();
    slotHandler->SetInteractable(false);
    // The final seats are sent before the load command below, not after it.
    PublishRoster();
    MultiplayerHandler* transport = MultiplayerHandler::Instance();
    // True means that no load command will come back, so the scene is loaded right here and the
    // match counts as offline; a missing transport is treated the same way. On false the host
    // waits for OnLoadSceneCommand like the other devices.
    const bool alone = transport == nullptr || transport->DisconnectIfSinglePlayerOrSendSceneLoadCommand();
    if (MultiplayerDataController* online = MultiplayerDataController::Instance()) {
        online->IsMultiplayer = !alone;
    }
    if (alone) {
        LoadScene();
    }
}

// The host's own start command, as the relay returns it: every device of the room has it now.
void MultiplayerCustomRoomUI::OnLoadSceneCommand() {
    engine::Log::Info("Scene load command recieved");
    if (MultiplayerHandler* transport = MultiplayerHandler::Instance();
        transport != nullptr && loadSceneHandler >= 0) {
        // The exchange resets the handle in the same step, so the same block in LoadScene finds -1
        // and doesn't remove it twice. That block is still needed for a start that comes straight
        // from StartPressed.
        transport->OnLoadSceneEvent.Remove(std::exchange(loadSceneHandler, -1));
    }
    if (MultiplayerDataController* online = MultiplayerDataController::Instance()) {
        online->IsMultiplayer = true;
    }
    LoadScene();
}

void MultiplayerCustomRoomUI::LoadScene() {
    if (MultiplayerHandler* transport = MultiplayerHandler::Instance();
        transport != nullptr && loadSceneHandler >= 0) {
        transport->OnLoadSceneEvent.Remove(std::exchange(loadSceneHandler, -1));
    }
    engine::Log::Info("The game in room {} starts", roomCode);
    // OnDestroy only tests whether this is filled. An empty function is therefore stored when
    // there is no confirmCallback, and it is stored before the call below, which may close this
    // screen.
    onDestroyCallback = confirmCallback ? confirmCallback : [] {};
    if (confirmCallback) {
        confirmCallback();
    }
}

void MultiplayerCustomRoomUI::SwitchToRandom() {
    if (MultiplayerDataController* online = MultiplayerDataController::Instance()) {
        online->Disconnect();
    }
    if (MultiplayerHandler* transport = MultiplayerHandler::Instance()) {
        transport->Disconnect();
    }
    engine::Log::Info("Switch to Random");
    // The connections were already closed above. Filling this keeps OnDestroy from disconnecting
    // once more, which would cut off the random lobby opened below.
    onDestroyCallback = [] {};
    // The default room type replaces the private room's settings before JoinRandomRoom looks for a
    // match.
    MultiplayerDataController::SetRoomProperties(MultiplayerDataController::GetDefaultRoomType());
    if (const auto lobby = MultiplayerJoiningUI::ShowUI()) {
        // The lobby takes over confirmCallback, so whoever opened this screen is still told when a
        // match starts.
        lobby->SetConfirmCallBack(confirmCallback).JoinRandomRoom();
    }
    engine::Scene::Destroy(*this);
}

// Closed before the start, the room goes: the seats are forgotten and the relay connection made afresh.
void MultiplayerCustomRoomUI::OnDestroy() {
    MultiplayerHandler* transport = MultiplayerHandler::Instance();
    if (transport != nullptr) {
        transport->OnUserDetailsEvent.RemoveAll(*this);
        transport->OnPlayerJoinedOrLeft.RemoveAll(*this);
        transport->OnLoadSceneEvent.RemoveAll(*this);
    }
    // Tested only after the subscriptions are gone, since those must end in either case: the
    // handlers capture this screen.
    if (onDestroyCallback) {
        return;
    }
    if (MultiplayerDataController* online = MultiplayerDataController::Instance()) {
        online->Disconnect();
    }
    if (transport != nullptr) {
        transport->Disconnect();
    }
}

}  // namespace spades
