/*
 * Drives a matchmaking search from the first join to the game screen. JoinRandomRoom starts the
 * clock and a delayed join; transport events then bring members and profiles, from which the
 * master publishes the roster. Finish ends the search: a lone player goes on to StartOffline,
 * while a lobby with others gets a load command that takes every device through OnLoadSceneCommand
 * into the game room and WaitForGameRoomRoster. Both ways end in LoadScene. `isSearchFinished` and
 * `isGameRoomJoined` mark the three phases of lobby, move and game room, and most handlers act
 * according to them.
 */
#include "ui/lobby/MultiplayerJoiningUI.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "data/LocalDataManager.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ScreenRegistry.h"
#include "engine/Time.h"
#include "game/table/GamePlayProfileHandler.h"
#include "multiplayer/MultiplayerDataController.h"
#include "multiplayer/MultiplayerHandler.h"
#include "ui/ScreenManager.h"
#include "ui/lobby/LobbyTexts.h"
#include "ui/lobby/MultiplayerCustomRoomUI.h"

namespace spades {
namespace {

[[maybe_unused]] const bool registered = engine::ScreenRegistry::Add<MultiplayerJoiningUI>();

constexpr int kSecondsPerMinute = 60;

}  // namespace

// Rounds up before splitting, so the carry into minutes comes out right: 59.1 becomes 60 and reads
// 1:00, 75.2 becomes 76 and reads 1:16, and 0 reads 0:00.
std::string MultiplayerJoiningUI::ClockText(double elapsed) {
    const auto seconds = static_cast<long>(std::ceil(elapsed));
    return fmt::format("{}:{:02}", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

void MultiplayerJoiningUI::Awake() {
    FadingScreen::Awake();
    statusText = Find<engine::Text>("statusText");
    waitingForHost = Find<engine::Text>("waitingForHost");
    startButton = Find<engine::Button>("Start");
    for (int seat = 0; seat < kSeats; ++seat) {
        profiles[seat] = ProfileDisplayUI::Make(Find<engine::Group>("Player" + std::to_string(seat)));
    }
    // Hidden until OnPlayersUpdated finds this device to be the master of at least two people.
    startButton.SetVisible(false);
    waitingForHost.SetText(lobby::kSearchingForOthers.Text());
    MultiplayerHandler* transport = MultiplayerHandler::Instance();
    if (transport == nullptr) {
        return;
    }
    // Subscribed here rather than in Start, so that no event is missed between the two; OnDestroy
    // removes all four by owner.
    transport->OnRandomRoomJoined.Add(
        *this, [this](const std::string& room, int counter) { OnRandomRoomJoined(room, counter); });
    transport->OnPlayerJoinedOrLeft.Add(
        *this, [this](const std::string& user, bool joined) { OnPlayerJoinedOrLeft(user, joined); });
    transport->OnUserDetailsEvent.Add(*this, [this](const Json&) { OnUserDetails(); });
    loadSceneHandler =
        transport->OnLoadSceneEvent.Add(*this, [this](const Json& data) { OnLoadSceneCommand(data); });
    ListenToRoster();
}

void MultiplayerJoiningUI::Start() {
    FadingScreen::Start();
    if (const LocalDataManager* save = LocalDataManager::Instance(); save != nullptr && profiles[0]) {
        profiles[0]->SetProfile(save->SavedPlayer);
    }
    for (int seat = 1; seat < kSeats; ++seat) {
        // A roster may have filled a card since Awake, so only cards still without a profile get
        // the searching text.
        if (profiles[seat] && !profiles[seat]->Profile()) {
            profiles[seat]->SetWaitingProfile(lobby::kSearching.Text());
        }
    }
    // Real time measures the whole search for LoadScene, whereas the visible clock and the game
    // room deadline run on scaled time.
    startMatchmakingTime = engine::Time::Real();
}

MultiplayerJoiningUI& MultiplayerJoiningUI::SetConfirmCallBack(std::function<void()> callback) {
    confirmCallback = std::move(callback);
    return *this;
}

// A lobby starts afresh: nothing of an earlier room's master or seats carries over.
void MultiplayerJoiningUI::JoinRandomRoom() {
    if (MultiplayerDataController* online = MultiplayerDataController::Instance()) {
        online->ForgetLastRoom();
    }
    // The clock runs from the request, so it already shows about five seconds when the lobby is
    // joined.
    StartSequence(SearchClock());
    StartSequence(DelayedJoin());
}

engine::Sequence MultiplayerJoiningUI::DelayedJoin() {
    co_await engine::Seconds{kJoinDelaySeconds};
    // From here on OnPause closes the screen; a pause during the delay, with no lobby asked for
    // yet, leaves it open.
    isVisible = true;
    if (MultiplayerHandler* transport = MultiplayerHandler::Instance()) {
        transport->JoinRandomOrCreate(MultiplayerDataController::GetDefaultRoomType(), kFirstLobby);
    }
}

engine::Sequence MultiplayerJoiningUI::SearchClock() {
    const double start = engine::Time::Scaled();
    // The flag is read once a second, so the clock stops within a second of the search's end and
    // its last text stays.
    while (!isSearchFinished) {
        statusText.SetText(ClockText(engine::Time::Scaled() - start));
        co_await engine::Seconds{1};
    }
}

void MultiplayerJoiningUI::OnRandomRoomJoined(const std::string& room, int counter) {
    // Each joined lobby gets its own check, with its name and number as they were at the join.
    StartSequence(StuckHostCheck(room, counter));
}

// A lobby whose master never sends the seats is left for the next one; once any seats have come, never.
engine::Sequence MultiplayerJoiningUI::StuckHostCheck(std::string lobby, int counter) {
    co_await engine::Seconds{kStuckHostSeconds};
    MultiplayerHandler* transport = MultiplayerHandler::Instance();
    // After the wait the device may have moved to another room or become master itself, and then
    // this check is out of date. `isPlayerDataReceived` is never reset, so a single roster ends
    // the hopping for good.
    if (transport == nullptr || transport->RoomName != lobby || transport->IsMaster() ||
        isPlayerDataReceived) {
        co_return;
    }
    engine::Log::Info("Host is stuck for this room. Joining to new room: {}", counter + 1);
    transport->UnSubscribeFromRoom(lobby);
    // The number only climbs: a stuck lobby 1 leads to 2, then to 3.
    transport->JoinRandomOrCreate(MultiplayerDataController::GetDefaultRoomType(), counter + 1);
}

bool MultiplayerJoiningUI::WorksAsMaster() const {
    const MultiplayerHandler* transport = MultiplayerHandler::Instance();
    // An empty user id means the device isn't known to the transport yet, so it must not act as
    // master whatever IsMaster says.
    return transport != nullptr && !transport->UserId.empty() && transport->IsMaster();
}

void MultiplayerJoiningUI::OnPlayerJoinedOrLeft(const std::string& user, bool joined) {
    // Between the end of the search and the arrival in the game room the seats are frozen: joins
    // and departures are ignored.
    if (!WorksAsMaster() || (isSearchFinished && !isGameRoomJoined)) {
        return;
    }
    if (joined) {
        // A newcomer isn't seated yet; the answer with its profile arrives through OnUserDetails,
        // which publishes the new roster.
        MultiplayerHandler::Instance()->AskUserDetails(user);
    } else if (!isGameRoomJoined) {
        // In the lobby a departure frees the seat at once. In the game room it changes nothing, so
        // the seats stay as dealt.
        PublishRoster();
    }
}

void MultiplayerJoiningUI::OnUserDetails() {
    if (!WorksAsMaster()) {
        return;
    }
    // Published before the test below, because HumansSeated counts the roster and must see the
    // newcomer in it.
    PublishRoster();
    // A full lobby starts by itself once every one of the four is seated: a newcomer whose profile hasn't
    // come yet would otherwise be left out for a computer player.
    if (!isSearchFinished && MultiplayerHandler::Instance()->EndSearchIfAllConnected() &&
        HumansSeated() == kSeats) {
        StartGame();
    }
}

int MultiplayerJoiningUI::HumansSeated() {
    const MultiplayerDataController* online = MultiplayerDataController::Instance();
    if (online == nullptr) {
        return 0;
    }
    return static_cast<int>(std::ranges::count_if(online->OnlinePlayers, [](const OnlinePlayerData& entry) {
        // Zero without a controller, so a missing roster can never pass for a full lobby.
        return !lobby::IsComputerSeat(entry.userId);
    }));
}

void MultiplayerJoiningUI::PublishRoster() {
    MultiplayerDataController* online = MultiplayerDataController::Instance();
    if (online == nullptr) {
        return;
    }
    online->SendOnlinePlayerData("");
    // The master shows its roster directly and doesn't rely on the roster callback, which
    // StopListeningToRoster has cleared by the time the game room is seated.
    OnPlayersUpdated(online->OnlinePlayers);
}

void MultiplayerJoiningUI::ListenToRoster() {
    if (MultiplayerDataController* online = MultiplayerDataController::Instance()) {
        // The callback belongs to the data controller, so it must not assume that the screen still
        // exists.
        const engine::Ref<MultiplayerJoiningUI> self(*this);
        online->SetProfiles([self](const std::vector<OnlinePlayerData>& players) {
            if (self) {
                self->OnPlayersUpdated(players);
            }
        });
    }
}

void MultiplayerJoiningUI::StopListeningToRoster() {
    if (MultiplayerDataController* online = MultiplayerDataController::Instance()) {
        // Assigned directly, which drops the callback whoever set it; from now on later rosters
        // reach the cards only through PublishRoster or the copy made at the end of the wait.
        online->OnlinePlayersUpdateCallback = {};
    }
}

void MultiplayerJoiningUI::OnPlayersUpdated(const std::vector<OnlinePlayerData>& players) {
    // Set by any roster, even an empty one or the master's own, and read by StuckHostCheck as
    // proof that the lobby works.
    isPlayerDataReceived = true;
    int shown = 0;
    for (std::size_t i = 0; i < players.size(); ++i) {
        const OnlinePlayerData& entry = players[i];
        if (entry.localIndex < 0 || entry.localIndex >= kSeats || !profiles[entry.localIndex]) {
            continue;
        }
        ProfileDisplayUI& card = *profiles[entry.localIndex];
        // In the lobby a computer seat is still open to people, so it shows as searching; in the
        // game room it is a real opponent with a profile.
        if (!lobby::IsComputerSeat(entry.userId) || isGameRoomJoined) {
            card.SetProfile(entry.profile);
            // During the search this counts only people, as computer seats take the other branch.
            ++shown;
        } else {
            card.SetWaitingProfile(lobby::kSearching.Text());
        }
        card.MarkAsHost(i == 0);
    }
    // Finish or OnLoadSceneCommand has already set the button and the starting text, which a late
    // roster must not undo.
    if (isSearchFinished) {
        return;
    }
    // Two people and two computer seats give 2: the master gets the button and the others wait for
    // the host. With 1 everyone still sees the searching text.
    const bool canStart = shown > 1 && WorksAsMaster();
    startButton.SetVisible(canStart);
    waitingForHost.SetVisible(!canStart);
    if (!canStart) {
        waitingForHost.SetText(shown > 1 ? lobby::kWaitingForHost.Text() : lobby::kSearchingForOthers.Text());
    }
}

void MultiplayerJoiningUI::StartGame() {
    // The button and a full lobby can both ask for the start; the flag is never cleared, so Finish
    // runs once.
    if (!finishing) {
        finishing = true;
        StartSequence(Finish());
    }
}

engine::Sequence MultiplayerJoiningUI::Finish() {
    startButton.SetVisible(false);
    waitingForHost.SetVisible(true);
    waitingForHost.SetText(lobby::kStartingGame.Text());
    // Set before the delay, so that joins and departures during it no longer change the seats
    // about to be counted.
    isSearchFinished = true;
    StopListeningToRoster();
    co_await engine::Seconds{kStartDelaySeconds};
    // Must be counted before the load command goes out, since the wait in the game room compares
    // against this number.
    humansAtStart = HumansSeated();
    MultiplayerHandler* transport = MultiplayerHandler::Instance();
    const bool alone = transport == nullptr || transport->DisconnectIfSinglePlayerOrSendSceneLoadCommand();
    if (MultiplayerDataController* online = MultiplayerDataController::Instance()) {
        online->IsMultiplayer = !alone;
    }
    // With others in the lobby the start comes back as the load command, to this device too.
    if (alone) {
        co_await StartOffline();
    }
}

// Alone at the start, the player plays the computer on this device, and the cards show the table's guests.
engine::Sequence MultiplayerJoiningUI::StartOffline() {
    const auto& guests = GamePlayProfileHandler::GenerateGuestProfiles();
    // Bounded by both sizes, as the guest list and the cards are separate arrays; a card that
    // wasn't made is passed over.
    for (std::size_t seat = 0; seat < guests.size() && seat < profiles.size(); ++seat) {
        if (profiles[seat]) {
            profiles[seat]->SetProfile(guests[seat]);
        }
    }
    co_await engine::Seconds{kShowSeatsSeconds};
    LoadScene();
}

void MultiplayerJoiningUI::OnLoadSceneCommand(const Json& data) {
    engine::Log::Info("Scene load command recieved");
    MultiplayerHandler* transport = MultiplayerHandler::Instance();
    MultiplayerDataController* online = MultiplayerDataController::Instance();
    if (transport == nullptr || online == nullptr) {
        return;
    }
    online->IsMultiplayer = true;
    if (loadSceneHandler >= 0) {
        // Only the first load command counts: a second would start another wait and run LoadScene
        // twice.
        transport->OnLoadSceneEvent.Remove(std::exchange(loadSceneHandler, -1));
    }
    // True on the devices that didn't start the game: they never ran Finish, so its closing steps
    // are made up for here.
    if (!isSearchFinished) {
        isSearchFinished = true;
        startButton.SetVisible(false);
        waitingForHost.SetVisible(true);
        waitingForHost.SetText(lobby::kStartingGame.Text());
        StopListeningToRoster();
    }
    const std::string room =
        data.is_object() && data.contains("R") && data["R"].is_string() ? data["R"].get<std::string>() : "";
    // A command without a room name, or naming the current room, causes no move.
    if (!room.empty() && transport->RoomName != room) {
        const engine::Ref<MultiplayerJoiningUI> self(*this);
        transport->JoinNewRoomAndLeaveOlder(room, [self](bool) {
            if (!self) {
                return;
            }
            self->isGameRoomJoined = true;
            const MultiplayerHandler* relay = MultiplayerHandler::Instance();
            // Members who got here first have already joined, so the master publishes at once for
            // them instead of waiting for the next event.
            if (relay != nullptr && relay->GetPlayersCountInCurrentRoom() > 1 && self->WorksAsMaster()) {
                self->PublishRoster();
            }
        });
    }
    online->IsMultiplayer = true;
    StartSequence(WaitForGameRoomRoster());
}

// The master seats the game room anew as its members arrive: it starts once all the people of the lobby
// are in, and every other device once the seats hold its own player, so that none starts on seats that
// leave it out. A member who never arrives is not waited for beyond the game room's wait.
engine::Sequence MultiplayerJoiningUI::WaitForGameRoomRoster() {
    const double deadline = engine::Time::Scaled() + kGameRoomWaitSeconds;
    auto seated = [this, deadline] {
        const MultiplayerDataController* online = MultiplayerDataController::Instance();
        const MultiplayerHandler* transport = MultiplayerHandler::Instance();
        // Tested before the roles, so even the deadline starts nothing until the roster holds four
        // entries, computer seats included.
        if (online == nullptr || transport == nullptr || online->OnlinePlayers.size() != kSeats) {
            return false;
        }
        if (WorksAsMaster()) {
            // If three people were seated at the start, the master waits until three are seated
            // here; should only two arrive, it starts with them after ten seconds.
            // `isGameRoomJoined` keeps the old lobby's seats from counting.
            return (isGameRoomJoined && HumansSeated() >= humansAtStart) ||
                   engine::Time::Scaled() >= deadline;
        }
        return std::ranges::any_of(online->OnlinePlayers, [transport](const OnlinePlayerData& entry) {
            return entry.userId == transport->UserId;
        });
    };
    co_await engine::Until(seated);
    // The roster callback was cleared when the search ended, so on devices other than the master
    // these cards would still show the lobby's seats.
    if (const MultiplayerDataController* online = MultiplayerDataController::Instance()) {
        for (const OnlinePlayerData& entry : online->OnlinePlayers) {
            if (entry.localIndex >= 0 && entry.localIndex < kSeats && profiles[entry.localIndex]) {
                profiles[entry.localIndex]->SetProfile(entry.profile);
            }
        }
    }
    co_await engine::Seconds{kShowSeatsSeconds};
    LoadScene();
}

// The game takes the connection and the seats over from here: the screen leaves them alone when it goes.
void MultiplayerJoiningUI::LoadScene() {
    // Covers everything since Start, including the join delay and the final waits, with fractions
    // of a second cut off.
    MultiplayerDataController::MatchMakingTimeTaken =
        static_cast<int>(engine::Time::Real() - startMatchmakingTime);
    if (MultiplayerHandler* transport = MultiplayerHandler::Instance();
        transport != nullptr && loadSceneHandler >= 0) {
        // Still registered after an offline start, where no load command came to remove it.
        transport->OnLoadSceneEvent.Remove(std::exchange(loadSceneHandler, -1));
    }
    engine::Log::Info("The matched game starts after {} seconds of search",
                      MultiplayerDataController::MatchMakingTimeTaken);
    // Must be set before the confirm callback runs: if that closes the screen, an empty value
    // would make OnDestroy cut the new game's connection.
    onDestroyCallback = confirmCallback ? confirmCallback : [] {};
    if (confirmCallback) {
        confirmCallback();
    }
}

void MultiplayerJoiningUI::SwitchToInvite() {
    if (MultiplayerDataController* online = MultiplayerDataController::Instance()) {
        online->Disconnect();
    }
    if (MultiplayerHandler* transport = MultiplayerHandler::Instance()) {
        transport->Disconnect();
    }
    engine::Log::Info("Switch to Invite");
    // The old connection is already closed; the mark keeps this screen's OnDestroy from
    // disconnecting again once the invitation room is open.
    onDestroyCallback = [] {};
    if (const auto room = MultiplayerCustomRoomUI::ShowUI()) {
        // Handed on so that a game started from the invitation room opens the same way as one
        // found here.
        room->SetConfirmCallBack(confirmCallback);
    }
    engine::Scene::Destroy(*this);
}

void MultiplayerJoiningUI::OnClosePressed() {
    if (const auto manager = ScreenManager::Instance()) {
        manager->RemoveScreen();
    }
}

void MultiplayerJoiningUI::OnButtonPressed(const std::string& name) {
    if (name == "Start") {
        StartGame();
    } else if (name == "Close") {
        OnClosePressed();
    } else if (name == "SwitchToInvite") {
        SwitchToInvite();
    }
}

void MultiplayerJoiningUI::OnPause(bool paused) {
    if (!paused || !isVisible) {
        return;
    }
    if (MultiplayerHandler* transport = MultiplayerHandler::Instance()) {
        transport->DisconnectImmediately();
    }
    // Emptied so that OnDestroy takes the path that gives up the seats, even if LoadScene had set
    // it.
    onDestroyCallback = {};
    OnClosePressed();
}

// Left by any way but the start, the search gives up its lobby and the seats.
void MultiplayerJoiningUI::OnDestroy() {
    MultiplayerHandler* transport = MultiplayerHandler::Instance();
    if (transport != nullptr) {
        // Done before the early return: the handlers hold a plain `this` and must go however the
        // screen ends.
        transport->OnRandomRoomJoined.RemoveAll(*this);
        transport->OnPlayerJoinedOrLeft.RemoveAll(*this);
        transport->OnUserDetailsEvent.RemoveAll(*this);
        transport->OnLoadSceneEvent.RemoveAll(*this);
    }
    if (onDestroyCallback) {
        return;
    }
    MultiplayerDataController* online = MultiplayerDataController::Instance();
    if (online != nullptr) {
        online->Disconnect();
    }
    if (transport != nullptr && (online == nullptr || !online->IsMultiplayer)) {
        transport->Disconnect();
    }
}

}  // namespace spades
