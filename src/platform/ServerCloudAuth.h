#pragma once
// The cloud authentication service on spades-server. The sign-in is kept in a file of the data folder that
// only the player's own user may read, so that it survives restarts and is known without the server.

#include <filesystem>
#include <memory>

#include "platform/CloudAuth.h"
#include "platform/ServerConnection.h"

namespace platform {

class ServerCloudAuth : public CloudAuth {
public:
    // Whether the device has the games platform: without it, its automatic sign-in answers "cancelled".
    enum class GamesPlatform { Off, On };

    // `dataFolder` holds the kept sign-in and the device's provider secret.
    ServerCloudAuth(ServerConnection& server, std::filesystem::path dataFolder,
                    GamesPlatform gamesPlatform = GamesPlatform::Off);

    const std::optional<CloudUser>& CurrentUser() const override { return user; }
    void SetStateListener(std::function<void()> listener) override { stateListener = std::move(listener); }

    engine::Task<AuthResult> SignIn(const std::string& email, const std::string& password) override;
    engine::Task<AuthResult> Register(const std::string& email, const std::string& password) override;
    engine::Task<AuthResult> SignInAnonymously() override;
    engine::Task<AuthResult> SignInWithCredential(const std::string& provider,
                                                  const std::string& token) override;
    engine::Task<AuthResult> LinkCredential(const std::string& provider, const std::string& token) override;
    engine::Task<AuthResult> Reauthenticate(const std::string& email, const std::string& password) override;
    engine::Task<AuthResult> SendPasswordReset(const std::string& email) override;
    engine::Task<AuthResult> ChangeEmail(const std::string& email) override;
    engine::Task<AuthResult> ChangePassword(const std::string& current, const std::string& fresh) override;
    engine::Task<AuthResult> Reload() override;
    engine::Task<AuthResult> DeleteAccount() override;
    void SignOut() override;

    engine::Task<ProviderGrant> SocialLogin(const std::string& name) override;
    engine::Task<ProviderGrant> SocialProfile(const std::string& accessToken) override;
    engine::Task<ProviderGrant> GamesAuthCode() override;
    std::string SocialPictureUrl(const std::string& identity) const override;

    std::string Token() const override { return token; }

private:
    enum class OnSuccess { Keep, TakeSignIn, TakeUser, SignOut };
    engine::Task<AuthResult> Request(const std::string& method, const std::string& path,
                                     std::optional<nlohmann::ordered_json> body, OnSuccess onSuccess);
    engine::Task<ProviderGrant> Grant(const std::string& path, nlohmann::ordered_json body,
                                      const std::string& bearer);
    void SetSignIn(std::string newToken, std::optional<CloudUser> newUser);
    void Load();
    void Save() const;
    std::string DeviceSecret();

    ServerConnection& server;
    GamesPlatform gamesPlatform;
    std::filesystem::path signInFile;
    std::filesystem::path secretFile;
    std::string token;
    std::optional<CloudUser> user;
    std::function<void()> stateListener;
    // Answers that arrive after this object has gone find this false and touch nothing.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);

public:
    ~ServerCloudAuth() override { *alive = false; }
};

}  // namespace platform
