/*
 * Opens a page with the desktop's own handler, but only after Openable has accepted the address
 * for that requester. What is opened is the string Openable gives back, not the address passed in.
 */
#include <QDebug>
#include <QDesktopServices>
#include <QUrl>

#include "platform/PageOpener.h"

namespace platform {

namespace {

class DesktopPageOpener : public PageOpener {
public:
    bool Open(std::string_view address, PageRequester requester) override {
        const std::optional<std::string> page = Openable(address, requester);
        if (!page) {
            qWarning() << "Refused to open" << QString::fromUtf8(address.data(), address.size());
            return false;
        }
        // StrictMode makes a malformed address an invalid URL instead of letting Qt repair it.
        if (!QDesktopServices::openUrl(QUrl(QString::fromStdString(*page), QUrl::StrictMode))) {
            qWarning() << "The device could not open" << QString::fromStdString(*page);
            return false;
        }
        return true;
    }
};

}  // namespace

std::unique_ptr<PageOpener> MakeDesktopPageOpener() {
    return std::make_unique<DesktopPageOpener>();
}

}  // namespace platform
