/*
 * Moves the player's record between the save, the server form and the screens. GetFullData writes
 * the record as JSON; ReadServerForm parses such a form into a ServerPlayer without touching the
 * save, and SetLocalPlayerInfo then puts it there. Local changes end in ProfileChanged, which
 * writes the save before it sends the profile. LogoutFromServer signs out first and leaves the
 * local reset to Logout, which runs once the player has closed the notice. The live record belongs
 * to LocalDataManager, which must exist before the record is read or written.
 */
#include "services/PlayerDataController.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "data/DataFetcher.h"
#include "data/JsonValues.h"
#include "data/LocalDataManager.h"
#include "economy/CoinManager.h"
#include "economy/LocationHandler.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "services/CloudLeaderboardHandler.h"
#include "services/ProfileHandler.h"
#include "services/SocialManager.h"
#include "ui/ScreenManager.h"

namespace spades {
namespace {

using Json = nlohmann::ordered_json;
using Keys = PlayerDataController::Keys;

// Starts from an explicit array, so an empty list becomes [] and not null.
Json IntList(const std::vector<std::int32_t>& values) {
    Json list = Json::array();
    for (std::int32_t value : values) {
        list.push_back(value);
    }
    return list;
}

// Reads the fields of a fetched form one by one and remembers the first that was missing or didn't parse.
class ServerFormReader {
public:
    explicit ServerFormReader(const Json& map) : map(map) {}

    const std::string& Error() const { return error; }
    bool Has(const char* key) const { return map.contains(key); }

