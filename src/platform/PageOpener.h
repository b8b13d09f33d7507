#pragma once
// Opens a web page in the device's browser, for the links of the menus, the news and the house ad.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Who asks: only the share sheet's e-mail button may open a mail address.
enum class PageRequester { Game, ShareSheet };

class PageOpener {
public:
    virtual ~PageOpener() = default;
    // False, with a line in the log, for an address that may not be opened or that the device refused.
    virtual bool Open(std::string_view address, PageRequester requester = PageRequester::Game) = 0;

    // The address as it would be opened: http and https pages with a host, and mailto: for the share
    // sheet; none for anything else (a file, a script, another app's scheme, a malformed address).
    static std::optional<std::string> Openable(std::string_view address, PageRequester requester);
};

// The desktop's browser and mail program.
std::unique_ptr<PageOpener> MakeDesktopPageOpener();

}  // namespace platform
