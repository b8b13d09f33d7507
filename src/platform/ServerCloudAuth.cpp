/*
 * Runs the account operations against the server and keeps the resulting sign-in, a token and a
 * user, in memory and on disk. Each operation passes Request an OnSuccess value that says what a
 * good answer does to the sign-in. Later changes go through SetSignIn, which saves before it tells
 * the listener, while the constructor restores the last sign-in through Load. The provider calls
 * use Grant instead, which hands back what the server granted and leaves the sign-in alone.
 */
#include "platform/ServerCloudAuth.h"

#include <fstream>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

constexpr std::string_view kSignInFile = "cloud-sign-in.json";
constexpr std::string_view kSecretFile = "identity-secret";
// Written as hex, so the file holds 64 characters.
constexpr std::size_t kSecretBytes = 32;

// Reads a user from a server answer or from the kept file. Without a string userId there is no
// user; the other fields may be missing, and providers that are not strings are skipped.
std::optional<CloudUser> UserFrom(const Json& json) {
    if (!json.is_object() || !json.contains("userId") || !json["userId"].is_string()) {
        return std::nullopt;
    }
    CloudUser user;
    user.userId = json["userId"];
    user.email = AnswerField(json, "email", std::string());
    user.displayName = AnswerField(json, "displayName", std::string());
    user.createdAtMillis = AnswerField(json, "createdAt", std::int64_t{0});
    if (json.contains("providers") && json["providers"].is_array()) {
        for (const auto& provider : json["providers"]) {
            if (provider.is_string()) {
                user.providers.push_back(provider);
            }
        }
    }
    return user;
}

// The keys must match those UserFrom reads, since Load passes the saved object back through it.
Json UserJson(const CloudUser& user) {
    return {{"userId", user.userId},
            {"email", user.email},
            {"displayName", user.displayName},
            {"createdAt", user.createdAtMillis},
            {"providers", user.providers}};
}

// Writes a file that only the player's own user may read, replacing the old one whole.
bool WritePrivate(const fs::path& file, const std::string& text) {
    fs::path temporary = file;
    temporary += ".new";
    // The mode is given at creation, so a new file is at no time open to other users. A leftover
    // from an interrupted write is truncated.
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        return false;
    }
    // A short write counts as a failure. The sync comes before the rename so that the final name
    // does not point at data that has not reached the disk.
    bool written =
        ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
    ::close(fd);
    std::error_code error;
    if (written) {
        fs::rename(temporary, file, error);
    }
    return written && !error;
}

// A missing file reads as an empty string, which Load takes as no sign-in and DeviceSecret as no
// secret.
std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
}

AuthResult ResultOf(const ServerConnection::Answer& answer) {
    AuthResult result;
    result.status = answer.Ok() ? AuthResult::Status::Success : AuthResult::Status::Failed;
    result.error = answer.error;
    result.serverTimeMillis = answer.serverTimeMillis;
    return result;
}

}  // namespace

ServerCloudAuth::ServerCloudAuth(ServerConnection& server, fs::path dataFolder, GamesPlatform gamesPlatform)
    : server(server),
      gamesPlatform(gamesPlatform),
      signInFile(dataFolder / kSignInFile),
      secretFile(dataFolder / kSecretFile) {
    Load();
}

void ServerCloudAuth::Load() {
    // Parsing throws nothing here: damaged text gives a discarded value, which is not an object.
    Json kept = Json::parse(ReadFile(signInFile), nullptr, false);
    if (kept.is_object() && kept.contains("token") && kept["token"].is_string()) {
        token = kept["token"];
        user = UserFrom(AnswerField(kept, "user", Json()));
    }
    // Token and user are restored together or not at all; a token whose user can't be read counts
    // as signed out.
    if (!user) {
        token.clear();
    }
}

void ServerCloudAuth::Save() const {
    // Signing out writes an empty object over the old token rather than removing the file.
    Json kept = user ? Json{{"token", token}, {"user", UserJson(*user)}} : Json::object();
    WritePrivate(signInFile, kept.dump());
}

