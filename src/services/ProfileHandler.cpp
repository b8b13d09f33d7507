#include "services/ProfileHandler.h"

#include "data/JsonValues.h"
#include "data/LocalDataManager.h"
#include "engine/Log.h"
#include "services/CloudLeaderboardHandler.h"
#include "services/PlayerDataController.h"
#include "services/ServerHandler.h"

namespace spades {

ProfileHandler::ProfileHandler(AppPrefs& prefs) : engine::Object("ProfileHandler"), prefs(prefs) {}

ProfileHandler::Json ProfileHandler::GetFullUserData() const {
    Json map =
        PlayerDataController::Instance() ? PlayerDataController::Instance()->GetFullData() : Json::object();
    if (CloudLeaderboardHandler* boards = CloudLeaderboardHandler::Instance()) {
        boards->GetLeaderboardData(map);
    }
    return map;
}

void ProfileHandler::SaveLocally() {
    if (CloudLeaderboardHandler* boards = CloudLeaderboardHandler::Instance()) {
        Json local = Json::object();
        boards->GetLeaderboardData(local);
        prefs.SetString(kLeaderboardKey, JsonValues::Compact(local));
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
    auto player = PlayerDataController::ReadServerForm(map, userId, nowMillis);
    if (!player) {
        return player.Error();
    }
    const std::optional<std::string> friends = prefs.GetString(kFriendsKey);
    prefs.DeleteAll();
    if (friends) {
        prefs.SetString(kFriendsKey, *friends);
    }
    PlayerDataController::Instance()->SetLocalPlayerInfo(player.Value());
    if (CloudLeaderboardHandler* boards = CloudLeaderboardHandler::Instance()) {
        boards->SetLeaderboardData(&map);
    }
    SaveLocally();
    if (ServerHandler* server = ServerHandler::Instance()) {
        server->SetHasDataConflict(false);
    }
    engine::Log::Info("Database Fetched");
    if (CloudLeaderboardHandler* boards = CloudLeaderboardHandler::Instance()) {
        boards->CheckForPrize();
    }
    return std::nullopt;
}

void ProfileHandler::LoadLocally() {
    if (LocalDataManager* save = LocalDataManager::Instance()) {
        save->Load();
    }
    const std::string boards = prefs.GetString(kLeaderboardKey, "");
    if (!boards.empty() && CloudLeaderboardHandler::Instance()) {
        const Json map = Json::parse(boards, nullptr, false);
        if (map.is_object()) {
            CloudLeaderboardHandler::Instance()->SetLeaderboardData(&map);
        }
    }
}

void ProfileHandler::LoadDefaultData() {
    prefs.DeleteAll();
}

std::optional<std::string> ProfileHandler::PendingUpload() {
    std::string userId = prefs.GetString(kPendingUploadKey, "");
    return userId.empty() ? std::nullopt : std::optional(userId);
}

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
    if (paused) {
        SaveLocally();
    }
}

}  // namespace spades
