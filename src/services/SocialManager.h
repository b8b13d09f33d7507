#pragma once
// The front of the social network: the player's own picture there, kept as the one last loaded, other
// players' pictures by address, and the sign-out of the social network.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Object.h"
#include "engine/Picture.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "platform/CloudAuth.h"
#include "platform/HttpClient.h"

namespace spades {

class SocialManager : public engine::Object {
public:
    enum class ResultStatus { Error = 0, Success = 1 };

    // The service must outlive the manager.
    SocialManager(platform::CloudAuth& auth, std::unique_ptr<platform::HttpClient> http);

    static SocialManager* Instance() { return instance.Get(); }

    // Makes Avatar the picture at `url`, or with an empty address the signed-in player's own social picture
    // (signing in to the social network first when needed).
    void LoadAvatar(const std::string& url, std::function<void(ResultStatus)> callback);
    // Calls back only when the picture arrived.
    void FetchSocialPicture(const std::string& url, std::function<void(const engine::Picture&)> callback);
    // Forgets the picture and signs out of the social network.
    void Reset();

    const std::optional<engine::Picture>& Avatar() const { return avatar; }
    const std::string& AvatarURL() const { return avatarUrl; }

protected:
    void Awake() override { instance = engine::Ref<SocialManager>(*this); }

private:
    engine::Sequence Loading(std::string url, std::function<void(ResultStatus)> callback);

    static inline engine::Ref<SocialManager> instance;
    platform::CloudAuth& auth;
    std::unique_ptr<platform::HttpClient> http;
    std::optional<engine::Picture> avatar;
    std::string avatarUrl;
    // The address the kept picture came from: a failed download of another address leaves it, so the
    // picture is never taken for that address's.
    std::string avatarSource;
    std::string accessToken;
};

}  // namespace spades