void ServerCloudAuth::SetSignIn(std::string newToken, std::optional<CloudUser> newUser) {
    // Worked out before the moves below empty the arguments. Only the user id and the token count:
    // after a change of email the user is saved, but the listener is not called.
    bool changed = (user ? user->userId : "") != (newUser ? newUser->userId : "") || token != newToken;
    token = std::move(newToken);
    user = std::move(newUser);
    Save();
    if (changed && stateListener) {
        stateListener();
    }
}

engine::Task<AuthResult> ServerCloudAuth::Request(const std::string& method, const std::string& path,
                                                  std::optional<Json> body, OnSuccess onSuccess) {
    engine::Task<AuthResult> task;
    // The request carries the token held at this moment. The callback copies the alive pointer, so
    // the flag can still be read once this object has gone.
    server.Call(method, path, std::move(body), token,
                [this, task, onSuccess, alive = alive](ServerConnection::Answer answer) mutable {
                    AuthResult result = ResultOf(answer);
                    // Must come before user or SetSignIn is touched, because this object may no
                    // longer exist.
                    if (!*alive) {
                        return;
                    }
                    // Both status and error text must match; a 401 with another error leaves the
                    // sign-in as it is. The task still completes with the failed result.
                    if (answer.status == 401 && answer.error == "unauthenticated" && user) {
                        // The server has ended this sign-in (a reset, a deletion elsewhere).
                        SetSignIn("", std::nullopt);
                    } else if (result.Succeeded()) {
                        switch (onSuccess) {
                            case OnSuccess::Keep:
                                break;
                            case OnSuccess::TakeSignIn:
                                result.created = AnswerField(answer.body, "created", false);
                                SetSignIn(AnswerField(answer.body, "token", std::string()),
                                          UserFrom(AnswerField(answer.body, "user", Json())));
                                break;
                            case OnSuccess::TakeUser:
                                // Here the body itself is the user, while TakeSignIn finds it
                                // under "user". The token stays.
                                SetSignIn(token, UserFrom(answer.body));
                                break;
                            case OnSuccess::SignOut:
                                SetSignIn("", std::nullopt);
                                break;
                        }
                    }
                    // Comes last, so that whoever waits on the task finds the new user and token
                    // in place.
                    task.Complete(std::move(result));
                });
    return task;
}

engine::Task<AuthResult> ServerCloudAuth::SignIn(const std::string& email, const std::string& password) {
    return Request("POST", "/auth/sign-in", Json{{"email", email}, {"password", password}},
                   OnSuccess::TakeSignIn);
}

engine::Task<AuthResult> ServerCloudAuth::Register(const std::string& email, const std::string& password) {
    return Request("POST", "/auth/register", Json{{"email", email}, {"password", password}},
                   OnSuccess::TakeSignIn);
}

engine::Task<AuthResult> ServerCloudAuth::SignInAnonymously() {
    return Request("POST", "/auth/anonymous", Json::object(), OnSuccess::TakeSignIn);
}

engine::Task<AuthResult> ServerCloudAuth::SignInWithCredential(const std::string& provider,
                                                               const std::string& grant) {
    // The provider's grant travels in the body as "token", apart from the bearer token that
    // Request adds.
    return Request("POST", "/auth/credential", Json{{"provider", provider}, {"token", grant}},
                   OnSuccess::TakeSignIn);
}

engine::Task<AuthResult> ServerCloudAuth::LinkCredential(const std::string& provider,
                                                         const std::string& grant) {
    return Request("POST", "/auth/link", Json{{"provider", provider}, {"token", grant}}, OnSuccess::TakeUser);
}

engine::Task<AuthResult> ServerCloudAuth::Reauthenticate(const std::string& email,
                                                         const std::string& password) {
    // Only success or failure matters here; a good answer changes neither token nor user.
    return Request("POST", "/auth/reauthenticate", Json{{"email", email}, {"password", password}},
                   OnSuccess::Keep);
}

engine::Task<AuthResult> ServerCloudAuth::SendPasswordReset(const std::string& email) {
    return Request("POST", "/auth/reset", Json{{"email", email}}, OnSuccess::Keep);
}

