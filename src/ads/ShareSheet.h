#pragma once
// The device's share sheet, as the game hands a text or a picture to it: a send request with a type, a
// subject, a text or a file, under the sheet's title. The program installs the sheet it shows.

#include <functional>
#include <string>

namespace spades {

struct ShareIntent {
    std::string type;
    std::string subject;
    std::string text;
    // A file to send along, as an address ("file://..."); empty for a text alone.
    std::string stream;
    std::string chooserTitle;
};

class ShareSheet {
public:
    using Sheet = std::function<void(const ShareIntent&)>;

    static void Install(Sheet sheet);
    // Opens the sheet; with none installed the request only goes to the log.
    static void Send(const ShareIntent& intent);
    // What the sheet was last asked to show, for the game's own checks.
    static const ShareIntent& Last();
};

}  // namespace spades
