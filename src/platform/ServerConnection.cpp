/*
 * Sends JSON requests to one server and passes each reply to a callback as an Answer with the
 * status, parsed body, error text, server time and redirect location. Call returns at once, and
 * the callback runs from the reply's finished signal. SocketUrl gives the matching WebSocket
 * address.
 */
#include "platform/ServerConnection.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <cstdio>
#include <ctime>

#include "engine/PendingWork.h"

namespace platform {

namespace {

constexpr int kRequestMillis = 20000;
// 8 MiB, or 8388608 bytes; Call reads no further than this.
constexpr qint64 kLargestAnswer = 8 << 20;

// Reads a Date header of the form "Sun, 20 Dec 2026 07:11:02 GMT"; 0 for anything else.
std::int64_t DateMillis(const QByteArray& header) {
    static constexpr std::string_view kMonths = "JanFebMarAprMayJunJulAugSepOctNovDec";
    char month[4] = {};
    std::tm utc{};
    int matched = std::sscanf(header.constData(), "%*3s, %2d %3s %4d %2d:%2d:%2d GMT", &utc.tm_mday, month,
                              &utc.tm_year, &utc.tm_hour, &utc.tm_min, &utc.tm_sec);
    auto at = kMonths.find(month);
    // A month must start at a multiple of 3: "Dec" is at 33 and gives 11, while "anF" at 1 is
    // refused. The length test stops shorter texts such as "Ja", which would be found at 0.
    if (matched != 6 || at == std::string_view::npos || at % 3 != 0 || std::string_view(month).size() != 3) {
        return 0;
    }
    utc.tm_mon = static_cast<int>(at / 3);
    utc.tm_year -= 1900;
    // timegm takes the fields as UTC; mktime would shift them by the local time zone.
    return static_cast<std::int64_t>(timegm(&utc)) * 1000;
}

}  // namespace

struct ServerConnection::Impl {
    QNetworkAccessManager network;
};

ServerConnection::ServerConnection(std::string baseUrl)
    : baseUrl(std::move(baseUrl)), impl(std::make_unique<Impl>()) {
    // Paths are appended unchanged, so a slash left here would double the one they start with.
    while (this->baseUrl.ends_with('/')) {
        this->baseUrl.pop_back();
    }
    impl->network.setTransferTimeout(kRequestMillis);
}

ServerConnection::~ServerConnection() = default;

std::string ServerConnection::SocketUrl(const std::string& path) const {
    if (baseUrl.starts_with("https://")) {
        return "wss://" + baseUrl.substr(8) + path;
    }
    if (baseUrl.starts_with("http://")) {
        return "ws://" + baseUrl.substr(7) + path;
    }
    return baseUrl + path;
}

void ServerConnection::Call(const std::string& method, const std::string& path,
                            std::optional<nlohmann::ordered_json> body, const std::string& token,
                            std::function<void(Answer)> done) {
    QNetworkRequest request(QUrl(QString::fromStdString(baseUrl + path)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    // A redirect is not followed: the caller sees its status and location.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (!token.empty()) {
        request.setRawHeader("Authorization", QByteArray::fromStdString("Bearer " + token));
    }
    QByteArray payload = body ? QByteArray::fromStdString(body->dump()) : QByteArray();
    QNetworkReply* reply =
        impl->network.sendCustomRequest(request, QByteArray::fromStdString(method), payload);
    // The token sits in the callback, so the request counts as pending work until the connection
    // goes with the reply.
    QObject::connect(reply, &QNetworkReply::finished, reply,
                     [reply, done = std::move(done), waiting = engine::PendingWork::Token()] {
                         Answer answer;
                         answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                         answer.serverTimeMillis = DateMillis(reply->rawHeader("Date"));
                         answer.location = reply->rawHeader("Location").toStdString();
                         QByteArray text = reply->read(kLargestAnswer);
                         // A body that is not JSON gives a discarded value instead of an
                         // exception.
                         answer.body = nlohmann::ordered_json::parse(text.toStdString(), nullptr, false);
                         // Status 0 means that no HTTP answer came, so Qt's text explains it;
                         // otherwise the server's own error field does.
                         if (answer.status == 0) {
                             answer.error = reply->errorString().toStdString();
                         } else if (!answer.Ok()) {
                             answer.error = AnswerField(answer.body, "error", std::string());
                         }
                         // Deletion waits for the event loop, so the callback stored with the
                         // connection stays valid while done runs.
                         reply->deleteLater();
                         done(std::move(answer));
                     });
}

}  // namespace platform
