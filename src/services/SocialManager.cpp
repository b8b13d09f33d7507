/*
 * Loads the player's picture and keeps the last one that arrived. LoadAvatar answers from the kept
 * picture when the address matches and otherwise starts Loading, which, given no address, goes
 * from access token to profile identity to picture address before it downloads. The token is
 * reused by later loads until Reset clears it.
 */
#include "services/SocialManager.h"

#include "data/LocalDataManager.h"

namespace spades {

SocialManager::SocialManager(platform::CloudAuth& auth, std::unique_ptr<platform::HttpClient> http)
    : engine::Object("SocialManager"), auth(auth), http(std::move(http)) {}

void SocialManager::LoadAvatar(const std::string& url, std::function<void(ResultStatus)> callback) {
    if (avatar && !url.empty() && url == avatarSource) {
        if (callback) {
            callback(ResultStatus::Success);
        }
        return;
    }
    StartSequence(Loading(url, std::move(callback)));
}

// Address and callback are taken by value, because the coroutine runs on after the caller's
// references may have ended.
engine::Sequence SocialManager::Loading(std::string url, std::function<void(ResultStatus)> callback) {
    auto answer = [callback](ResultStatus status) {
        if (callback) {
            callback(status);
        }
    };
    // AvatarURL() shows the requested address at once, even if the download then fails;
    // avatarSource waits for success.
    avatarUrl = url;
    if (url.empty()) {
        if (accessToken.empty()) {
            const std::string name =
                LocalDataManager::Instance() ? LocalDataManager::GetSavedPlayer().displayName : "";
            auto request = auth.SocialLogin(name);
            const platform::ProviderGrant login = co_await request;
            if (!login.result.Succeeded() || login.token.empty()) {
                answer(ResultStatus::Error);
                co_return;
            }
            accessToken = login.token;
        }
        auto profile = auth.SocialProfile(accessToken);
        const platform::ProviderGrant me = co_await profile;
        if (!me.result.Succeeded() || me.identity.empty()) {
            answer(ResultStatus::Error);
            co_return;
        }
        url = auth.SocialPictureUrl(me.identity);
        avatarUrl = url;
    }
    auto request = http->GetPicture(url);
    const platform::PictureResponse download = co_await request;
    if (!download.Ok() || !download.picture) {
        answer(ResultStatus::Error);
        co_return;
    }
    // Picture and source change together, which the shortcut in LoadAvatar relies on.
    avatar = *download.picture;
    avatarSource = url;
    answer(ResultStatus::Success);
}

void SocialManager::FetchSocialPicture(const std::string& url,
                                       std::function<void(const engine::Picture&)> callback) {
    engine::OnCompleted(*this, http->GetPicture(url), [callback](const platform::PictureResponse& download) {
        if (download.Ok() && download.picture && callback) {
            callback(*download.picture);
        }
    });
}

void SocialManager::Reset() {
    avatar.reset();
    avatarUrl.clear();
    avatarSource.clear();
    // Without the token, the next load with an empty address signs in again.
    accessToken.clear();
}

}  // namespace spades