    // A missing key, or a value that gives no text, reads as "" and records no error.
    std::string Text(const char* key) const {
        const auto text = Has(key) ? JsonValues::Text(map.at(key)) : std::nullopt;
        return text.value_or("");
    }
    // Only the key's absence is an error here; a text that is present but empty passes.
    std::string Required(const char* key) {
        if (!Has(key)) {
            Fail(fmt::format("\"{}\" is missing", key));
        }
        return Text(key);
    }
    // A missing key gives `absent` without an error; an unreadable value gives it too, but fails
    // the form. With -1 passed, a form without the key reads as -1 and can still succeed.
    std::int64_t Number(const char* key, std::int64_t absent) {
        if (!Has(key)) {
            return absent;
        }
        const auto value = JsonValues::Int64(map.at(key));
        if (!value) {
            Fail(fmt::format("\"{}\" is not a whole number", key));
        }
        return value.value_or(absent);
    }
    std::int32_t RequiredNumber(const char* key) {
        if (!Has(key)) {
            Fail(fmt::format("\"{}\" is missing", key));
        }
        return static_cast<std::int32_t>(Number(key, 0));
    }
    // A missing list is an empty one without an error; a list that does not parse is also empty,
    // but fails the form.
    std::vector<std::int32_t> List(const char* key) {
        if (!Has(key)) {
            return {};
        }
        auto list = JsonValues::Int32List(map.at(key));
        if (!list) {
            Fail(fmt::format("\"{}\": {}", key, list.Error()));
            return {};
        }
        return list.Value();
    }

private:
    // Keeps the first reason only. Reading goes on with fallback values after a failure, so the
    // caller has to check Error() before it uses anything it has read.
    void Fail(std::string why) {
        if (error.empty()) {
            error = std::move(why);
        }
    }
    // Held by reference, so the form must outlive the reader.
    const Json& map;
    std::string error;
};

}  // namespace

PlayerDataController::PlayerDataController(Notice notice, Question question)
    : engine::Object("PlayerDataController"), notice(std::move(notice)), question(std::move(question)) {}

// Gives the live record, not a copy: a write through it is seen by every later reader, but this
// call neither saves nor sends it. ProfileChanged does both.
PlayerInfo& PlayerDataController::CurrentPlayer() {
    return LocalDataManager::GetSavedPlayer();
}

std::string PlayerDataController::PlatformText() {
    // Before a fetcher exists the platform counts as Android.
    const DataFetcher* fetcher = DataFetcher::Instance();
    return std::string(PlatformName(fetcher ? fetcher->platform : BuildPlatform::Android));
}

// Builds the player part of the profile from the live save. Optional lists are left out when they
// are not set, while an unset VIP table is still written, as null.
Json PlayerDataController::GetFullData() const {
    const LocalDataManager& save = *LocalDataManager::Instance();
    const PlayerInfo& player = save.SavedPlayer;
    Json map = Json::object();
    map[Keys::displayName] = player.displayName.empty() ? save.BackupName : player.displayName;
    map[Keys::avatarIndex] = player.avatarIndex;
    map[Keys::email] = player.email;
    map[Keys::location] = player.location;
    map[Keys::platform] = PlatformText();
    if (player.smackTalkMessages) {
        map[Keys::smackTalk] = IntList(*player.smackTalkMessages);
    }
    map[Keys::selectedTable] = player.selectedTable;
    map[Keys::socialAvatar] = player.socialAvatar;
    map[Keys::useSocialAvatar] = player.usesSocialAvatar ? 1 : 0;
    map[Keys::socialAvatarExpiry] = player.socialAvatarExpiryDate;
    map[Keys::phoneNumber] = player.phoneNumber;
    map[Keys::token] = player.token;
    map[Keys::handOrder] = save.HandOrderPurchased ? 1 : 0;
    map[Keys::coins] = save.Coins();
    map[Keys::vipAvatar] = player.vipAvatarIndex;
    map[Keys::vipDeck] = player.vipDeckIndex;
    map[Keys::vipFrame] = player.vipFrame;
    map[Keys::vipNameplate] = player.vipNameplate;
    map[Keys::vipTable] = player.vipSelectedTable ? Json(*player.vipSelectedTable) : Json();
    map[Keys::decks] = IntList(player.decks);
    map[Keys::avatars] = IntList(player.avatars);
    map[Keys::avatarAdsWatched] = PlayerInfo::GetListFromDictionary(player.avatarAdWatched);
    map[Keys::nameplates] = IntList(player.nameplates);
    map[Keys::frames] = IntList(player.frames);
    if (player.acquiredTables && !player.acquiredTables->empty()) {
        Json tables = Json::array();
        std::set<std::string> seen;
        for (const TableInfo& table : *player.acquiredTables) {
            // insert().second is false for a table whose text was already seen, so the first of
            // equal tables is kept: A, B, A is written as A, B.
            if (seen.insert(table.ToString()).second) {
                tables.push_back(table.ToDictionary());
            }
        }
        map[Keys::tables] = tables;
    }
    return map;
}

// Collects the whole form in a local ServerPlayer and hands it over only when nothing failed, so a
// bad form can't leave the save half changed. The user id comes from the caller and the platform
// from this device; neither is read from the form.
Result<PlayerDataController::ServerPlayer> PlayerDataController::ReadServerForm(const Json& map,
                                                                                const std::string& userId,
                                                                                std::int64_t nowMillis) {
    if (!map.is_object()) {
        return Result<ServerPlayer>::Failure("the profile is not a map");
    }
    ServerFormReader read(map);
    ServerPlayer server;
    server.coins = read.Number(Keys::coins, 0);
    PlayerInfo& record = server.record;
    record.userId = userId;
    record.isRegistered = true;
    const std::string name = read.Text(Keys::displayName);
    record.displayName = name.empty() ? "Guest" : name;
    record.avatarIndex = static_cast<std::int32_t>(read.Number(Keys::avatarIndex, 0));
    record.email = read.Text(Keys::email);
    record.platform = PlatformText();
    record.phoneNumber = read.Text(Keys::phoneNumber);
    record.selectedTable = read.Text(Keys::selectedTable);
    record.token = read.Text(Keys::token);
    server.handOrderPurchased = read.Number(Keys::handOrder, 0) == 1;
    record.smackTalkMessages = read.List(Keys::smackTalk);
    if (read.Has(Keys::tables)) {
        record.acquiredTables = TableInfo::ObjListToArray(map.at(Keys::tables));
    }
    // The key must be there, but an empty value is accepted and leaves the record's own default in
    // place. The social picture below follows the same rule.
    if (const std::string location = read.Required(Keys::location); !location.empty()) {
        record.location = location;
    }
    if (const std::string picture = read.Required(Keys::socialAvatar); !picture.empty()) {
        record.socialAvatar = picture;
    }
    record.usesSocialAvatar = read.Number(Keys::useSocialAvatar, 0) == 1;
    record.socialAvatarExpiryDate = read.Number(Keys::socialAvatarExpiry, 0);
    // The picture is used only until its expiry: with an expiry of 1000 and a current time of 2000
    // the flag is turned off, and with 2000 and 2000 it stays as sent. An expiry of 0, also the
    // result of a missing key, turns it off.
    if (record.socialAvatarExpiryDate == 0 || record.socialAvatarExpiryDate < nowMillis) {
        record.usesSocialAvatar = false;
    }
    record.vipAvatarIndex = read.RequiredNumber(Keys::vipAvatar);
    record.vipSelectedTable = read.Text(Keys::vipTable);
    // Unlike the other VIP indexes, the deck may be missing; it then reads as -1, the value Logout
    // sets too.
    record.vipDeckIndex = static_cast<std::int32_t>(read.Number(Keys::vipDeck, -1));
    record.vipNameplate = read.RequiredNumber(Keys::vipNameplate);
    record.vipFrame = read.RequiredNumber(Keys::vipFrame);
    record.decks = read.List(Keys::decks);
    record.avatars = read.List(Keys::avatars);
    record.nameplates = read.List(Keys::nameplates);
    record.frames = read.List(Keys::frames);
    if (read.Has(Keys::avatarAdsWatched)) {
        auto counts = PlayerInfo::GetIntDictionaryFromList(map.at(Keys::avatarAdsWatched));
        if (!counts) {
            // Returns at once, so this reason is given even when the reader already holds an
            // earlier one.
            return Result<ServerPlayer>::Failure(
                fmt::format("\"{}\": {}", Keys::avatarAdsWatched, counts.Error()));
        }
        record.avatarAdWatched = counts.Value();
    }
    // One check covers all the reads above, because the reader keeps its first error to the end.
    if (!read.Error().empty()) {
        return Result<ServerPlayer>::Failure(read.Error());
    }
    return Result<ServerPlayer>::Success(std::move(server));
}

namespace {

// The wallet shows the count when there is one; the save holder keeps it either way.
void SetWallet(std::int64_t coins) {
    if (CoinManager* wallet = CoinManager::Instance()) {
        wallet->SetCoinAmount(coins, false);
    } else if (LocalDataManager* save = LocalDataManager::Instance()) {
        save->SetCoins(coins);
    }
}

}  // namespace

void PlayerDataController::SetLocalPlayerInfo(const ServerPlayer& player) {
    LocalDataManager& save = *LocalDataManager::Instance();
    // Coins earned here but not yet on the server survive the sync: 500 in the save and 300 in the
    // form leave 500, and 300 against 500 gives 500.
    SetWallet(std::max<std::int64_t>(save.Coins(), player.coins));
    save.HandOrderPurchased = player.handOrderPurchased;
    // Replaces the record whole, with no merging; fields the form lacked now hold the fallback
    // values from ReadServerForm.
    save.SavedPlayer = player.record;
}

void PlayerDataController::UpdateLocalPlayerInfo(const PlayerInfo& player) {
    LocalDataManager::GetSavedPlayer() = player;
    // What a screen changed (an unlock, a choice, an edit) is in the save at once, not at the next pause.
    ProfileChanged();
}

// The argument is not read: each call counts one win. The boards and the location are raised
// before ProfileChanged, so that the save and the upload already include it.
void PlayerDataController::AddWinToAccount(int) {
    if (CloudLeaderboardHandler* boards = CloudLeaderboardHandler::Instance()) {
        boards->AddWin();
    }
    // The location gets the win only while IsPlayingLocation is set; the boards get it in either
    // case.
    if (LocationHandler* locations = LocationHandler::Instance();
        locations && LocationHandler::IsPlayingLocation) {
        locations->AddWin();
    }
    ProfileChanged();
}

// The local save comes first, so the change is kept on the device even when there is no server
// handler to send it.
void PlayerDataController::ProfileChanged() {
    if (ProfileHandler* profile = ProfileHandler::Instance()) {
        profile->SaveLocally();
    }
    if (ServerHandler* server = ServerHandler::Instance()) {
        server->UpdateProfile();
    }
}

void PlayerDataController::LogoutFromServer() {
    ServerHandler* server = ServerHandler::Instance();
    if (server == nullptr) {
        return;
    }
    // The callbacks below can run after this method has returned, so they hold this reference and
    // test it before using the controller.
    engine::Ref<PlayerDataController> self(*this);
    auto loggedOff = [self] {
        if (self) {
            // The local data is reset only when the player closes the notice; until then the
            // record stays as it was.
            self->notice(kLoggedOffTitle.Text(), kLoggedOffMessage.Text(), [self] {
                if (self) {
                    self->Logout();
                }
            });
        }
    };
    // This first attempt asks for an upload before the sign-out, by the final true. Any result but
    // Failed leads straight to the notice.
    server->SignOut(
        [self, loggedOff](ServerHandler::ResponseType result) {
            if (!self) {
                return;
            }
            if (result != ServerHandler::ResponseType::Failed) {
                loggedOff();
                return;
            }
            // The upload before the sign-out failed: the player may stay signed in and try again later.
            self->question(kUploadFailedTitle.Text(), kUploadFailedMessage.Text(),
                           [loggedOff] {
                               // The handler is looked up again because the answer may come much
                               // later. This sign-out skips the upload and has no callback, so the
                               // notice follows without waiting for a result. The empty second
                               // answer leaves the player signed in.
                               if (ServerHandler* server = ServerHandler::Instance()) {
                                   server->SignOut({}, false);
                               }
                               loggedOff();
                           },
                           {});
        },
        true);
}

// Puts the local data back to a guest's and writes it. It does not contact the server, so
// LogoutFromServer calls it only after the sign-out.
void PlayerDataController::Logout() {
    LocalDataManager& save = *LocalDataManager::Instance();
    PlayerInfo& player = save.SavedPlayer;
    player.acquiredTables = std::vector<TableInfo>{};
    player.smackTalkMessages = std::vector<std::int32_t>{};
    player.displayName = "Guest";
    player.userId = "";
    player.isRegistered = false;
    player.usesSocialAvatar = false;
    player.socialAvatar = "";
    player.phoneNumber = "";
    player.decks = {};
    player.avatars = {};
    player.nameplates = {};
    player.frames = {};
    player.avatarAdWatched = {};
    player.avatarIndex = 0;
    player.vipDeckIndex = -1;
    player.vipFrame = -1;
    player.vipNameplate = -1;
    save.SelectedSmackTalkMessages = {0, 1, 2, 3, 4};
    save.HandOrderPurchased = false;
    save.SetCoins(0);
    save.Boston = false;
    save.Bags = true;
    save.TenForTwo = false;
    save.FirstHandOpen = true;
    save.HandOrderSelected = 0;
    save.PowerClock = false;
    save.FirstHandBoard = false;
    SetWallet(0);
    // Forced during a paused game, the log-out would otherwise leave the menus frozen, and a location
    // game it ends is no game of the next player's.
    engine::Time::SetScale(1);
    LocationHandler::LocationInProgress = LocationHandler::kNoLocation;
    if (SocialManager* social = SocialManager::Instance()) {
        social->Reset();
    }
    // Done before SaveLocally below, which copies the boards from the live handler into the
    // preference file.
    if (CloudLeaderboardHandler* boards = CloudLeaderboardHandler::Instance()) {
        boards->SetLeaderboardData(nullptr);
    }
    // The reset copies and the cleared account id are written with the record, so that a game killed
    // right after the log-out starts as the guest, not as the account.
    if (ProfileHandler* profile = ProfileHandler::Instance()) {
        profile->ClearPendingUpload();
        // The parts are reset before SaveLocally for the same reason: it writes the live locations
        // and goals, and would otherwise store the old account's again.
        profile->ResetParts();
        profile->Prefs().SetString(ProfileHandler::kUserIdKey, "");
        profile->SaveLocally();
    } else {
        // Without a profile handler there are no board or part copies to write here, but the
        // record itself is still saved.
        save.Save();
    }
    if (auto screens = ScreenManager::Instance()) {
        screens->RemoveAllScreen();
    }
}

// Without a server handler nothing is sent and onFinished is not called; ChangePassword behaves
// the same way.
void PlayerDataController::ChangeEmail(const std::string& email, ServerHandler::Callback onFinished) {
    if (ServerHandler* server = ServerHandler::Instance()) {
        server->ChangeEmail(email, std::move(onFinished));
    }
}

void PlayerDataController::ChangePassword(const std::string& current, const std::string& fresh,
                                          ServerHandler::Callback onFinished) {
    if (ServerHandler* server = ServerHandler::Instance()) {
        server->ChangePassword(current, fresh, std::move(onFinished));
    }
}

}  // namespace spades
