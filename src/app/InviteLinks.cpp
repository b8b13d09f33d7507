#include "app/InviteLinks.h"

#include "engine/Log.h"
#include "engine/Scene.h"
#include "multiplayer/MultiplayerHandler.h"
#include "ui/lobby/DynamicLinkHandler.h"
#include "ui/news/IncomingLinks.h"

namespace spades {

void InviteLinks::Start(const AppSettings& settings) {
    MultiplayerHandler* transport = MultiplayerHandler::Instance();
    if (transport == nullptr) {
        engine::Log::Warning("invite links are off: there is no online play");
        return;
    }
    engine::Scene::Create<DynamicLinkHandler>(nullptr, *transport, settings.website);
    IncomingLinks::OnWebLink = [](const std::string& link) {
        if (DynamicLinkHandler* links = DynamicLinkHandler::Instance()) {
            links->OnDynamicLink(link);
        }
    };
}

}  // namespace spades
