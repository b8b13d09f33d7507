/*
 * Fetches text and pictures over HTTP and hands each result back through a task. GetText and
 * GetPicture give Start a callback; Start refuses anything but a web address and otherwise creates
 * an Exchange for the request. The reply's signals drive that Exchange, which gathers the body,
 * follows redirects with further requests and calls the callback once, from Finish. Timeouts,
 * oversized answers and cancellation go through Fail, which aborts the reply so that they end in
 * Finish too. The client holds weak pointers, through which its destructor cancels what is still
 * running.
 */
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <fmt/format.h>

#include "engine/PendingWork.h"
#include "platform/HttpClient.h"

namespace platform {

namespace {

// Applied to the first address and again to each redirect target. The host test turns away forms
// such as "https:page", which have the right scheme but name no server.
bool IsWebAddress(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QStringLiteral("http") || scheme == QStringLiteral("https"));
}

HttpResponse Failed(std::string error) {
    HttpResponse response;
    response.error = std::move(error);
    return response;
}

// Keeps a user name, password or query in a refused redirect out of the error text.
std::string Shown(const QUrl& url) {
    return url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery).toStdString();
}

// One request from start to delivery, redirects included. It holds the game's pending-work token until its
// answer is handed over, so that a stepped clock waits for it.
class Exchange : public std::enable_shared_from_this<Exchange> {
public:
    Exchange(QNetworkAccessManager& manager, HttpLimits limits, std::function<void(HttpResponse)> deliver)
        : manager(manager), limits(limits), deliver(std::move(deliver)) {}

    void Start(const QUrl& url) {
        deadline.setSingleShot(true);
        // The timer is a member, so a callback holding a shared pointer would keep its own
        // Exchange alive; the weak one does not.
        QObject::connect(&deadline, &QTimer::timeout, &deadline, [weak = weak_from_this()] {
            if (const std::shared_ptr<Exchange> self = weak.lock()) {
                self->Fail(fmt::format("no answer within {} ms", self->limits.time.count()));
            }
        });
        // Started once for the whole chain: a redirect gets no fresh time.
        deadline.start(limits.time);
        Request(url);
    }

    // Ends the request with this reason; the reply then reports that it has finished.
    void Fail(std::string reason) {
        // The first reason stands; later calls change nothing.
        if (delivered || !failure.empty()) {
            return;
        }
        // Set before the abort, which can emit finished and so run Finish before it returns.
        // Finish would then see no failure and could read on or follow a redirect.
        failure = std::move(reason);
        reply->abort();
    }

private:
    // Redirects are followed here rather than by Qt, so that each target's scheme is checked and each
    // one counts against the limit.
    void Request(const QUrl& url) {
        QNetworkRequest request(url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        reply = manager.get(request);
        // The connections hold this shared pointer and end with the reply, so the Exchange lives
        // at least as long as its current reply.
        const std::shared_ptr<Exchange> self = shared_from_this();
        QObject::connect(reply, &QNetworkReply::metaDataChanged, reply,
                         [self] { self->CheckAnnouncedSize(); });
        QObject::connect(reply, &QNetworkReply::readyRead, reply, [self] { self->Read(); });
        QObject::connect(reply, &QNetworkReply::finished, reply, [self] { self->Finish(); });
    }

    void CheckAnnouncedSize() {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        // Stops an oversized answer before its body is gathered. Without a valid length, the
        // running count in Read is the only check.
        if (length.isValid() && length.toULongLong() > limits.bytes) {
            Fail(TooLarge());
        }
    }

    void Read() {
        const QByteArray chunk = reply->readAll();
        if (body.size() + static_cast<std::size_t>(chunk.size()) > limits.bytes) {
            Fail(TooLarge());
            return;
        }
        body.append(chunk.constData(), static_cast<std::size_t>(chunk.size()));
    }

    void Finish() {
        if (delivered) {
            return;
        }
        // Takes what arrived since the last readyRead. Read can itself fail here, hence the second
        // look at failure before a redirect is followed.
        if (failure.empty()) {
            Read();
        }
        if (failure.empty() && FollowRedirect()) {
            return;
        }
        delivered = true;
        deadline.stop();
        deliver(Response());
        // Released after deliver has returned, so work that the callback starts can take its own
        // token first.
        token.reset();
        reply->deleteLater();
    }

    // True when a new request has taken over from this reply.
    bool FollowRedirect() {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QUrl location = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        if (status < kFirstRedirect || status >= kFirstClientError || location.isEmpty()) {
            return false;
        }
        const QUrl target = reply->url().resolved(location);
        if (!IsWebAddress(target)) {
            // The reply has already finished and there is nothing to abort, so failure is set
            // directly and Finish goes on to deliver it.
            failure = fmt::format("refused a redirect to \"{}\"", Shown(target));
            return false;
        }
        // With a limit of 3, the third redirect is followed and the fourth fails.
        if (++redirects > limits.redirects) {
            failure = fmt::format("more than {} redirects", limits.redirects);
            return false;
        }
        // The redirect's own body must not precede the target's or count against its size.
        body.clear();
        reply->deleteLater();
        Request(target);
        return true;
    }

    HttpResponse Response() {
        HttpResponse response;
        response.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        for (const auto& [name, value] : reply->rawHeaderPairs()) {
            response.headers.emplace_back(name.toStdString(), value.toStdString());
        }
        const bool success = response.status >= kFirstSuccess && response.status < kFirstRedirect;
        // The Exchange's own reason comes first, because an abort also leaves a Qt error that
        // would hide it.
        if (!failure.empty()) {
            // Part of a document is no document: the caller gets none.
            response.error = failure;
            body.clear();
        } else if (reply->error() != QNetworkReply::NoError && !response.Answered()) {
            response.error = reply->errorString().toStdString();
        } else if (!success) {
            // Qt reports an error for an answer such as 404 as well, so the status is tested
            // before the plain Qt error below.
            response.error = fmt::format(
                "the server answered {} {}", response.status,
                reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().toStdString());
        } else if (reply->error() != QNetworkReply::NoError) {
            response.error = reply->errorString().toStdString();
        }
        response.body = std::move(body);
        return response;
    }

    std::string TooLarge() const { return fmt::format("the answer is larger than {} bytes", limits.bytes); }

    static constexpr int kFirstSuccess = 200;
    static constexpr int kFirstRedirect = 300;
    static constexpr int kFirstClientError = 400;

    QNetworkAccessManager& manager;
    HttpLimits limits;
    std::function<void(HttpResponse)> deliver;
    // Null until Request runs, and replaced on each redirect. Fail relies on it being set, which
    // holds because the timer can't fire before control is back in the event loop.
    QNetworkReply* reply = nullptr;
    QTimer deadline;
    std::optional<engine::PendingWork::Token> token{std::in_place};
    std::string body;
    std::string failure;
    int redirects = 0;
    bool delivered = false;
};

// The HTTP client over Qt's network access, with the limits of each request enforced as data arrives.
class NetworkHttpClient : public HttpClient {
public:
    NetworkHttpClient() : manager(std::make_unique<QNetworkAccessManager>()) {}
    ~NetworkHttpClient() override;
    NetworkHttpClient(const NetworkHttpClient&) = delete;
    NetworkHttpClient& operator=(const NetworkHttpClient&) = delete;

