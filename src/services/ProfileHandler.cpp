/*
 * Joins the player record, the boards and the models in kParts into one JSON profile, and spreads
 * a fetched profile back over them. The live models are the source for both the upload and the
 * local copies, so they must be changed before SaveLocally runs. SetSyncedData first validates the
 * player part, then wipes the preference file, applies the form and saves again. Boards and parts
 * are skipped when their handler does not exist.
 */
#include "services/ProfileHandler.h"

#include "data/JsonValues.h"
#include "data/LocalDataManager.h"
#include "economy/CoinManager.h"
#include "economy/GoalHandler.h"
#include "economy/LocationHandler.h"
#include "engine/Log.h"
#include "services/ChatLink.h"
#include "services/CloudLeaderboardHandler.h"
#include "services/PlayerDataController.h"
#include "services/ServerHandler.h"

namespace spades {

namespace {

using Json = ProfileHandler::Json;

// The models that a profile carries beside the player and the boards, each under its own key of the
// preference file.
struct Part {
    // Names the copy in the preference file only; the key inside the profile is chosen by the
    // model's own add.
    const char* savedKey;
    // Must be true before add or apply is called, as both use the model's instance without a
    // check.
    bool (*present)();
    Json (*add)(Json map);
    void (*apply)(const Json& map);
};

constexpr Part kParts[] = {
    {ProfileHandler::kLocationKey, [] { return LocationHandler::Instance() != nullptr; },
     [](Json map) { return LocationHandler::Instance()->GetLocationData(std::move(map)); },
     [](const Json& map) { LocationHandler::Instance()->SetLocationData(map); }},
    {ProfileHandler::kGoalsKey, [] { return GoalHandler::Instance() != nullptr; },
     [](Json map) { return GoalHandler::Instance()->GetGoalsData(std::move(map)); },
     [](const Json& map) { GoalHandler::Instance()->SetGoalsData(map); }},
};

}  // namespace

ProfileHandler::ProfileHandler(AppPrefs& prefs) : engine::Object("ProfileHandler"), prefs(prefs) {}

ProfileHandler::Json ProfileHandler::GetFullUserData() const {
    Json map =
        PlayerDataController::Instance() ? PlayerDataController::Instance()->GetFullData() : Json::object();
    if (CloudLeaderboardHandler* boards = CloudLeaderboardHandler::Instance()) {
        boards->GetLeaderboardData(map);
    }
    for (const Part& part : kParts) {
        if (part.present()) {
            // The map is moved through each part, which returns it with its own data added, so the
            // result has to be assigned back.
            map = part.add(std::move(map));
        }
    }
    return map;
}

// Each board or part copy is composed from an empty map, so it holds that model's data alone and
// can be loaded without the rest.
void ProfileHandler::SaveLocally() {
    if (CloudLeaderboardHandler* boards = CloudLeaderboardHandler::Instance()) {
        Json local = Json::object();
        boards->GetLeaderboardData(local);
        prefs.SetString(kLeaderboardKey, JsonValues::Compact(local));
    }
    for (const Part& part : kParts) {
        if (part.present()) {
            prefs.SetString(part.savedKey, JsonValues::Compact(part.add(Json::object())));
        }
    }
    if (LocalDataManager* save = LocalDataManager::Instance()) {
        save->Save();
    }
    engine::Log::Info("Data Saved Locally");
}

void ProfileHandler::SaveOfflineData() {
    prefs.SetInt(kOfflineKey, 1);
    SaveLocally();
}

std::optional<std::string> ProfileHandler::SetSyncedData(const Json& map, const std::string& userId) {
    const auto nowMillis = static_cast<std::int64_t>(ServerHandler::GetCurrentTimeStamp());
    // Read before anything is touched: a form that fails here leaves the preferences and the
    // models as they were.
    auto player = PlayerDataController::ReadServerForm(map, userId, nowMillis);
    if (!player) {
        return player.Error();
    }
    // Taken out before DeleteAll, which would remove the friends with everything else.
    const std::optional<std::string> friends = prefs.GetString(kFriendsKey);
    prefs.DeleteAll();
    if (friends) {
        prefs.SetString(kFriendsKey, *friends);
    }
    // The controller must exist here; unlike the boards and the parts, it is not optional.
    PlayerDataController::Instance()->SetLocalPlayerInfo(player.Value());
    if (CloudLeaderboardHandler* boards = CloudLeaderboardHandler::Instance()) {
        boards->SetLeaderboardData(&map);
    }
    // A profile without a part resets it: the server's copy wins.
    syncChangedProfile = false;
    for (const Part& part : kParts) {
        if (part.present()) {
            part.apply(map);
            // Reads the part back after applying it and compares the result with what was sent. If
            // the server had a game in progress and the model now holds a loss, the two differ and
            // the flag is set.
            const Json applied = part.add(Json::object());
            const auto& key = applied.begin().key();
            // The contains test must come first, because operator[] on a const map needs an
            // existing key. A part missing from the profile does not set the flag.
            syncChangedProfile = syncChangedProfile || (map.contains(key) && map[key] != applied[key]);
        }
    }
    SaveLocally();
    if (ServerHandler* server = ServerHandler::Instance()) {
        server->SetHasDataConflict(false);
    }
    engine::Log::Info("Database Fetched");
    if (CloudLeaderboardHandler* boards = CloudLeaderboardHandler::Instance()) {
        boards->CheckForPrize();
    }
    ChatLink::ConnectAfterSync(userId);
    return std::nullopt;
}

void ProfileHandler::LoadLocally() {
    if (LocalDataManager* save = LocalDataManager::Instance()) {
        save->Load();
    }
    const std::string boards = prefs.GetString(kLeaderboardKey, "");
    if (!boards.empty() && CloudLeaderboardHandler::Instance()) {
        // With exceptions turned off, broken text parses to a discarded value, which is no object
        // and is skipped.
        const Json map = Json::parse(boards, nullptr, false);
        if (map.is_object()) {
            CloudLeaderboardHandler::Instance()->SetLeaderboardData(&map);
        }
    }
    // An empty or unreadable copy leaves that model as it was.
    for (const Part& part : kParts) {
        const std::string saved = prefs.GetString(part.savedKey, "");
        if (saved.empty() || !part.present()) {
            continue;
        }
        const Json map = Json::parse(saved, nullptr, false);
        if (map.is_object()) {
            part.apply(map);
        }
    }
}

void ProfileHandler::LoadDefaultData() {
    prefs.DeleteAll();
    ResetParts();
}

void ProfileHandler::ResetParts() {
    for (const Part& part : kParts) {
        if (part.present()) {
            // A null map is the reset request, the counterpart of the object passed when a copy is
            // loaded.
            part.apply(Json());
        }
    }
}

std::optional<std::string> ProfileHandler::PendingUpload() {
    std::string userId = prefs.GetString(kPendingUploadKey, "");
    // An empty id counts as no pending upload.
    return userId.empty() ? std::nullopt : std::optional(userId);
}

// Flushed at once, so the mark does not have to wait for a later save to be written.
void ProfileHandler::MarkPendingUpload(const std::string& userId) {
    prefs.SetString(kPendingUploadKey, userId);
    prefs.Flush();
}

void ProfileHandler::ClearPendingUpload() {
    if (prefs.HasKey(kPendingUploadKey)) {
        prefs.DeleteKey(kPendingUploadKey);
        prefs.Flush();
    }
}

void ProfileHandler::OnPause(bool paused) {
    // Only going into the pause saves; resuming changes nothing.
    if (paused) {
        SaveLocally();
    }
}

}  // namespace spades
