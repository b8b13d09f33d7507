#include "platform/ServerConnection.h"

#include <QDateTime>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include "engine/PendingWork.h"

namespace platform {

namespace {

constexpr int kRequestMillis = 20000;
constexpr qint64 kLargestAnswer = 8 << 20;

std::int64_t DateMillis(const QByteArray& header) {
    QDateTime time = QDateTime::fromString(QString::fromLatin1(header), Qt::RFC2822Date);
    return time.isValid() ? time.toMSecsSinceEpoch() : 0;
}

}  // namespace

struct ServerConnection::Impl {
    QNetworkAccessManager network;
};

ServerConnection::ServerConnection(std::string baseUrl)
    : baseUrl(std::move(baseUrl)), impl(std::make_unique<Impl>()) {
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
    if (!token.empty()) {
        request.setRawHeader("Authorization", QByteArray::fromStdString("Bearer " + token));
    }
    QByteArray payload = body ? QByteArray::fromStdString(body->dump()) : QByteArray();
    QNetworkReply* reply =
        impl->network.sendCustomRequest(request, QByteArray::fromStdString(method), payload);
    QObject::connect(reply, &QNetworkReply::finished, reply,
                     [reply, done = std::move(done), waiting = engine::PendingWork::Token()] {
                         Answer answer;
                         answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                         answer.serverTimeMillis = DateMillis(reply->rawHeader("Date"));
                         QByteArray text = reply->read(kLargestAnswer);
                         answer.body = nlohmann::ordered_json::parse(text.toStdString(), nullptr, false);
                         if (answer.status == 0) {
                             answer.error = reply->errorString().toStdString();
                         } else if (!answer.Ok()) {
                             answer.error = AnswerField(answer.body, "error", std::string());
                         }
                         reply->deleteLater();
                         done(std::move(answer));
                     });
}

}  // namespace platform
