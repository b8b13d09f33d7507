/*
 * Seats the players of a game: it makes a card for each seat, fills seat 0 from the save and binds
 * an online roster to all four. The roster comes back through a callback into SetProfiles, which
 * fills the cards, the static Profiles and seatUserIds together. The start event and the friend
 * buttons then read seatUserIds, so it has to be filled before either. Friends are kept in the
 * save's preferences as one JSON array of strings.
 */
#include "game/table/GamePlayProfileHandler.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "data/LocalDataManager.h"
#include "engine/Log.h"
#include "game/rules/HouseRules.h"
#include "multiplayer/MultiplayerDataController.h"
#include "services/AnalyticsController.h"

namespace spades {
namespace {

// The number filled in is the seat's: 0 to 3 for a card, but 1 to 3 for the friend controls, since
// seat 0 has none.
constexpr auto kAddFriend = "AddFriend{}";
constexpr auto kFriendAdded = "FriendAdded{}";
constexpr auto kSeatCard = "SeatCard{}";

std::optional<PlayerInfo> SavedPlayer() {
    if (LocalDataManager::Instance() == nullptr) {
        return std::nullopt;
    }
    return LocalDataManager::GetSavedPlayer();
}

// Null both without a controller and with one that isn't in a multiplayer game, so callers need a
// single test.
MultiplayerDataController* OnlineGame() {
    MultiplayerDataController* controller = MultiplayerDataController::Instance();
    return controller != nullptr && controller->IsMultiplayer ? controller : nullptr;
}

// The user id at each local seat, as the roster has it; empty where it has none.
std::array<std::string, GamePlayProfileHandler::kSeats> UserIdsBySeat(
    const std::vector<OnlinePlayerData>& roster) {
    std::array<std::string, GamePlayProfileHandler::kSeats> ids;
    for (const OnlinePlayerData& entry : roster) {
        // localIndex becomes an array index, so an entry outside 0 to 3 is passed over. If two
        // entries name one seat, the later one stands.
        if (entry.localIndex >= 0 && entry.localIndex < GamePlayProfileHandler::kSeats) {
            ids[entry.localIndex] = entry.userId;
        }
    }
    return ids;
}

}  // namespace

const char* GamePlayProfileHandler::TemplateForTheGame() {
    return OnlineGame() != nullptr ? kTemplate : kSinglePlayerTemplate;
}

void GamePlayProfileHandler::Awake() {
    instance = engine::Ref<GamePlayProfileHandler>(*this);
    for (int seat = 0; seat < kSeats; ++seat) {
        cards[seat] =
            ProfileDisplayUI::Make(Find<engine::Group>(fmt::format(kSeatCard, seat)), kCardTemplate);
    }
    // The friend controls are demanded online only, as the cards-only template has none.
    // TemplateForTheGame makes the same test, and the two must agree.
    const auto friends = OnlineGame() != nullptr ? engine::Presence::Required : engine::Presence::Optional;
    for (int index = 0; index < kSeats - 1; ++index) {
        addFriendButtons[index] = Find<engine::Button>(fmt::format(kAddFriend, index + 1), friends);
        addedFriendMessages[index] = Find<engine::Group>(fmt::format(kFriendAdded, index + 1), friends);
    }
}

void GamePlayProfileHandler::Start() {
    if (cards[0]) {
        cards[0]->SetProfile(SavedPlayer());
    }
    if (OnlineGame() != nullptr) {
        LoadMultiplayerProfiles();
    }
}

void GamePlayProfileHandler::LoadMultiplayerProfiles() {
    if (cards[0]) {
        cards[0]->SetProfile(SavedPlayer());
    }
    if (MultiplayerDataController* controller = OnlineGame()) {
        // The roster can arrive after this handler has gone, so the callback keeps a Ref that it
        // can test, which a bare this wouldn't allow.
        const engine::Ref<GamePlayProfileHandler> self(*this);
        controller->SetProfiles([self](const std::vector<OnlinePlayerData>& roster) {
            if (self) {
                self->SetProfiles(roster);
            }
        });
    }
}

void GamePlayProfileHandler::SetProfiles(const std::vector<OnlinePlayerData>& roster) {
    // Starting from four empty entries drops the former profile of a seat that the new roster
    // lacks, and keeps Profiles[seat] in range even after Reset emptied the list.
    Profiles.assign(kSeats, std::nullopt);
    seatUserIds = UserIdsBySeat(roster);
    for (const OnlinePlayerData& entry : roster) {
        const int seat = entry.localIndex;
        if (seat < 0 || seat >= kSeats) {
            continue;
        }
        if (cards[seat]) {
            cards[seat]->SetProfile(entry.profile);
        }
        if (OnSeatBound) {
            OnSeatBound(seat, entry.profile);
        }
        Profiles[seat] = entry.profile;
        // A person can be befriended; a computer seat can't, though a person's seat taken over stays so.
        if (seat > 0) {
            // Seat 3 uses button 2, and so on down; seat 0 has no button.
            addFriendButtons[seat - 1].SetVisible(!entry.isBot || entry.isTimedOut);
        }
    }
    // A roster can be bound more than once in a game, but the event goes out with the first.
    if (!hasLoggedEvent) {
        LogGameStart(roster);
    }
}

// Partners sit opposite each other, so seats 0 and 2 are team 1 and seats 1 and 3 are team 2. A
// seat without an entry sends an empty id, and the coin balance is 0 without a save.
void GamePlayProfileHandler::LogGameStart(const std::vector<OnlinePlayerData>& roster) {
    const LocalDataManager* save = LocalDataManager::Instance();
    AnalyticsController::LogCustomEvent(
        kGameStartEvent, {{"houseRulesSetScore", ActiveHouseRules().HouseTargetScore},
                          {"gameID", "1"},
                          {"adWatchedGameStart", AdWatchedBeforeMultiplayer},
                          {"team1Player1UserID", seatUserIds[0]},
                          {"team1Player2UserID", seatUserIds[2]},
                          {"team2Player1UserID", seatUserIds[1]},
                          {"team2Player2UserID", seatUserIds[3]},
                          {"lobbyMatchmakingTimeStart", MultiplayerDataController::MatchMakingTimeTaken},
                          {"coinbalance", save != nullptr ? save->Coins() : 0},
                          {"invitePlayer", roster.empty() ? std::string() : roster.front().userId}});
    hasLoggedEvent = true;
}

// Leaves four filled entries, with a default PlayerInfo at seat 0 when nothing is saved. The
// result refers to the shared Profiles, so a later SetProfiles or Reset changes what the caller
// sees.
const std::vector<std::optional<PlayerInfo>>& GamePlayProfileHandler::GenerateGuestProfiles() {
    Profiles.clear();
    Profiles.push_back(SavedPlayer().value_or(PlayerInfo{}));
    for (int seat = 1; seat < kSeats; ++seat) {
        Profiles.push_back(CreateGuestProfile());
    }
    return Profiles;
}

std::vector<std::string> GamePlayProfileHandler::ReadFriends() {
    LocalDataManager* save = LocalDataManager::Instance();
    if (save == nullptr) {
        return {};
    }
    const std::string text = save->Prefs().GetString(kFriendsKey, "");
    if (text.empty()) {
        return {};
    }
    // With exceptions turned off, text that can't be parsed gives a discarded value. That is no
    // array, so it takes the same way out as valid JSON of another kind.
    const auto list = nlohmann::json::parse(text, nullptr, false);
    std::vector<std::string> friends;
    if (!list.is_array()) {
        engine::Log::Warning("the friends list can't be read; it starts afresh");
        return friends;
    }
    for (const auto& id : list) {
        // Asking a number for a string would throw, so other kinds are left out: ["a", 5, "b"]
        // yields a and b.
        if (id.is_string()) {
            friends.push_back(id.get<std::string>());
        }
    }
    return friends;
}

void GamePlayProfileHandler::OnAddFriendPressed(int index) {
    if (index < 0 || index >= kSeats - 1) {
        return;
    }
    // The preference holds the list as one string, so adding a friend means reading it all,
    // extending it and writing it all back.
    std::vector<std::string> friends = ReadFriends();
    friends.push_back(seatUserIds[index + 1]);
    if (LocalDataManager* save = LocalDataManager::Instance()) {
        save->Prefs().SetString(kFriendsKey, nlohmann::json(friends).dump());
        save->Prefs().Flush();
    }
    addFriendButtons[index].SetVisible(false);
    addedFriendMessages[index].SetVisible(true);
    StartSequence(HideFriendNote(index));
}

engine::Sequence GamePlayProfileHandler::HideFriendNote(int index) {
    co_await engine::Seconds{kFriendNoteSeconds};
    addedFriendMessages[index].SetVisible(false);
}

void GamePlayProfileHandler::OnButtonPressed(std::string_view name) {
    for (int index = 0; index < kSeats - 1; ++index) {
        if (name == fmt::format(kAddFriend, index + 1)) {
            OnAddFriendPressed(index);
        }
    }
}

}  // namespace spades
