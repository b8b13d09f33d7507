/*
 * Decides which addresses may be opened and returns the accepted ones percent-encoded, ready for a
 * browser or mail program.
 */
#include "platform/PageOpener.h"

#include <QUrl>

namespace platform {

namespace {

QUrl Parse(std::string_view address) {
    return QUrl(QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size())).trimmed(),
                QUrl::StrictMode);
}

}  // namespace

std::optional<std::string> PageOpener::Openable(std::string_view address, PageRequester requester) {
    const QUrl url = Parse(address);
    if (!url.isValid()) {
        return std::nullopt;
    }
    const QString scheme = url.scheme().toLower();
    // A web address such as "https:page" names no host and is refused.
    const bool web =
        (scheme == QStringLiteral("http") || scheme == QStringLiteral("https")) && !url.host().isEmpty();
    // Mail addresses have no host, so none is asked for here.
    const bool mail = scheme == QStringLiteral("mailto") && requester == PageRequester::ShareSheet;
    if (!web && !mail) {
        return std::nullopt;
    }
    return url.toString(QUrl::FullyEncoded).toStdString();
}

}  // namespace platform
