// The device lock and the profile's upload and fetch of the cloud backend.

#include "data/LocalDataManager.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "services/CloudServerHandler.h"
#include "services/PlayerDataController.h"
#include "services/ProfileHandler.h"

namespace spades {

namespace {

constexpr auto kDevices = "devices";
constexpr auto kUsers = "users";
constexpr auto kDeviceField = "D";

// True only when the waiting changes belong to this very user, so changes left by another account
// are never sent or preferred for this one.
bool PendingFor(const std::optional<std::string>& userId) {
    ProfileHandler* profile = ProfileHandler::Instance();
    return profile && userId && profile->PendingUpload() == userId;
}

}  // namespace

void CloudServerHandler::WatchDevice() {
    // Ends an earlier watch first, so that two listeners never answer the same change.
    StopWatchingDevice();
    engine::Ref<CloudServerHandler> self(*this);
    deviceListener = db->Listen(DocumentPath(kDevices), [self](const platform::DocumentSnapshot& snapshot) {
        if (self) {
            self->DeviceChanged(snapshot);
        }
    });
    // RetryPending calls this method itself to restore a lost watch; the test keeps that from
    // starting a second loop.
    if (!retry.IsRunning()) {
        retry = StartSequence(RetryPending());
    }
}

void CloudServerHandler::StopWatchingDevice() {
    if (deviceListener) {
        db->StopListening(*deviceListener);
        deviceListener.reset();
    }
}

// Decides who holds the account. No document: this device claims it. Its own id: the hold is
// confirmed and the profile is sent or fetched. Another id: this device signs out if it had held
// the account long enough, otherwise it claims the account after a delay.
void CloudServerHandler::DeviceChanged(const platform::DocumentSnapshot& snapshot) {
    if (!IsAuthenticated()) {
        return;
    }
    if (!snapshot.ok) {
        // The watch has ended; the retry loop starts it again.
        engine::Log::Error("The device document could not be watched: {}", snapshot.error);
        deviceListener.reset();
        return;
    }
    if (!snapshot.exists) {
        StartSequence(UpdateDeviceStatusOnDatabase(false));
        // An unsettled profile stays here, as it may not be the account's own.
        if (profileSettled) {
            StartSequence(UpdateDatabase());
        }
        return;
    }
    engine::Log::Info("{}", snapshot.data.dump());
    const std::string holder = snapshot.data.value(kDeviceField, std::string());
    if (holder == deviceId) {
        hasDeviceChecked = true;
        deviceCheckInTime = engine::Time::Real();
        if (PendingFor(UserId()) || newAccount) {
            // This device's own changes are newer than the account's copy.
            profileSettled = true;
            StartSequence(UpdateProfileInternal());
        } else {
            FetchProfile();
        }
        return;
    }
    // The hold counts from the last snapshot that named this device. A device that has just signed
    // in has no confirmed hold, so it goes on to claim the account and is not signed out.
    if (hasDeviceChecked && engine::Time::Real() - deviceCheckInTime > kDeviceHoldSeconds) {
        hasDeviceChecked = false;
        if (ProfileHandler* profile = ProfileHandler::Instance()) {
            profile->ClearPendingUpload();
        }
        SignOut({}, false);
        StartSequence(ForcedLogout());
        return;
    }
    StartSequence(DifferentDeviceLinked());
}

engine::Sequence CloudServerHandler::DifferentDeviceLinked() {
    co_await engine::Seconds{kClaimDelaySeconds};
    ForceLoginThisDevice();
}

void CloudServerHandler::ForceLoginThisDevice() {
    // Checked again because the player may have signed out during the claim delay.
    if (!IsAuthenticated()) {
        return;
    }
    // What this device had not sent belongs to the account as it stood here; the claim takes the
    // account's copy instead.
    if (ProfileHandler* profile = ProfileHandler::Instance()) {
        profile->ClearPendingUpload();
    }
    StartSequence(UpdateDeviceStatusOnDatabase(true));
}

engine::Sequence CloudServerHandler::ForcedLogout() {
    if (notice) {
        notice(kLoggedOutTitle.Text(), kLoggedOutMessage.Text(), [] {
            if (PlayerDataController* players = PlayerDataController::Instance()) {
                players->Logout();
            }
        });
    }
    co_await engine::NextFrame{};
}

engine::Sequence CloudServerHandler::UpdateDeviceStatusOnDatabase(bool isForceUpdate) {
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    fields[kDeviceField] = deviceId;
    // Only the device field is merged here. The hold itself is confirmed in DeviceChanged, when a
    // snapshot names this device.
    auto write = db->Merge(DocumentPath(kDevices), fields);
    co_await write;
    if (isForceUpdate) {
        // Waits for the claim's write to finish before it asks for the account's copy.
        FetchProfile();
    }
}

void CloudServerHandler::FetchProfile() {
    if (!fetching) {
        StartSequence(FetchProfileInternal());
    }
}

void CloudServerHandler::UpdateProfile() {
    ProfileHandler* profile = ProfileHandler::Instance();
    if (!IsAuthenticated()) {
        if (profile) {
            profile->SaveOfflineData();
        }
        return;
    }
    if (!profileSettled) {
        // Until the account's own profile is here, the local one is not the account's to send.
        return;
    }
    if (profile && UserId()) {
        // The marker is set before the upload and cleared only after a successful one, so a failed
        // upload, or a change made before the device is confirmed, is left for RetryPending to
        // send.
        profile->MarkPendingUpload(*UserId());
        profile->SaveLocally();
    }
    if (hasDeviceChecked) {
        StartSequence(UpdateProfileInternal());
    }
}

engine::Sequence CloudServerHandler::FetchProfileInternal() {
    if (!IsAuthenticated()) {
        co_await engine::NextFrame{};
        co_return;
    }
    // Set and cleared around the whole fetch, because FetchDatabase returns early in several
    // places. FetchProfile and RetryPending read it to avoid a second fetch.
    fetching = true;
    co_await FetchDatabase();
    fetching = false;
    if (ProfileHandler* profile = ProfileHandler::Instance()) {
        profile->SaveLocally();
    }
}

engine::Sequence CloudServerHandler::FetchDatabase() {
    fetchDatabaseLogs = "Fetching Started. ";
    if (!Reachable()) {
        co_return;
    }
    const std::string userId = UserId().value_or("");
    auto read = db->Read(std::string(kUsers) + "/" + userId);
    fetchDatabaseLogs += "Fetch Request Sent. ";
    const platform::DocumentSnapshot snapshot = co_await read;
    fetchDatabaseLogs += "Fetch Request Finished: True";
    // The player may have signed out or switched accounts during the read; the result would then
    // belong to someone else's profile.
    if (!IsAuthenticated() || UserId() != userId) {
        co_return;
    }
    fetchDatabaseLogs += "Peeping Fetch Result. ";
    // profileSettled is left as it was, so if it is still false the retry loop fetches again.
    if (!snapshot.ok) {
        engine::Log::Error("The profile could not be fetched: {}", snapshot.error);
        co_return;
    }
    if (!snapshot.exists) {
        // The account has no copy yet, so the local profile becomes its first one.
        profileSettled = true;
        co_await UpdateDatabase();
        co_return;
    }
    fetchDatabaseLogs += "Snapshot Found. ";
    if (PendingFor(userId)) {
        // A change made here since the fetch began is newer than what was read.
        fetchDatabaseLogs += " Data loaded. ";
        co_return;
    }
    if (auto error = ProfileHandler::Instance()->SetSyncedData(snapshot.data, userId)) {
        engine::Log::Error("The fetched profile can't be read: {}", *error);
        fetchDatabaseLogs += *error + " ";
    } else {
        // Must come before UpdateProfile below, which sends nothing while the profile is
        // unsettled.
        profileSettled = true;
        TakeAccountIntoRecord();
        if (ProfileHandler::Instance()->SyncChangedProfile()) {
            // Else every later fetch would charge the same abandoned game again.
            UpdateProfile();
        }
    }
    fetchDatabaseLogs += " Data loaded. ";
}

engine::Sequence CloudServerHandler::UpdateProfileInternal() {
    ProfileHandler* profile = ProfileHandler::Instance();
    if (!IsAuthenticated()) {
        if (profile) {
            profile->SaveOfflineData();
        }
        co_return;
    }
    if (profile) {
        profile->SaveLocally();
    }
    co_await UpdateDatabase();
}

engine::Sequence CloudServerHandler::UpdateDatabase() {
    // One upload at a time, in the order asked: two in flight could land in either order, and the older
    // would win.
    const int ticket = nextUploadTicket++;
    // With tickets 4 and 5 handed out, 5 waits here until 4 has finished and moved the serving
    // number on.
    auto turn = [this, ticket] { return servingUploadTicket == ticket; };
    co_await engine::Until(turn);
    // The destructor moves the line on at every way out, including the early returns. An exit that
    // skipped it would block all later uploads.
    struct NextInLine {
        int& serving;
        ~NextInLine() { ++serving; }
    } nextInLine{servingUploadTicket};
    // Taken as failed until the write succeeds, so each early return leaves the right answer
    // behind.
    lastUploadFailed = true;
    if (!Reachable() || ProfileHandler::Instance() == nullptr) {
        co_return;
    }
    ProfileHandler& profile = *ProfileHandler::Instance();
    const std::string userId = UserId().value_or("");
    // Collected only after the turn has come, so a queued upload sends the profile as it stands
    // now and not as it was when asked for.
    const auto map = profile.GetFullUserData();
    uploading = true;
    auto merge = db->Merge(std::string(kUsers) + "/" + userId, map);
    const platform::DocumentWrite write = co_await merge;
    uploading = false;
    if (!write.ok) {
        engine::Log::Error("The profile could not be uploaded: {}", write.error);
        co_return;
    }
    lastUploadFailed = false;
    profile.Prefs().SetString(ProfileHandler::kUserIdKey, userId);
    // A marker that names another user stays: this upload didn't carry that user's changes.
    if (profile.PendingUpload() == userId) {
        profile.ClearPendingUpload();
    }
    profile.SaveLocally();
    engine::Log::Info("Database Updated");
}

// Runs until sign-out and does at most one thing a round, in order of need: restore the watch,
// then fetch an unsettled profile, then send pending changes. The last two wait until the device
// is confirmed as the holder.
engine::Sequence CloudServerHandler::RetryPending() {
    while (IsAuthenticated()) {
        co_await engine::RealSeconds{kRetrySeconds};
        if (!IsAuthenticated()) {
            break;
        }
        if (!deviceListener) {
            WatchDevice();
        } else if (hasDeviceChecked && !profileSettled && !fetching) {
            FetchProfile();
        } else if (hasDeviceChecked && profileSettled && !uploading && PendingFor(UserId())) {
            StartSequence(UpdateProfileInternal());
        }
    }
}

void CloudServerHandler::OnQuit() {
    ProfileHandler* profile = ProfileHandler::Instance();
    if (profile) {
        profile->SaveLocally();
    }
    const auto userId = UserId();
    if (profile && userId && IsAuthenticated() && profileSettled) {
        // Marks the profile as unsent even if nothing changed, so the final state goes up below
        // and the marker remains if that write doesn't succeed.
        profile->MarkPendingUpload(*userId);
    }
    // PendingFor is false without a profile or a user id, so both can be used without a test after
    // this line.
    if (!IsAuthenticated() || !hasDeviceChecked || !profileSettled || !PendingFor(userId) || !Reachable()) {
        return;
    }
    auto write = db->Merge(std::string(kUsers) + "/" + *userId, profile->GetFullUserData());
    if (waitForWork) {
        // The wait has a limit so that a slow server can't hold up quitting for good. The marker
        // is cleared only if the write is known to have succeeded by then.
        waitForWork([write] { return write.IsCompleted(); }, kQuitWaitSeconds);
    }
    if (write.IsCompleted() && write.Result().ok) {
        profile->Prefs().SetString(ProfileHandler::kUserIdKey, *userId);
        profile->ClearPendingUpload();
    }
}

}  // namespace spades
