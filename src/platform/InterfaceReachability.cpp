/*
 * Judges whether the server can be reached from the state of the network interfaces alone, without
 * sending anything. The constructor decides once whether the server is on this machine, and
 * IsReachable uses that to let the loopback interface count.
 */
#include "platform/InterfaceReachability.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QUrl>

namespace platform {

std::unique_ptr<Reachability> MakeInterfaceReachability(const std::string& serverAddress) {
    return std::make_unique<InterfaceReachability>(serverAddress);
}

InterfaceReachability::InterfaceReachability(const std::string& serverAddress)
    : loopbackCounts(IsLoopbackServer(serverAddress)) {}

bool InterfaceReachability::IsLoopbackServer(const std::string& serverAddress) {
    const QUrl url(QString::fromStdString(serverAddress), QUrl::StrictMode);
    const QString host = url.host();
    if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0) {
        return true;
    }
    // A host name that is not a literal IP address gives a null address here and so counts as
    // remote; no lookup is made.
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

bool InterfaceReachability::IsReachable() const {
    // A set override wins in both directions, true or false.
    if (forced) {
        return *forced;
    }
    for (const QNetworkInterface& candidate : QNetworkInterface::allInterfaces()) {
        const auto flags = candidate.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::IsRunning)) {
            continue;
        }
        if (!flags.testFlag(QNetworkInterface::IsLoopBack) || loopbackCounts) {
            return true;
        }
    }
    return false;
}

}  // namespace platform
