#pragma once
// The cloud authentication service as the game uses it: e-mail and credential sign-ins, account operations
// and the sign-in state, which outlives a restart of the game.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Task.h"

namespace platform {

struct CloudUser {
    std::string userId;
    std::string email;
    std::string displayName;
    std::int64_t createdAtMillis = 0;
    std::vector<std::string> providers;
};

struct AuthResult {
    enum class Status { Success, Canceled, Failed };
    Status status = Status::Failed;
    // The server's error code ("wrong-credentials", "email-in-use", ...) or the network's error text.
    std::string error;
    // True when this sign-in made the account.
    bool created = false;
    // The server's clock at the answer, in milliseconds since 1970; 0 when unknown.
    std::int64_t serverTimeMillis = 0;

    bool Succeeded() const { return status == Status::Success; }
};

// A grant of one of the server's identity providers: a social access token or a games auth code.
struct ProviderGrant {
    AuthResult result;
    std::string token;
    std::string identity;
    std::string name;
};

class CloudAuth {
public:
    virtual ~CloudAuth() = default;

    // The signed-in account, also when the server cannot be reached; none when signed out.
    virtual const std::optional<CloudUser>& CurrentUser() const = 0;
    // Called on the main thread whenever the signed-in account changes.
    virtual void SetStateListener(std::function<void()> listener) = 0;

    virtual engine::Task<AuthResult> SignIn(const std::string& email, const std::string& password) = 0;
    virtual engine::Task<AuthResult> Register(const std::string& email, const std::string& password) = 0;
    virtual engine::Task<AuthResult> SignInAnonymously() = 0;
    // `provider` is "social" or "games"; `token` the grant of that provider.
    virtual engine::Task<AuthResult> SignInWithCredential(const std::string& provider,
                                                          const std::string& token) = 0;
    virtual engine::Task<AuthResult> LinkCredential(const std::string& provider,
                                                    const std::string& token) = 0;
    virtual engine::Task<AuthResult> Reauthenticate(const std::string& email,
                                                    const std::string& password) = 0;
    virtual engine::Task<AuthResult> SendPasswordReset(const std::string& email) = 0;
    virtual engine::Task<AuthResult> ChangeEmail(const std::string& email) = 0;
    virtual engine::Task<AuthResult> ChangePassword(const std::string& current, const std::string& fresh) = 0;
    virtual engine::Task<AuthResult> Reload() = 0;
    virtual engine::Task<AuthResult> DeleteAccount() = 0;
    // Ends this device's sign-in at once, and on the server when it can be reached.
    virtual void SignOut() = 0;

    // The identity providers, for the secret that this device keeps.
    virtual engine::Task<ProviderGrant> SocialLogin(const std::string& name) = 0;
    virtual engine::Task<ProviderGrant> SocialProfile(const std::string& accessToken) = 0;
    virtual engine::Task<ProviderGrant> GamesAuthCode() = 0;
    // The address of a social identity's picture.
    virtual std::string SocialPictureUrl(const std::string& identity) const = 0;

    // The token that signed-in requests carry; "" when signed out.
    virtual std::string Token() const = 0;
};

}  // namespace platform
