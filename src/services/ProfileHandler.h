#pragma once
// Composes the cloud profile from the player record, the boards, the locations and the goal season,
// applies a fetched one, and keeps the local copies of the boards, locations and goals in the preference
// file.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "data/AppPrefs.h"
#include "engine/Object.h"
#include "engine/Ref.h"

namespace spades {

class ProfileHandler : public engine::Object {
public:
    using Json = nlohmann::ordered_json;

    static constexpr auto kUserIdKey = "UserId";
    static constexpr auto kOfflineKey = "Offline";
    static constexpr auto kLeaderboardKey = "LeaderboardData";
    static constexpr auto kLocationKey = "LocationData";
    static constexpr auto kGoalsKey = "GoalsData";
    // The account whose changes this device has not yet seen acknowledged by the server.
    static constexpr auto kPendingUploadKey = "PendingUpload";
    // The chat friends are the player's, not the account's: a sync keeps them.
    static constexpr auto kFriendsKey = "Friends";

    // The store must outlive the handler.
    explicit ProfileHandler(AppPrefs& prefs);

    static ProfileHandler* Instance() { return instance.Get(); }
    AppPrefs& Prefs() { return prefs; }

    Json GetFullUserData() const;
    void SaveLocally();
    void SaveOfflineData();
    // Applies a fetched profile whole, or changes nothing and gives the reason it can't be read.
    std::optional<std::string> SetSyncedData(const Json& map, const std::string& userId);
    // The profile last applied changed on the way in (a location game it held in progress was charged as
    // a loss), so the account's copy is behind until it is sent.
    bool SyncChangedProfile() const { return syncChangedProfile; }
    void LoadLocally();
    // Clears the preference file and resets the locations and the goal season.
    void LoadDefaultData();
    // The locations and the goal season back to a new player's.
    void ResetParts();

    std::optional<std::string> PendingUpload();
    void MarkPendingUpload(const std::string& userId);
    void ClearPendingUpload();

protected:
    void Awake() override { instance = engine::Ref<ProfileHandler>(*this); }
    void OnPause(bool paused) override;
    void OnQuit() override { SaveLocally(); }

private:
    static inline engine::Ref<ProfileHandler> instance;
    AppPrefs& prefs;
    bool syncChangedProfile = false;
};

}  // namespace spades
