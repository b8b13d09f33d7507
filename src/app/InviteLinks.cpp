/*
 * Ties invite links to online play. Start looks up the transport, builds the lobby's link handler
 * over it with the link settings and the server's link client, then sets the hook that passes web
 * links to that handler. The transport must exist by then: without it a warning is logged and
 * neither step happens.
 */
#include "app/InviteLinks.h"

#include "engine/Log.h"
#include "engine/Scene.h"
#include "multiplayer/MultiplayerHandler.h"
#include "platform/DynamicLinks.h"
#include "ui/lobby/DynamicLinkHandler.h"
#include "ui/news/IncomingLinks.h"

namespace spades {

void InviteLinks::Start(const AppSettings& settings) {
    MultiplayerHandler* transport = MultiplayerHandler::Instance();
    if (transport == nullptr) {
        engine::Log::Warning("invite links are off: there is no online play");
        return;
    }
    DynamicLinkSettings links{
        .BundleID = settings.bundleId,
        .BaseLink = settings.baseLink,
        .DeepLink = settings.deepLink,
        .AppStoreID = settings.appStoreId,
    };
    engine::Scene::Create<DynamicLinkHandler>(nullptr, *transport, std::move(links),
                                              platform::MakeServerDynamicLinks(settings.server));
    // The handler is looked up for each link, not captured, so a link that comes while there is
    // none is dropped.
    IncomingLinks::OnWebLink = [](const std::string& link) {
        if (DynamicLinkHandler* handler = DynamicLinkHandler::Instance()) {
            handler->ReceiveLink(link);
        }
    };
}

}  // namespace spades