engine::Task<AuthResult> ServerCloudAuth::ChangeEmail(const std::string& email) {
    return Request("POST", "/auth/email", Json{{"email", email}}, OnSuccess::TakeUser);
}

engine::Task<AuthResult> ServerCloudAuth::ChangePassword(const std::string& current,
                                                         const std::string& fresh) {
    return Request("POST", "/auth/password", Json{{"password", current}, {"newPassword", fresh}},
                   OnSuccess::Keep);
}

engine::Task<AuthResult> ServerCloudAuth::Reload() {
    return Request("GET", "/auth/user", std::nullopt, OnSuccess::TakeUser);
}

engine::Task<AuthResult> ServerCloudAuth::DeleteAccount() {
    // The local sign-in goes once the server confirms the deletion; without a network the player
    // stays signed in.
    return Request("DELETE", "/auth/user", std::nullopt, OnSuccess::SignOut);
}

void ServerCloudAuth::SignOut() {
    // Sent while token still holds the value that SetSignIn is about to clear. The answer is
    // ignored, so the player is signed out locally even without a network.
    if (!token.empty()) {
        server.Call("POST", "/auth/sign-out", Json::object(), token, [](ServerConnection::Answer) {});
    }
    SetSignIn("", std::nullopt);
}

std::string ServerCloudAuth::DeviceSecret() {
    std::string secret = ReadFile(secretFile);
    // A secret of 64 characters or more is reused, so SocialLogin and GamesAuthCode send the same
    // one from run to run.
    if (secret.size() >= 2 * kSecretBytes) {
        return secret;
    }
    std::random_device device;
    constexpr std::string_view kHex = "0123456789abcdef";
    secret.clear();
    for (std::size_t i = 0; i < 2 * kSecretBytes; ++i) {
        // 16 divides the range of a 32-bit draw evenly, so the remainder favours no digit.
        secret += kHex[device() % kHex.size()];
    }
    WritePrivate(secretFile, secret);
    return secret;
}

engine::Task<ProviderGrant> ServerCloudAuth::Grant(const std::string& path, Json body,
                                                   const std::string& bearer) {
    engine::Task<ProviderGrant> task;
    // A null body makes this a GET without a payload; any other body makes it a POST.
    server.Call(
        body.is_null() ? "GET" : "POST", path, body.is_null() ? std::nullopt : std::optional(body), bearer,
        [task](ServerConnection::Answer answer) mutable {
            ProviderGrant grant;
            grant.result = ResultOf(answer);
            if (answer.Ok()) {
                grant.token = AnswerField(answer.body, "accessToken",
                                          AnswerField(answer.body, "authCode", std::string()));
                // The inner calls are fallbacks, tried in the order userId, playerId, id: an
                // answer with only "playerId" set to "p7" gives the identity "p7".
                grant.identity = AnswerField(
                    answer.body, "userId",
                    AnswerField(answer.body, "playerId", AnswerField(answer.body, "id", std::string())));
                grant.name = AnswerField(answer.body, "name", std::string());
            }
            task.Complete(std::move(grant));
        });
    return task;
}

engine::Task<ProviderGrant> ServerCloudAuth::SocialLogin(const std::string& name) {
    return Grant("/social/login", Json{{"secret", DeviceSecret()}, {"name", name}}, "");
}

engine::Task<ProviderGrant> ServerCloudAuth::SocialProfile(const std::string& accessToken) {
    // The bearer is the provider's access token, not the token of the cloud sign-in.
    return Grant("/social/me", Json(), accessToken);
}

engine::Task<ProviderGrant> ServerCloudAuth::GamesAuthCode() {
    // Answered at once: no request is sent and no secret file is made.
    if (gamesPlatform == GamesPlatform::Off) {
        return engine::Task<ProviderGrant>::Completed({.result = {.status = AuthResult::Status::Canceled}});
    }
    return Grant("/games/sign-in", Json{{"secret", DeviceSecret()}}, "");
}

std::string ServerCloudAuth::SocialPictureUrl(const std::string& identity) const {
    return server.BaseUrl() + "/social/" + identity + "/picture?type=large";
}

}  // namespace platform
