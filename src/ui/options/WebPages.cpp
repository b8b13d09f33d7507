/*
 * Holds the one page opener for the whole program and passes links to it; until one is installed,
 * Open only logs the link.
 */
#include "ui/options/WebPages.h"

#include "engine/Log.h"

namespace spades {
namespace {

std::unique_ptr<platform::PageOpener> installed;

}  // namespace

void WebPages::Install(std::unique_ptr<platform::PageOpener> opener) {
    // A later call replaces the opener and destroys the earlier one.
    installed = std::move(opener);
}

void WebPages::Open(std::string_view link, platform::PageRequester requester) {
    engine::Log::Info("Opening the page '{}'", link);
    if (installed) {
        installed->Open(link, requester);
    }
}

}  // namespace spades
