/*
 * Empties the device's queue of links each frame and sends each link either to the web-link
 * callback or to the router.
 */
#include "ui/news/IncomingLinks.h"

#include "engine/DeviceReports.h"
#include "engine/Log.h"
#include "ui/news/DeepLinkHandler.h"

namespace spades {

void IncomingLinks::Awake() {
    KeepAcrossScenes();
}

// The test is for "://" anywhere, so "store.decks" counts as a router key.
bool IncomingLinks::IsWebLink(const std::string& link) {
    return link.find("://") != std::string::npos;
}

void IncomingLinks::Update() {
    for (const std::string& link : engine::DeviceReports::TakeLinks()) {
        Take(link);
    }
}

void IncomingLinks::Take(const std::string& link) {
    if (IsWebLink(link)) {
        if (OnWebLink) {
            OnWebLink(link);
        } else {
            engine::Log::Info("the web link '{}' has no taker in this game", link);
        }
        return;
    }
    // With no router yet, the key is dropped without a log line.
    if (DeepLinkHandler* router = DeepLinkHandler::Instance()) {
        router->HandleDeepLink(link);
    }
}

}  // namespace spades
