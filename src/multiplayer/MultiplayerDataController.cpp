/*
 * Ties the online game on this device to its transport and to the table on screen. Awake
 * subscribes to the transport's events, whose handlers feed the roster, the turns and the attached
 * table. The table is borrowed: it is null while no game screen is attached, so a handler must
 * test it before use. Seats cross the relay in the master's numbering and are turned into local
 * ones on arrival.
 */
#include "multiplayer/MultiplayerDataController.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "engine/Log.h"
#include "multiplayer/PeerProfile.h"
#include "multiplayer/RoomType.h"

namespace spades {

namespace {

// Set in Awake and not in the constructor, so Instance gives null until a controller has awoken.
MultiplayerDataController* current = nullptr;

constexpr auto kPhraseSeat = "P";
constexpr auto kPhraseId = "I";
constexpr auto kPhraseKind = "T";

// Takes an integer or text that is a whole decimal number, since SentChatEmoticon sends its
// numbers as text: "2" gives 2, while "2x" and 2.0 give none.
std::optional<int> ReadInt(const nlohmann::ordered_json& value) {
    if (value.is_number_integer()) {
        return value.get<int>();
    }
    if (!value.is_string()) {
        return std::nullopt;
    }
    const auto& text = value.get_ref<const std::string&>();
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

}  // namespace

MultiplayerDataController::MultiplayerDataController(MultiplayerHandler& transport)
    : engine::Object("MultiplayerDataController"), transport(transport) {}

MultiplayerDataController::~MultiplayerDataController() {
    // A newer controller may have put itself here in the meantime, and the end of the older one
    // must not clear it.
    if (current == this) {
        current = nullptr;
    }
}

MultiplayerDataController* MultiplayerDataController::Instance() {
    return current;
}

void MultiplayerDataController::Awake() {
    current = this;
    transport.OnProfileDataEvent.Add(*this, [this](const Json& data) { ParseOnlineProfileData(data); });
    transport.OnGameDataEvent.Add(*this,
                                  [this](const std::string& sender, bool fromMaster, const Json& data) {
                                      ReceiveDataFromServer(sender, fromMaster, data);
                                  });
    transport.OnPlayerJoinedOrLeft.Add(
        *this, [this](const std::string& user, bool joined) { OnPlayerJoinedOrLeft(user, joined); });
    transport.OnPlayAgainEvent.Add(*this, [this](const Json& data) { OnPlayAgainEvent(data); });
    transport.OnDeviceDisconnected.Add(*this, [this] { OnDeviceDisconnected(); });
    transport.OnGameDataRequestEvent.Add(
        *this, [this](const std::string& user, const Json& data) { UserAskedForGameData(user, data); });
    transport.OnRequestedGameDataEvent.Add(*this,
                                           [this](const Json& data) { RequestedGameDataReceived(data); });
    transport.OnChatDataEvent.Add(
        *this, [this](const std::string& sender, const Json& data) { ReceiveChatEmoticon(sender, data); });
    // Mid-game a new master comes from the seated players: a newcomer to the room has no seat to act from.
    transport.MasterCandidate = [this](const std::string& userId) { return MayBecomeMaster(userId); };
}

void MultiplayerDataController::OnDestroy() {
    // The function set in Awake captures this controller; left in place, it would stay in the
    // transport after the controller is gone.
    transport.MasterCandidate = {};
}

void MultiplayerDataController::AttachTable(OnlineTable& game) {
    table = &game;
}

void MultiplayerDataController::DetachTable(const OnlineTable& game) {
    // A table that goes away after its successor has attached must leave the successor, and its
    // wait for the start, alone.
    if (table == &game) {
        table = nullptr;
        StopSequence(startWait);
    }
}

bool MultiplayerDataController::IsMaster() const {
    // Offline this device counts as master, so the computer seats of a local game also pass the
    // test in CanSendCardOnServer.
    return IsMultiplayer ? transport.IsMaster() : true;
}

void MultiplayerDataController::ConnectToServer(bool forcedReConnect) {
    StartSequence(Connect(forcedReConnect));
}

engine::Sequence MultiplayerDataController::Connect(bool forcedReConnect) {
    if (forcedReConnect) {
        // The call gets a copy of the list, so it doesn't walk UserFriendIds while entries may be
        // leaving it. A forced reconnect then waits both delays, 1.0 and 0.1 seconds.
        transport.RemoveFriends(std::vector<std::string>(transport.UserFriendIds));
        co_await engine::RealSeconds{kForcedConnectDelay};
    }
    co_await engine::RealSeconds{kConnectDelay};
    transport.ConnectToServer(forcedReConnect, {});
}

void MultiplayerDataController::SentChatEmoticon(int player, int id, bool isEmotiOrMessage) {
    if (!IsMultiplayer || OnlinePlayers.empty()) {
        return;
    }
    // The seat goes out in the numbering all devices share. With the master at local seat 3 of
    // four, this device's seat 0 is sent as (0 + 4 - 3) % 4 = 1.
    transport.SendChatData(Json{{kPhraseSeat, std::to_string(GetServerIndex(player))},
                                {kPhraseId, std::to_string(id)},
                                {kPhraseKind, isEmotiOrMessage ? "1" : "0"}});
}

// A phrase shows at the seat it names, and only the seat's own device may name it.
void MultiplayerDataController::ReceiveChatEmoticon(const std::string& sender, const Json& data) {
    // For JSON that is not an object contains answers false, so the lookups below run only on an
    // object that has both keys.
    if (!table || OnlinePlayers.empty() || !data.contains(kPhraseSeat) || !data.contains(kPhraseId)) {
        return;
    }
    const auto seat = ReadInt(data[kPhraseSeat]);
    const auto phrase = ReadInt(data[kPhraseId]);
    if (!seat || !phrase || *seat < 0 || *seat >= static_cast<int>(OnlinePlayers.size())) {
        return;
    }
    // The roster is kept in the master's order, so the received seat is an index into it as it
    // stands; only the table needs the local number.
    const OnlinePlayerData& entry = OnlinePlayers[*seat];
    if (sender != entry.userId) {
        engine::Log::Warning("A phrase for a seat not its sender's was dropped.");
        return;
    }
    table->ShowPhrase(entry.localIndex, *phrase);
}

int MultiplayerDataController::GetRandomLocation() const {
    // Half the rooms show one of the four locations, the others the plain room.
    constexpr std::uint32_t kFnvBasis = 2166136261u;
    constexpr std::uint32_t kFnvPrime = 16777619u;
    constexpr std::uint32_t kChoices = 8;
    constexpr int kLocations = 4;
    if (!IsMultiplayer || transport.RoomName.empty()) {
        return -1;
    }
    // An FNV-1a hash of the room's name, in 32-bit arithmetic that wraps the same way everywhere;
    // std::hash could differ between platforms and show players of one room different places. The
    // cast to unsigned char matters for the same reason, as the sign of char depends on the
    // platform.
    std::uint32_t hash = kFnvBasis;
    for (const char c : transport.RoomName) {
        hash = (hash ^ static_cast<unsigned char>(c)) * kFnvPrime;
    }
    const int choice = static_cast<int>(hash % kChoices);
    // Remainders 0 to 3 become locations 1 to 4, and 4 to 7 give the plain room: a remainder of 2
    // shows location 3.
    return choice < kLocations ? choice + 1 : -1;
}

std::string MultiplayerDataController::GetDefaultRoomType() {
    return RoomType::kDefault;
}

std::string MultiplayerDataController::GetCurrentRoomType(const HouseRules& saved) {
    return RoomType::Write(saved);
}

bool MultiplayerDataController::SetRoomProperties(const std::string& roomType) {
    const auto rules = RoomType::Read(roomType, ActiveHouseRules());
    if (!rules) {
        engine::Log::Warning("A malformed room type was dropped.");
        return false;
    }
    ActiveHouseRules() = *rules;
    return true;
}

}  // namespace spades
