#pragma once
// The backend on the game's own server: sign-in and account operations over the cloud authentication
// service, one device per account through the account's device document, and the profile's upload and
// fetch through the document database.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Sequence.h"
#include "platform/CloudAuth.h"
#include "platform/DocumentDatabase.h"
#include "platform/Reachability.h"
#include "services/ServerHandler.h"
#include "ui/Wording.h"

namespace spades {

class CloudServerHandler : public ServerHandler {
public:
    // A device that held the account longer than this loses it to the device that claims it.
    static constexpr double kDeviceHoldSeconds = 2.0;
    static constexpr double kClaimDelaySeconds = 0.3;
    // A new account: its creation lies less than this before the sign-in's answer.
    static constexpr double kNewUserSeconds = 10.0;
    // How long quitting waits for the last upload.
    static constexpr double kQuitWaitSeconds = 2.0;
    // Between tries of a failed fetch or of a change the server has not acknowledged.
    static constexpr double kRetrySeconds = 3.0;
    static constexpr Wording kLoggedOutTitle{"Accounts", "LoggedOutTitle", "Logged Out"};
    static constexpr Wording kLoggedOutMessage{"Accounts", "LoggedOutMessage",
                                               "You were logged out from this device."};

    // `waitForWork` runs the device's events until the condition holds or the seconds have passed.
    using WaitForWork = std::function<void(const std::function<bool()>& done, double seconds)>;
    using Notice =
        std::function<void(const std::string& title, const std::string& message, std::function<void()> ok)>;

    CloudServerHandler(std::unique_ptr<platform::CloudAuth> auth,
                       std::unique_ptr<platform::DocumentDatabase> db,
                       std::unique_ptr<platform::Reachability> reachability, std::string deviceId,
                       Notice notice, WaitForWork waitForWork);
    ~CloudServerHandler() override;

    std::optional<std::string> UserId() const override;
    std::string GetLogs() const override;
    engine::Sequence CheckLogin() override;
    void FetchProfile() override;
    void UpdateProfile() override;
    void LoginAsGuest(Callback callback) override;
    void LoginAsCustom(const std::string& email, const std::string& password, Callback callback) override;
    void ReAuthenticate(const std::string& email, const std::string& password,
                        BoolCallback callback) override;
    void ForgotPassword(const std::string& email, Callback callback) override;
    void LoginAsSocial(Callback callback) override;
    void LoginOrLinkGamesPlatform(const std::string& authCode) override;
    // This platform has no device maker's account to give an identity, so the sign-in never answers.
    void LoginAsDeviceAccount(Callback /*callback*/) override {}
    void LinkSocial(Callback callback) override;
    void RegisterCustom(const std::string& name, const std::string& email, const std::string& password,
                        Callback callback) override;
    void SignOut(Callback callback, bool updateProfileBeforeSignout) override;
    void DeleteAccount(Callback callback) override;
    void ChangeEmail(const std::string& email, Callback callback) override;
    void ChangePassword(const std::string& current, const std::string& fresh, Callback callback) override;
    bool HasUserRegistered() const override;
    bool HasSocialLinked() const override;
    void ForceLoginThisDevice() override;
    void ChangeName(const std::string& name) override;

    bool HasDeviceChecked() const { return hasDeviceChecked; }
    // The signed-in account's profile has been applied or found absent, or the account is new.
    bool IsProfileSettled() const { return profileSettled; }
    // An upload is being sent or waits for its turn.
    bool IsUploading() const { return servingUploadTicket != nextUploadTicket; }
    platform::DocumentDatabase& Database() { return *db; }

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnQuit() override;

private:
    void AuthStateChanged();
    void WatchDevice();
    void StopWatchingDevice();
    void DeviceChanged(const platform::DocumentSnapshot& snapshot);
    engine::Sequence DifferentDeviceLinked();
    engine::Sequence ForcedLogout();
    engine::Sequence UpdateDeviceStatusOnDatabase(bool isForceUpdate);
    engine::Sequence FetchProfileInternal();
    engine::Sequence FetchDatabase();
    engine::Sequence UpdateProfileInternal();
    engine::Sequence UpdateDatabase();
    engine::Sequence RetryPending();
    engine::Sequence Login(engine::Task<platform::AuthResult> task, Callback callback);
    engine::Sequence Register(engine::Task<platform::AuthResult> task, Callback callback);
    engine::Sequence SocialSignIn(Callback callback, bool link);
    engine::Sequence GamesPlatformSignIn(std::string authCode);
    engine::Sequence Answering(engine::Task<platform::AuthResult> task, Callback callback);
    engine::Sequence SigningOut(Callback callback, bool updateProfileBeforeSignout);
    engine::Sequence Deleting(Callback callback);
    // Takes the account's id and registration into the saved record, fetched or not.
    void TakeAccountIntoRecord();
    void TakeNewAccount();
    void ClearRegistrationWhenSignedOut();
    bool Reachable() const { return reachability->IsReachable(); }
    static ResponseType ResultOf(const platform::AuthResult& result);
    std::string DocumentPath(const char* collection) const;

    std::unique_ptr<platform::CloudAuth> auth;
    std::unique_ptr<platform::DocumentDatabase> db;
    std::unique_ptr<platform::Reachability> reachability;
    std::string deviceId;
    Notice notice;
    WaitForWork waitForWork;

    bool hasDeviceChecked = false;
    std::optional<platform::DocumentDatabase::ListenerId> deviceListener;
    double deviceCheckInTime = 0;
    std::string fetchDatabaseLogs;
    bool changeInNextFrame = false;
    bool profileSettled = false;
    bool newAccount = false;
    bool fetching = false;
    bool uploading = false;
    int nextUploadTicket = 0;
    int servingUploadTicket = 0;
    bool lastUploadFailed = false;
    bool signingOut = false;
    engine::SequenceHandle retry;
};

}  // namespace spades
