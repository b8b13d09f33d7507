#pragma once
// Where the menus' links open: the device's browser, as the app installs it. The app stays where it is;
// with nothing installed a link only goes to the log.

#include <memory>
#include <string_view>

#include "platform/PageOpener.h"

namespace spades {

class WebPages {
public:
    static void Install(std::unique_ptr<platform::PageOpener> opener);
    // Hands the link's text, whatever it is, to the device; what isn't a web page is refused there.
    static void Open(std::string_view link,
                     platform::PageRequester requester = platform::PageRequester::Game);
};

}  // namespace spades