    engine::Task<HttpResponse> GetText(std::string address, HttpLimits limits) override;
    engine::Task<PictureResponse> GetPicture(std::string address, HttpLimits limits) override;

private:
    void Start(std::string address, HttpLimits limits, std::function<void(HttpResponse)> deliver);

    std::unique_ptr<QNetworkAccessManager> manager;
    std::vector<std::weak_ptr<Exchange>> inFlight;
};

// The manager still exists while this body runs, so each abort can finish its reply and the
// waiting task gets an error.
NetworkHttpClient::~NetworkHttpClient() {
    for (const std::weak_ptr<Exchange>& weak : inFlight) {
        if (const std::shared_ptr<Exchange> exchange = weak.lock()) {
            exchange->Fail("the request was cancelled");
        }
    }
}

engine::Task<HttpResponse> NetworkHttpClient::GetText(std::string address, HttpLimits limits) {
    engine::Task<HttpResponse> task;
    Start(std::move(address), limits,
          [task](HttpResponse response) mutable { task.Complete(std::move(response)); });
    return task;
}

engine::Task<PictureResponse> NetworkHttpClient::GetPicture(std::string address, HttpLimits limits) {
    engine::Task<PictureResponse> task;
    Start(std::move(address), limits, [task, pixels = limits.pixels](HttpResponse response) mutable {
        PictureResponse result;
        if (response.Ok()) {
            result.picture = engine::Picture::Decode(std::as_bytes(std::span(response.body)), pixels);
            if (!result.picture) {
                response.error = fmt::format("the answer is not a picture of at most {} pixels", pixels);
            }
        }
        // The encoded bytes are dropped whether or not they could be decoded.
        response.body.clear();
        result.response = std::move(response);
        task.Complete(std::move(result));
    });
    return task;
}

void NetworkHttpClient::Start(std::string address, HttpLimits limits,
                              std::function<void(HttpResponse)> deliver) {
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    if (!IsWebAddress(url)) {
        // Delivered before Start returns, so the task may already be complete when the caller gets
        // it.
        deliver(Failed(fmt::format("not an http or https address: \"{}\"", address)));
        return;
    }
    // Finished exchanges leave expired entries behind; without this the list would grow with each
    // request.
    std::erase_if(inFlight, [](const std::weak_ptr<Exchange>& weak) { return weak.expired(); });

    // A shared pointer must own it before Start, which calls weak_from_this and shared_from_this.
    auto exchange = std::make_shared<Exchange>(*manager, limits, std::move(deliver));
    exchange->Start(url);
    inFlight.push_back(exchange);
}

}  // namespace

std::unique_ptr<HttpClient> MakeNetworkHttpClient() {
    return std::make_unique<NetworkHttpClient>();
}

}  // namespace platform
