#include "services/GamesPlatformHandler.h"

#include "services/ServerHandler.h"

namespace spades {

void GamesPlatformHandler::Start() {
    // Refused or switched off, the platform answers "cancelled" and nothing more happens.
    engine::OnCompleted(*this, auth.GamesAuthCode(), [](const platform::ProviderGrant& grant) {
        if (grant.result.Succeeded() && !grant.token.empty() && ServerHandler::Instance()) {
            ServerHandler::Instance()->LoginOrLinkGamesPlatform(grant.token);
        }
    });
}

}  // namespace spades
