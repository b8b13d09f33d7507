/*
 * Runs sign-in and account operations as sequences that await the authentication service, bring
 * the saved player record up to date and answer the caller's callback. AuthStateChanged is where a
 * new sign-in state takes hold: Start, the service's listener and LateUpdate lead to it, and it
 * resets the per-account flags before the device is watched again. Registering takes the new
 * account into the record and then uploads, while a password login answers and then fetches. The
 * flags hasDeviceChecked and profileSettled decide whether signing out may upload first.
 */
#include "services/CloudServerHandler.h"

#include "data/LocalDataManager.h"
#include "engine/Log.h"
#include "services/ChatLink.h"
#include "services/ProfileHandler.h"

namespace spades {

namespace {

// HasSocialLinked looks for this same string among the user's providers, so linking and checking
// must keep using one constant.
constexpr auto kSocialProvider = "social";
constexpr auto kGamesProvider = "games";

std::int64_t NowMillis() {
    return static_cast<std::int64_t>(ServerHandler::GetCurrentTimeStamp());
}

}  // namespace

CloudServerHandler::CloudServerHandler(std::unique_ptr<platform::CloudAuth> auth,
                                       std::unique_ptr<platform::DocumentDatabase> db,
                                       std::unique_ptr<platform::Reachability> reachability,
                                       std::string deviceId, Notice notice, WaitForWork waitForWork)
    : auth(std::move(auth)),
      db(std::move(db)),
      reachability(std::move(reachability)),
      deviceId(std::move(deviceId)),
      notice(std::move(notice)),
      waitForWork(std::move(waitForWork)) {}

CloudServerHandler::~CloudServerHandler() = default;

// Failed shares the final return, so a status outside the enumerators also counts as a failure.
ServerHandler::ResponseType CloudServerHandler::ResultOf(const platform::AuthResult& result) {
    switch (result.status) {
        case platform::AuthResult::Status::Success:
            return ResponseType::Success;
        case platform::AuthResult::Status::Canceled:
            return ResponseType::Canceled;
        case platform::AuthResult::Status::Failed:
            break;
    }
    return ResponseType::Failed;
}

// For the collection "users" and the id "u7" the path is "users/u7". The id comes from UserId(),
// so it may be the stored one when nobody is signed in.
std::string CloudServerHandler::DocumentPath(const char* collection) const {
    return std::string(collection) + "/" + UserId().value_or("");
}

void CloudServerHandler::Start() {
    engine::Ref<CloudServerHandler> self(*this);
    // The listener can be called later at a time of the service's choosing, so it tests the
    // reference before using the handler.
    auth->SetStateListener([self] {
        if (self) {
            self->AuthStateChanged();
        }
    });
    // The backend reports the sign-in state as soon as it starts.
    AuthStateChanged();
}

void CloudServerHandler::OnDestroy() {
    // The empty listener takes the place of the one set in Start, so later state changes no longer
    // lead here.
    auth->SetStateListener({});
    StopWatchingDevice();
}

// Catches a sign-in state that differs from the IsAuthenticated flag. The difference must last for
// two calls in a row: the first only sets changeInNextFrame, the second acts. If both agree again
// in between, the count starts over, so a change the listener handles in time isn't handled twice.
void CloudServerHandler::LateUpdate() {
    const bool signedIn = auth->CurrentUser().has_value();
    if (signedIn == IsAuthenticated()) {
        changeInNextFrame = false;
        return;
    }
    if (!changeInNextFrame) {
        changeInNextFrame = true;
        return;
    }
    changeInNextFrame = false;
    AuthStateChanged();
}

// Prefers the signed-in user's id and falls back to the id stored in the profile's preferences. A
// value is therefore no proof of a sign-in; code that needs one must also ask IsAuthenticated().
std::optional<std::string> CloudServerHandler::UserId() const {
    if (const auto& user = auth->CurrentUser(); user && !user->userId.empty()) {
        return user->userId;
    }
    ProfileHandler* profile = ProfileHandler::Instance();
    return profile ? profile->Prefs().GetString(ProfileHandler::kUserIdKey) : std::nullopt;
}

void CloudServerHandler::AuthStateChanged() {
    const auto& user = auth->CurrentUser();
    // Read before the flag is overwritten, since afterwards an account that just left looks the
    // same as a start without one.
    const bool wasSignedIn = IsAuthenticated();
    SetIsAuthenticated(user.has_value());
    SetHasAuthenticationChecked(true);
    engine::Log::Info("Authenticated Changed: {}", user ? "True" : "False");
    db->SignInChanged();
    // The watch and both flags belong to the previous account. They are dropped before the branch
    // below, so neither a sign-out nor a change of account carries them over.
    StopWatchingDevice();
    hasDeviceChecked = false;
    profileSettled = false;
    if (!user) {
        ClearRegistrationWhenSignedOut();
        // The chat speaks for the device again, not for the account that left.
        if (wasSignedIn) {
            ChatLink::ConnectToServer(true);
        }
        return;
    }
    // The account counts as an existing one until TakeNewAccount says otherwise.
    newAccount = false;
    auth->Reload();
    WatchDevice();
}

// Writes the record only if it was still marked as registered, so repeated signed-out reports
// cause no further saves. The stored userId is left as it is.
void CloudServerHandler::ClearRegistrationWhenSignedOut() {
    // The login screen can then be reached; the player's data stays on the device.
    if (LocalDataManager* save = LocalDataManager::Instance(); save && save->SavedPlayer.isRegistered) {
        save->SavedPlayer.isRegistered = false;
        save->Save();
    }
}

void CloudServerHandler::TakeNewAccount() {
    // A new account has no profile but this device's: nothing is fetched over it, and its first upload is
    // marked until the server has it, so that a fetch overtaking it can't undo the registration.
    newAccount = true;
    // There is nothing to fetch, so the profile counts as settled at once, which SigningOut
    // requires before it uploads.
    profileSettled = true;
    TakeAccountIntoRecord();
    if (ProfileHandler* profile = ProfileHandler::Instance(); profile && UserId()) {
        profile->MarkPendingUpload(*UserId());
    }
}

void CloudServerHandler::TakeAccountIntoRecord() {
    LocalDataManager* save = LocalDataManager::Instance();
    const auto userId = UserId();
    // The authentication check matters because UserId() can return a stored id while signed out,
    // and that must not mark the record as registered. Only the record in memory changes here.
    if (save && IsAuthenticated() && userId) {
        save->SavedPlayer.userId = *userId;
        save->SavedPlayer.isRegistered = true;
    }
}

void CloudServerHandler::LoginAsGuest(Callback callback) {
    StartSequence(Register(auth->SignInAnonymously(), std::move(callback)));
}

void CloudServerHandler::LoginAsCustom(const std::string& email, const std::string& password,
                                       Callback callback) {
    StartSequence(Login(auth->SignIn(email, password), std::move(callback)));
}

// Answers before the fetch begins, so Success means that the account is signed in, not that its
// profile has arrived; IsProfileSettled() tells the latter.
engine::Sequence CloudServerHandler::Login(engine::Task<platform::AuthResult> task, Callback callback) {
    const platform::AuthResult result = co_await task;
    if (!result.Succeeded()) {
        engine::Log::Error("The sign-in failed: {}", result.error);
    }
    Answer(callback, ResultOf(result));
    co_await FetchProfileInternal();
}

void CloudServerHandler::RegisterCustom(const std::string&, const std::string& email,
                                        const std::string& password, Callback callback) {
    StartSequence(Register(auth->Register(email, password), std::move(callback)));
}

engine::Sequence CloudServerHandler::Register(engine::Task<platform::AuthResult> task, Callback callback) {
    const platform::AuthResult result = co_await task;
    if (result.Succeeded()) {
        // Done before the answer, so the callback already finds the account's id in the record,
        // and before the upload, so the pending mark is in place when it starts.
        TakeNewAccount();
    }
    Answer(callback, ResultOf(result));
    co_await UpdateProfileInternal();
}

void CloudServerHandler::ReAuthenticate(const std::string& email, const std::string& password,
                                        BoolCallback callback) {
    // Without a user the answer is given at once, inside this call. Otherwise it comes through
    // Answering on a later frame, and both a cancelled and a failed attempt become false.
    if (!auth->CurrentUser()) {
        if (callback) {
            callback(false);
        }
        return;
    }
    auto answer = [callback](ResponseType result) {
        if (callback) {
            callback(result == ResponseType::Success);
        }
    };
    StartSequence(Answering(auth->Reauthenticate(email, password), answer));
}

// Shared by the operations that change no state here and only pass on a result. The extra frame
// keeps the callback from running in the same step in which the service's task completes.
engine::Sequence CloudServerHandler::Answering(engine::Task<platform::AuthResult> task, Callback callback) {
    const platform::AuthResult result = co_await task;
    co_await engine::NextFrame{};
    Answer(callback, ResultOf(result));
}

void CloudServerHandler::ForgotPassword(const std::string& email, Callback callback) {
    StartSequence(Answering(auth->SendPasswordReset(email), std::move(callback)));
}

void CloudServerHandler::ChangeEmail(const std::string& email, Callback callback) {
    StartSequence(Answering(auth->ChangeEmail(email), std::move(callback)));
}

void CloudServerHandler::ChangePassword(const std::string& current, const std::string& fresh,
                                        Callback callback) {
    StartSequence(Answering(auth->ChangePassword(current, fresh), std::move(callback)));
}

void CloudServerHandler::LoginAsSocial(Callback callback) {
    StartSequence(SocialSignIn(std::move(callback), false));
}

void CloudServerHandler::LinkSocial(Callback callback) {
    StartSequence(SocialSignIn(std::move(callback), true));
}

// Works in two steps: the provider's login yields a token, which then either signs in or is linked
// to the current account. The callback is held by value because the sequence outlives the call
// that started it.
engine::Sequence CloudServerHandler::SocialSignIn(Callback callback, bool link) {
    const std::string name =
        LocalDataManager::Instance() ? LocalDataManager::GetSavedPlayer().displayName : "";
    auto login = auth->SocialLogin(name);
    const platform::ProviderGrant grant = co_await login;
    // Any unsuccessful first step, or a grant without a token, is answered as Canceled. Failed can
    // only come from the second step.
    if (!grant.result.Succeeded() || grant.token.empty()) {
        Answer(callback, ResponseType::Canceled);
        co_return;
    }
    // Named first: GCC 12 destroys the operand of a co_await on a conditional twice.
    auto request = link ? auth->LinkCredential(kSocialProvider, grant.token)
                        : auth->SignInWithCredential(kSocialProvider, grant.token);
    const platform::AuthResult result = co_await request;
    if (!result.Succeeded()) {
        engine::Log::Error("The social sign-in failed: {}", result.error);
        Answer(callback, ResultOf(result));
        co_return;
    }
    if (result.created) {
        TakeNewAccount();
    }
    // An account that already existed gets its id into the record here; for one just created this
    // repeats the same values.
    TakeAccountIntoRecord();
    if (!grant.identity.empty()) {
        if (ProfileHandler::Instance()) {
            ProfileHandler::Instance()->SaveLocally();
        }
        ChatLink::ConnectToServer(true);
    }
    const auto& user = auth->CurrentUser();
    // The server's time is preferred, as createdAtMillis is compared with it and a device clock
    // may be off; zero means the answer carried none.
    const std::int64_t now = result.serverTimeMillis != 0 ? result.serverTimeMillis : NowMillis();
    // With kNewUserSeconds at 10 the limit is 10000 ms: an account created 9999 ms ago is fresh,
    // one created 10000 ms ago is not.
    const bool fresh =
        user && now - user->createdAtMillis < static_cast<std::int64_t>(kNewUserSeconds * 1000);
    // Linking answers Success even for a fresh account, because the player was already signed in.
    Answer(callback, fresh && !link ? ResponseType::NewUser : ResponseType::Success);
}

void CloudServerHandler::LoginOrLinkGamesPlatform(const std::string& authCode) {
    StartSequence(GamesPlatformSignIn(authCode));
}

// The code is taken by value, since the reference given to LoginOrLinkGamesPlatform may end while
// this sequence still waits.
engine::Sequence CloudServerHandler::GamesPlatformSignIn(std::string authCode) {
    auto checked = [this] { return HasAuthenticationChecked(); };
    // Before the first check IsAuthenticated() can still be false for a returning player, and the
    // code would then sign in instead of linking.
    co_await engine::Until(checked);
    const bool link = IsAuthenticated();
    ProfileHandler* profile = ProfileHandler::Instance();
    // Signed out but with a stored id, the device already has an account, so this sign-in leaves
    // it alone.
    if (!link && profile && !profile->Prefs().GetString(ProfileHandler::kUserIdKey, "").empty()) {
        co_return;
    }
    // Named first: GCC 12 destroys the operand of a co_await on a conditional twice.
    auto request = link ? auth->LinkCredential(kGamesProvider, authCode)
                        : auth->SignInWithCredential(kGamesProvider, authCode);
    const platform::AuthResult result = co_await request;
    const char* what = link ? "link" : "sign-in";
    if (result.status == platform::AuthResult::Status::Canceled) {
        engine::Log::Error("The games-platform {} was cancelled", what);
        co_return;
    }
    if (!result.Succeeded()) {
        engine::Log::Error("The games-platform {} failed: {}", what, result.error);
        co_return;
    }
    const auto& user = auth->CurrentUser();
    if (!user) {
        co_return;
    }
    engine::Log::Info("User signed in successfully: {} ({})", user->displayName, user->userId);
    TakeAccountIntoRecord();
    if (LocalDataManager* save = LocalDataManager::Instance()) {
        std::string& name = save->SavedPlayer.displayName;
        // Only an empty name or the placeholder "Guest" is replaced; a name such as "Ada" stays.
        if ((name.empty() || name == "Guest") && !user->displayName.empty()) {
            name = user->displayName;
        }
    }
}

void CloudServerHandler::SignOut(Callback callback, bool updateProfileBeforeSignout) {
    StartSequence(SigningOut(std::move(callback), updateProfileBeforeSignout));
}

engine::Sequence CloudServerHandler::SigningOut(Callback callback, bool updateProfileBeforeSignout) {
    // Without a checked device and a settled profile the upload is skipped and the sign-out goes
    // on.
    if (updateProfileBeforeSignout && hasDeviceChecked && profileSettled) {
        co_await UpdateProfileInternal();
        // A failed upload stops the sign-out, so the player stays signed in and the unsent changes
        // keep their account.
        if (lastUploadFailed) {
            Answer(callback, ResponseType::Failed);
            co_return;
        }
    }
    // The pending mark belongs to the account that is leaving, so it goes before the sign-out.
    if (ProfileHandler* profile = ProfileHandler::Instance()) {
        profile->ClearPendingUpload();
    }
    hasDeviceChecked = false;
    auth->SignOut();
    Answer(callback, ResponseType::Success);
}

void CloudServerHandler::DeleteAccount(Callback callback) {
    StartSequence(Deleting(std::move(callback)));
}

engine::Sequence CloudServerHandler::Deleting(Callback callback) {
    // The watch ends first, so that deleting the device document isn't taken for a change made by
    // another device.
    StopWatchingDevice();
    hasDeviceChecked = false;
    // Both deletes are started before either is awaited, so they can run side by side. They come
    // before the account's own deletion because their paths need its id.
    auto device = db->Delete(DocumentPath("devices"));
    auto profile = db->Delete(DocumentPath("users"));
    co_await device;
    co_await profile;
    bool deleted = device.Result().ok && profile.Result().ok;
    // The account itself goes only once both documents are gone; otherwise it remains and its
    // device is watched again.
    if (deleted) {
        auto deletion = auth->DeleteAccount();
        deleted = (co_await deletion).Succeeded();
    }
    if (!deleted) {
        engine::Log::Error("The account could not be deleted");
        WatchDevice();
        Answer(callback, ResponseType::Failed);
        co_return;
    }
    if (ProfileHandler* handler = ProfileHandler::Instance()) {
        handler->ClearPendingUpload();
    }
    Answer(callback, ResponseType::Success);
}

engine::Sequence CloudServerHandler::CheckLogin() {
    co_await engine::NextFrame{};
    SetIsAuthenticated(auth->CurrentUser().has_value());
}

// Stays true while signed out as long as the preferences hold a user id.
bool CloudServerHandler::HasUserRegistered() const {
    ProfileHandler* profile = ProfileHandler::Instance();
    return IsAuthenticated() ||
           (profile && !profile->Prefs().GetString(ProfileHandler::kUserIdKey, "").empty());
}

bool CloudServerHandler::HasSocialLinked() const {
    const auto& user = auth->CurrentUser();
    if (!user) {
        return false;
    }
    for (const std::string& provider : user->providers) {
        if (provider == kSocialProvider) {
            return true;
        }
    }
    return false;
}

void CloudServerHandler::ChangeName(const std::string& name) {
    if (LocalDataManager::Instance()) {
        LocalDataManager::GetSavedPlayer().displayName = name;
    }
    if (ProfileHandler* profile = ProfileHandler::Instance()) {
        profile->SaveLocally();
    }
}

// The first line shows the handler's flag and "Current User" the service's live state; a
// difference between them is what LateUpdate waits to settle.
std::string CloudServerHandler::GetLogs() const {
    const bool hasUser = auth->CurrentUser().has_value();
    return std::string("IsAuthenticated: ") + (IsAuthenticated() ? "True" : "False") +
           "\nAuth Library: Loaded\nCurrent User: " + (hasUser ? "True" : "False") +
           "\nDocument Database: Loaded\nUser ID: " + UserId().value_or("") + "\n\n" + fetchDatabaseLogs;
}

}  // namespace spades
