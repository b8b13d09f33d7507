// The roster: the seats the master builds from its lobby or its room's slots, the numbering every other
// device gives a roster it receives, and who moves for which seat.

#include <algorithm>

#include "engine/Log.h"
#include "multiplayer/MultiplayerDataController.h"
#include "multiplayer/PeerProfile.h"

namespace spades {

namespace {

constexpr auto kUserId = "I";
constexpr auto kIsBot = "B";
constexpr auto kMasterMark = "M";
// Starts the ids of the generated computer seats, "B0" to "B3". IsComputerRecord knows them by
// this form, so the two must change together.
constexpr auto kComputerPrefix = "B";
constexpr int kPartnerSeat = 2;

}  // namespace

// The four computer records are made once and then kept, so their ids and guest profiles stay the
// same from one roster to the next.
void MultiplayerDataController::GenerateBotOnlineData() {
    if (BotPlayers.empty()) {
        for (int seat = 0; seat < kSeats; ++seat) {
            BotPlayers.push_back({.localIndex = seat,
                                  .userId = kComputerPrefix + std::to_string(seat),
                                  .isBot = true,
                                  .profile = PeerProfile::GuestProfile()});
        }
    }
    for (int seat = 0; seat < kSeats; ++seat) {
        // Put back on every call, so that each record again carries the number of the seat it
        // stands for.
        BotPlayers[seat].localIndex = seat;
    }
}

// Gives the entry that opens every roster built here. Without a source for the own profile, the
// profile is a default one.
OnlinePlayerData MultiplayerDataController::OwnEntry() const {
    return {.localIndex = 0,
            .userId = transport.UserId,
            .isBot = false,
            .profile = transport.OwnProfile ? transport.OwnProfile() : PlayerInfo{}};
}

// With one other person, the two sit as partners and the computer takes the other two seats; with two
// or three, the first to have come in is still this device's partner.
void MultiplayerDataController::GenerateOnlinePlayerData(const std::string& partnerId) {
    // Must come first: the seats filled below are copied from BotPlayers by index.
    GenerateBotOnlineData();
    OnlinePlayers.clear();
    OnlinePlayers.push_back(OwnEntry());

    std::vector<OnlinePlayerData> humans;
    // Outside a room there is no member list; that counts as an empty one and gives a roster of
    // this player and three computers.
    for (const std::string& member : transport.PlayersInRoom().value_or(std::vector<std::string>{})) {
        const auto found = transport.PlayersData.find(member);
        // A member whose profile hasn't arrived yet is passed over, and a computer may get the
        // seat. The size test keeps the roster at four.
        if (member != transport.UserId && found != transport.PlayersData.end() &&
            humans.size() < kSeats - 1) {
            humans.push_back(found->second);
        }
    }
    // The computer takes seat 1 first, so the one other person lands on seat 2, across the table:
    // own, B1, person, B3.
    if (humans.size() == 1) {
        OnlinePlayers.push_back(BotPlayers[1]);
    }
    for (OnlinePlayerData& human : humans) {
        human.localIndex = static_cast<int>(OnlinePlayers.size());
        OnlinePlayers.push_back(human);
    }
    while (OnlinePlayers.size() < kSeats) {
        // The size before the push is the number of the seat being filled, so seat 3 gets B3.
        OnlinePlayers.push_back(BotPlayers[OnlinePlayers.size()]);
    }
    if (humans.size() >= 2) {
        // If A came in before B, the list is own, A, B, B3 at this point; the swap makes it own,
        // B, A, B3 and seats A across.
        std::swap(OnlinePlayers[1], OnlinePlayers[kPartnerSeat]);
    }
    if (!partnerId.empty()) {
        // A partner the caller names goes before the order of arrival and trades places with
        // whoever holds seat 2. An id that isn't on the roster changes nothing.
        const auto partner = std::ranges::find(OnlinePlayers, partnerId, &OnlinePlayerData::userId);
        if (partner != OnlinePlayers.end()) {
            std::iter_swap(partner, OnlinePlayers.begin() + kPartnerSeat);
        }
    }
    // The swaps moved entries along with their old numbers, so all are numbered again by position.
    for (int seat = 0; seat < kSeats; ++seat) {
        OnlinePlayers[seat].localIndex = seat;
    }
}

// Seats 1, 2 and 3 come from the slots 1, 0 and 2: slot 0 is the partner's.
void MultiplayerDataController::GenerateOnlinePlayerData(const std::array<RoomSlot, 3>& slots) {
    constexpr std::array kSlotOfSeat = {1, 0, 2};
    GenerateBotOnlineData();
    OnlinePlayers.clear();
    OnlinePlayers.push_back(OwnEntry());
    for (int seat = 1; seat < kSeats; ++seat) {
        const RoomSlot& slot = slots[kSlotOfSeat[seat - 1]];
        // An empty slot gets a generated record such as B1, while a computer seat the host chose
        // keeps the id "BOT" and the slot's own profile. IsComputerRecord knows both kinds.
        if (slot.userId.empty()) {
            OnlinePlayers.push_back(BotPlayers[seat]);
        } else {
            OnlinePlayers.push_back({.localIndex = seat,
                                     .userId = slot.userId,
                                     .isBot = slot.userId == kBotSlotId,
                                     .profile = slot.profile});
        }
    }
}

// The entries keep the order of OnlinePlayers, from which receivers derive their numbering. The
// master is found by id, not by position, because after a change of master during a game it need
// not be entry 0.
MultiplayerDataController::Json MultiplayerDataController::GetConvertedOnlineProfileData() const {
    Json roster = Json::array();
    for (const OnlinePlayerData& entry : OnlinePlayers) {
        roster.push_back(PeerProfile::RosterEntry(entry, entry.userId == transport.MasterUserId));
    }
    return roster;
}

// Once a game runs its seats stay as they are, also on a device that has become master during it: the
// roster goes out again as it stands, and no lobby rebuilds it around this device.
void MultiplayerDataController::SendOnlinePlayerData(const std::string& partnerId) {
    if (!HasGame() || OnlinePlayers.empty()) {
        GenerateOnlinePlayerData(partnerId);
    }
    transport.SendOnlinePlayersProfiles(GetConvertedOnlineProfileData());
}

void MultiplayerDataController::SendOnlinePlayerData(const std::array<RoomSlot, 3>& slots) {
    if (!HasGame() || OnlinePlayers.empty()) {
        GenerateOnlinePlayerData(slots);
    }
    transport.SendOnlinePlayersProfiles(GetConvertedOnlineProfileData());
}

// Everything is read into local variables first, so one bad entry leaves the roster and the master
// as they were.
void MultiplayerDataController::ParseOnlineProfileData(const Json& data) {
    if (!data.is_array() || data.empty() || data.size() > kSeats) {
        engine::Log::Warning("A malformed roster was dropped.");
        return;
    }
    std::vector<OnlinePlayerData> received;
    std::string master;
    for (const Json& element : data) {
        const auto profile = PeerProfile::FromShortDictionary(element, transport.KnownTable);
        if (!profile || !element.contains(kUserId) || !element[kUserId].is_string() ||
            !element.contains(kIsBot) || !element[kIsBot].is_boolean()) {
            engine::Log::Warning("A malformed roster was dropped.");
            return;
        }
        // The index -1 marks an entry as not numbered yet; NumberFromLocalEntry relies on it.
        received.push_back({.localIndex = -1,
                            .userId = element[kUserId].get<std::string>(),
                            .isBot = element[kIsBot].get<bool>(),
                            .profile = *profile});
        // The mark counts by being there, whatever its value.
        if (element.contains(kMasterMark)) {
            master = received.back().userId;
        }
    }
    // Once a game runs, its seats stay as they are: a roster sent again shows new profiles and nothing
    // else, so a seat taken over or left stays so.
    if (HasGame() && !OnlinePlayers.empty()) {
        // Once this has passed, both lists have the same length, so the loop below can index them
        // together.
        if (!KeepsSeatsOf(received)) {
            engine::Log::Warning("A roster that reseats a running game was dropped.");
            return;
        }
        for (std::size_t seat = 0; seat < received.size(); ++seat) {
            OnlinePlayers[seat].profile = received[seat].profile;
        }
    } else {
        OnlinePlayers = std::move(received);
        NumberFromLocalEntry();
    }
    // Set before the callback runs, so that a listener asking for the master gets the new one. A
    // roster without a mark leaves the known master in place.
    if (!master.empty()) {
        transport.MasterUserId = master;
    }
    if (OnlinePlayersUpdateCallback) {
        OnlinePlayersUpdateCallback(OnlinePlayers);
    }
}

// The same ids in the same order are required; lists of different length are never equal, so a
// shorter roster fails too.
bool MultiplayerDataController::KeepsSeatsOf(const std::vector<OnlinePlayerData>& received) const {
    return std::ranges::equal(received, OnlinePlayers,
                              [](const auto& a, const auto& b) { return a.userId == b.userId; });
}

// This device's entry becomes seat 0 and the others follow in the roster's order, so that every device
// turns the master's numbering until its own player sits at 0. A roster without this device's entry is
// numbered as it stands.
void MultiplayerDataController::NumberFromLocalEntry() {
    // Expects every entry at -1. For a roster M, A, B, C on the device of B, the first pass gives
    // B 0 and C 1, and the second goes on with M 2 and A 3.
    int next = 0;
    bool metLocal = false;
    for (OnlinePlayerData& entry : OnlinePlayers) {
        metLocal = metLocal || IsPlayerLocal(entry);
        if (metLocal) {
            entry.localIndex = next++;
        }
    }
    for (OnlinePlayerData& entry : OnlinePlayers) {
        if (entry.localIndex == -1) {
            entry.localIndex = next++;
        }
    }
}

bool MultiplayerDataController::IsPlayerLocal(const OnlinePlayerData& entry) const {
    // Without this, an entry with no id would pass for this player while the transport's own id is
    // still empty.
    if (entry.userId.empty()) {
        return false;
    }
    if (entry.userId == transport.UserId) {
        return true;
    }
    const auto ids = transport.OwnIds ? transport.OwnIds() : std::vector<std::string>{};
    return std::ranges::find(ids, entry.userId) != ids.end();
}

bool MultiplayerDataController::HasLocalEntry() const {
    return std::ranges::any_of(OnlinePlayers, [this](const auto& entry) { return IsPlayerLocal(entry); });
}

// The form of the id is tested as well because BotPlayers is filled where a roster is built, and a
// device that only received one may have no such records.
bool MultiplayerDataController::IsComputerRecord(const std::string& userId) const {
    return userId == kBotSlotId ||
           std::ranges::any_of(BotPlayers, [&](const auto& bot) { return bot.userId == userId; }) ||
           (userId.size() == 2 && userId[0] == kComputerPrefix[0] && userId[1] >= '0' && userId[1] <= '3');
}

// Without a running game anybody may become master. During one, the id must be on the roster and
// not a computer's; the entry's isBot flag isn't looked at.
bool MultiplayerDataController::MayBecomeMaster(const std::string& userId) const {
    if (!HasGame() || OnlinePlayers.empty()) {
        return true;
    }
    return !IsComputerRecord(userId) &&
           std::ranges::any_of(OnlinePlayers, [&](const auto& entry) { return entry.userId == userId; });
}

// Entry 0 is where the shared numbering starts, so its local index is the offset between the two
// numberings, even after another device has become master. Offline the offset is 0, and both
// conversions leave seats 0 to 3 unchanged.
int MultiplayerDataController::GetMasterIndex() const {
    if (!IsMultiplayer || OnlinePlayers.empty()) {
        return 0;
    }
    return OnlinePlayers.front().localIndex;
}

int MultiplayerDataController::GetServerIndex(int playerIndex) const {
    // A negative value stands for no seat and passes unchanged; the remainder would turn -1 into a
    // real seat.
    if (playerIndex < 0) {
        return playerIndex;
    }
    const int n = static_cast<int>(OnlinePlayers.size());
    const int m = GetMasterIndex();
    // The count is added first because % keeps the sign in C++. With four seats and the offset 3,
    // local seat 1 gives (1 + 4 - 3) % 4 = 2, where 1 - 3 alone would stay negative.
    return n == 0 ? playerIndex - m : (playerIndex + n - m) % n;
}

int MultiplayerDataController::GetLocalIndex(int serverIndex) const {
    if (serverIndex < 0) {
        return serverIndex;
    }
    const int n = static_cast<int>(OnlinePlayers.size());
    const int m = GetMasterIndex();
    // Undoes GetServerIndex: with the offset 3, shared seat 2 gives (2 + 3) % 4 = 1 again.
    return n == 0 ? serverIndex + m : (serverIndex + m) % n;
}

// The pointer leads into OnlinePlayers itself, so it must not be kept across a roster that is
// built or received anew.
OnlinePlayerData* MultiplayerDataController::SeatEntry(int localSeat) {
    const auto found = std::ranges::find(OnlinePlayers, localSeat, &OnlinePlayerData::localIndex);
    return found == OnlinePlayers.end() ? nullptr : &*found;
}

const OnlinePlayerData* MultiplayerDataController::SeatEntry(int localSeat) const {
    const auto found = std::ranges::find(OnlinePlayers, localSeat, &OnlinePlayerData::localIndex);
    return found == OnlinePlayers.end() ? nullptr : &*found;
}

bool MultiplayerDataController::CanSendCardOnServer(int localSeat) const {
    const OnlinePlayerData* entry = SeatEntry(localSeat);
    // Seat 0 is settled here and never reaches the rule for computer seats, also on the master. In
    // both cases a seat missing from the roster gives false.
    if (localSeat == 0) {
        return entry && !entry->isTimedOut;
    }
    return IsMaster() && entry && entry->isBot;
}

bool MultiplayerDataController::CountsAsHumanForBlind(int localSeat) const {
    const OnlinePlayerData* entry = SeatEntry(localSeat);
    // A computer from the start has isBot without isTimedOut and doesn't count; a person's seat
    // marked as both still does.
    return entry && (!entry->isBot || entry->isTimedOut);
}

void MultiplayerDataController::SetProfiles(RosterCallback callback) {
    OnlinePlayersUpdateCallback = std::move(callback);
    // Thanks to this call it doesn't matter whether the listener or the roster comes first. An
    // empty function takes the listener away.
    if (!OnlinePlayers.empty() && OnlinePlayersUpdateCallback) {
        OnlinePlayersUpdateCallback(OnlinePlayers);
    }
}

}  // namespace spades
