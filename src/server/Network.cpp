/*
 * Accepts TCP connections, reads HTTP requests from them and passes each on to the route handler
 * or, for a WebSocket upgrade, to a relay hub. An accepted socket becomes an HttpConnection, which
 * loops through reading, dispatching and answering; an upgrade moves its stream and its Slot into
 * a SocketConnection. Connections stay alive through the shared pointers held by their pending
 * handlers, while the listener keeps weak ones so that Stop can close them. The count, the list
 * and the queues have no lock, so the handlers must run one at a time.
 */
#include "server/Network.h"

#include <array>
#include <ctime>
#include <deque>
#include <list>

#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <fmt/format.h>

#include "protocol/Api.h"

namespace server {

namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

namespace {

// Set once for reading a whole request and again for writing its answer; arriving bytes do not
// extend it. A kept-alive connection that sends no new request is therefore dropped after the same
// 30 seconds.
constexpr auto kRequestTime = std::chrono::seconds(30);
// Bounds the TLS handshake and shutdown as well as the WebSocket handshake.
constexpr auto kHandshakeTime = std::chrono::seconds(10);
// Covers the whole drain after a plain connection's last answer, not each read of it.
constexpr auto kLingerTime = std::chrono::seconds(2);
// A socket that stays silent this long, pings included, is closed; pings go out at half of it.
constexpr auto kSocketSilence = std::chrono::seconds(10);
constexpr std::size_t kHeaderBytes = 16 << 10;
// A WebSocket control frame carries at most 125 bytes, two of them the close code, so a reason may
// have 123; this stays below that.
constexpr std::size_t kCloseReasonBytes = 120;
constexpr std::string_view kServerName = "spades-server";

using PlainStream = beast::tcp_stream;
using TlsStream = beast::ssl_stream<beast::tcp_stream>;

// What every open connection is to the listener: something it can close when the server stops.
class OpenConnection {
public:
    virtual ~OpenConnection() = default;
    virtual void Shut() = 0;
};

}  // namespace

// Owned jointly by Network, the pending accept and the Slot of every connection, so it can outlive
// the Network object until the last handler has run.
struct Network::Impl : std::enable_shared_from_this<Network::Impl> {
    Impl(asio::io_context& context, NetworkSettings settings)
        : context(context), settings(std::move(settings)), acceptor(context) {}

    void Accept();
    template <class Stream>
    void Begin(Stream stream);
    // Hands an accepted socket on, in TLS when the server has a certificate.
    void BeginAccepted(tcp::socket socket);

    asio::io_context& context;
    NetworkSettings settings;
    tcp::acceptor acceptor;
    // The number of living Slots, compared with maxConnections before a newcomer is taken in.
    std::size_t open = 0;
    // Weak, so that the list does not keep a finished connection alive; Begin sweeps out the
    // expired entries.
    std::list<std::weak_ptr<OpenConnection>> connections;
    bool stopped = false;
};

namespace {

// Counts an open connection for as long as it lives.
class Slot {
public:
    // The count rises here and falls in the destructor, so a connection counts until its object is
    // gone, not just until its socket closes. Copying is forbidden because a copy would lower the
    // count a second time.
    explicit Slot(std::shared_ptr<Network::Impl> network) : network(std::move(network)) {
        ++this->network->open;
    }
    ~Slot() { --network->open; }
    Slot(const Slot&) = delete;
    Network::Impl& Owner() { return *network; }

private:
    std::shared_ptr<Network::Impl> network;
};

// Asked for at the start and kept by the connection, as a closed socket can no longer name its
// peer; gives "" when the peer has already gone.
std::string RemoteAddress(const tcp::socket& socket) {
    beast::error_code error;
    auto endpoint = socket.remote_endpoint(error);
    return error ? std::string() : endpoint.address().to_string();
}

// Reaches the TCP socket below a plain or a TLS stream alike, so that the callers need no case for
// either.
template <class Stream>
tcp::socket& SocketOf(Stream& stream) {
    return beast::get_lowest_layer(stream).socket();
}

template <class Stream>
class SocketConnection : public OpenConnection,
                         public RelayLink,
                         public std::enable_shared_from_this<SocketConnection<Stream>> {
public:
    SocketConnection(Stream stream, std::unique_ptr<Slot> slot, RelayHub& hub)
        : socket(std::move(stream)), slot(std::move(slot)), hub(hub) {}

    void Start(http::request<http::string_body> request) {
        // The WebSocket layer runs its own timers from here on, and the deadline left over from
        // reading the HTTP request would cut the connection off.
        beast::get_lowest_layer(socket).expires_never();
        socket.set_option(websocket::stream_base::timeout{kHandshakeTime, kSocketSilence, true});
        socket.read_message_max(protocol::limit::kSocketMessageBytes);
        socket.set_option(websocket::stream_base::decorator([](websocket::response_type& response) {
            response.set(http::field::server, kServerName);
            response.set(http::field::date, Network::HttpDate());
        }));
        remote = RemoteAddress(SocketOf(socket.next_layer()));
        auto self = this->shared_from_this();
        // Captures plain this because the callback is stored inside the socket, which this object
        // owns; a shared pointer would form a cycle and the connection would never be freed.
        socket.control_callback([this](websocket::frame_type kind, beast::string_view) {
            if (kind == websocket::frame_type::pong && id) {
                hub.Heard(*id);
            }
        });
        // The id exists only once the handshake has succeeded, so a failed one ends without the
        // hub hearing of the connection at all.
        socket.async_accept(request, [self](beast::error_code error) {
            if (error) {
                return;
            }
            self->id = self->hub.Opened(self, self->remote);
            self->Read();
        });
    }

    void Send(std::string text) override {
        if (closing) {
            return;
        }
        // Counts the text being written as well as those waiting: with 100 and 50 bytes queued it
        // is 150, and 50 once the first has gone out.
        unsent += text.size();
        queue.push_back(std::move(text));
        // The stream allows one write at a time. A size of 1 means nothing was in flight, so the
        // write starts here; otherwise the handler of the running write goes on to the next text.
        if (queue.size() == 1) {
            Write();
        }
    }

    void Close(std::string_view reason) override {
        if (closing) {
            return;
        }
        // Set before the close frame goes out, so that later Sends are dropped and a second Close
        // does nothing.
        closing = true;
        websocket::close_reason why(websocket::close_code::policy_error,
                                    std::string(reason.substr(0, kCloseReasonBytes)));
        auto self = this->shared_from_this();
        // Reported as closed by the read that this ends, never from inside this call.
        socket.async_close(why, [self](beast::error_code) { self->Shut(); });
    }

    std::size_t UnsentBytes() const override { return unsent; }

    // Closes the TCP socket without any farewell; a pending read or write then completes with an
    // error, and the failed read leads to Finish.
    void Shut() override {
        beast::error_code ignored;
        SocketOf(socket.next_layer()).close(ignored);
    }

private:
    void Read() {
        auto self = this->shared_from_this();
        socket.async_read(buffer, [self](beast::error_code error, std::size_t) {
            // Any read error ends the connection, whether the peer closed, fell silent or Shut was
            // called, so this is the one place that calls Finish.
            if (error) {
                self->Finish();
                return;
            }
            const auto data = self->buffer.cdata();
            // The hub reads the frame where it lies; nothing reads into the buffer until it is done.
            self->hub.Heard(*self->id);
            self->hub.Received(*self->id,
                               std::string_view(static_cast<const char*>(data.data()), data.size()));
            // Empties the buffer so that the next message starts at its front; the view given to
            // the hub is invalid from here on.
            self->buffer.consume(self->buffer.size());
            // Reading on keeps the connection alive even if the hub closed it meanwhile.
            if (!self->finished) {
                self->Read();
            }
        });
    }

    void Write() {
        auto self = this->shared_from_this();
        socket.text(true);
        // The text stays at the front of the queue until the handler runs, because the write reads
        // from it; adding to the end of a deque does not move it.
        socket.async_write(asio::buffer(queue.front()), [self](beast::error_code error, std::size_t) {
            self->unsent -= self->queue.front().size();
            self->queue.pop_front();
            // After a failed write the waiting texts are dropped and the socket closed; the hub
            // learns of it through the read that fails as a result.
            if (error) {
                self->queue.clear();
                self->unsent = 0;
                self->Shut();
                return;
            }
            if (!self->queue.empty()) {
                self->Write();
            }
        });
    }

    // Tells the hub at most once, and only if it was given this connection in the first place.
    void Finish() {
        if (finished) {
            return;
        }
        finished = true;
        closing = true;
        if (id) {
            hub.Closed(*id);
        }
    }

    websocket::stream<Stream> socket;
    std::unique_ptr<Slot> slot;
    // Not owned: the hub must outlive each connection that refers to it.
    RelayHub& hub;
    std::optional<ConnectionId> id;
    std::string remote;
    beast::flat_buffer buffer;
    std::deque<std::string> queue;
    std::size_t unsent = 0;
    bool closing = false;
    bool finished = false;
};

template <class Stream>
class HttpConnection : public OpenConnection, public std::enable_shared_from_this<HttpConnection<Stream>> {
public:
    HttpConnection(Stream stream, std::unique_ptr<Slot> slot)
        : stream(std::move(stream)), slot(std::move(slot)) {}

    void Start() {
        remote = RemoteAddress(SocketOf(stream));
        // The TLS handshake has to finish before the first request can be read; if it fails,
        // nothing is sent and the object goes with its last handler.
        if constexpr (std::is_same_v<Stream, TlsStream>) {
            auto self = this->shared_from_this();
            beast::get_lowest_layer(stream).expires_after(kHandshakeTime);
            stream.async_handshake(asio::ssl::stream_base::server, [self](beast::error_code error) {
                if (!error) {
                    self->Read();
                }
            });
        } else {
            Read();
        }
    }

    void Shut() override {
        beast::error_code ignored;
        SocketOf(stream).close(ignored);
    }

private:
    void Read() {
        // A parser serves a single message, so each request gets a new one. The buffer is kept,
        // since it may already hold the start of the next request.
        parser.emplace();
        parser->header_limit(kHeaderBytes);
        parser->body_limit(protocol::limit::kRequestBodyBytes);
        beast::get_lowest_layer(stream).expires_after(kRequestTime);
        auto self = this->shared_from_this();
        http::async_read(stream, buffer, *parser,
                         [self](beast::error_code error, std::size_t) { self->Received(error); });
    }

    void Received(beast::error_code error) {
        // The peer has left or the time is up, so there is nobody to answer.
        if (error == http::error::end_of_stream || error == beast::error::timeout ||
            error == asio::error::connection_reset || error == asio::error::operation_aborted) {
            return Close();
        }
        // This and the errors below are answered without keep-alive: the parser stopped partway,
        // so where a next request would begin is unknown.
        if (error == http::error::body_limit) {
            return Answer(
                HttpResponse::Error(413, protocol::error::kTooLarge, "the request is over the size limit"),
                false);
        }
        if (error == http::error::header_limit) {
            return Answer(
                HttpResponse::Error(431, protocol::error::kTooLarge, "the headers are over the limit"),
                false);
        }
        if (error) {
            return Answer(
                HttpResponse::Error(400, protocol::error::kBadRequest, "this is not an HTTP request"), false);
        }
        auto request = parser->release();
        if (websocket::is_upgrade(request)) {
            return Upgrade(std::move(request));
        }
        Dispatch(std::move(request));
    }

    void Upgrade(http::request<http::string_body> request) {
        auto& network = slot->Owner();
        // Compares the target as it was sent, without decoding it or cutting off a query.
        auto hub = network.settings.sockets.find(std::string_view(request.target()));
        if (hub == network.settings.sockets.end() || !hub->second) {
            return Answer(HttpResponse::Error(404, protocol::error::kNotFound, "no socket at this address"),
                          false);
        }
        // Moves the slot along with the stream, so the connection goes on being counted once. This
        // object has no slot afterwards and ends when the current handler returns.
        auto connection =
            std::make_shared<SocketConnection<Stream>>(std::move(stream), std::move(slot), *hub->second);
        // Listed anew, as the entry for the HTTP connection expires and Stop would otherwise not
        // reach the socket.
        network.connections.push_back(connection);
        connection->Start(std::move(request));
    }

    void Dispatch(http::request<http::string_body> request) {
        HttpRequest plain;
        plain.method = std::string(request.method_string());
        std::string_view target = request.target();
        auto question = target.find('?');
        // With "/a%20b?x=1" the path becomes "/a b" and the query stays "x=1". The split comes
        // before the decoding, so an escaped "%3F" remains part of the path. Without a question
        // mark, substr takes the whole target.
        if (!PercentDecode(target.substr(0, question), plain.path)) {
            return Answer(HttpResponse::Error(400, protocol::error::kBadRequest, "the address is malformed"),
                          false);
        }
        if (question != std::string_view::npos) {
            plain.query = std::string(target.substr(question + 1));
        }
        for (const auto& field : request) {
            std::string name(field.name_string());
            std::ranges::transform(name, name.begin(),
                                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            // When a header is sent twice, the later value replaces the earlier one.
            plain.headers[name] = std::string(field.value());
        }
        plain.body = std::move(request.body());
        plain.remoteAddress = remote;
        head = request.method() == http::verb::head;
        bool keepAlive = request.keep_alive();
        // Lifts the read deadline while the route works on its answer; Answer sets a new one for
        // the write.
        beast::get_lowest_layer(stream).expires_never();
        auto self = this->shared_from_this();
        // Shared by all copies of the responder, so that a second call is ignored instead of
        // starting another write on the stream.
        auto answered = std::make_shared<bool>(false);
        // The request lives only until this function returns, so a route that answers later must
        // have copied what it needs.
        slot->Owner().settings.handle(plain, [self, keepAlive, answered](HttpResponse response) {
            if (!*answered) {
                *answered = true;
                self->Answer(std::move(response), keepAlive);
            }
        });
    }

    void Answer(HttpResponse plain, bool keepAlive) {
        // After an upgrade the stream belongs to the SocketConnection and must not be written to
        // from here.
        if (!slot) {
            return;
        }
        auto response = std::make_shared<http::response<http::string_body>>();
        response->result(static_cast<unsigned>(plain.status));
        response->version(11);
        response->set(http::field::server, kServerName);
        response->set(http::field::date, Network::HttpDate());
        response->set(http::field::content_type, plain.contentType);
        response->set(http::field::cache_control, "no-store");
        // Set after the defaults, so a route can replace one, such as Cache-Control; connection
        // and length come later still and follow the values given here. A repeated name keeps its
        // last value.
        for (const auto& [name, value] : plain.headers) {
            response->set(name, value);
        }
        response->keep_alive(keepAlive);
        // Taken before the body is moved out; a HEAD request thus gets the length that its GET
        // would have, but no body.
        response->content_length(plain.body.size());
        if (!head) {
            response->body() = std::move(plain.body);
        }
        beast::get_lowest_layer(stream).expires_after(kRequestTime);
        auto self = this->shared_from_this();
        // The handler holds the response because the write refers to it until it has finished.
        http::async_write(stream, *response,
                          [self, response, keepAlive](beast::error_code error, std::size_t) {
                              if (error || !keepAlive) {
                                  return self->Close();
                              }
                              self->Read();
                          });
    }

    void Close() {
        if constexpr (std::is_same_v<Stream, TlsStream>) {
            auto self = this->shared_from_this();
            beast::get_lowest_layer(stream).expires_after(kHandshakeTime);
            stream.async_shutdown([self](beast::error_code) { self->Shut(); });
        } else {
            beast::error_code ignored;
            stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
            // What the peer is still sending is read and dropped for a moment, so that closing with unread
            // data does not reset the connection before the peer has read the answer, such as a 413.
            beast::get_lowest_layer(stream).expires_after(kLingerTime);
            Drain();
        }
    }

    // Reads on without renewing the deadline, so even a peer that never stops sending is cut off
    // when the linger time ends.
    void Drain() {
        auto self = this->shared_from_this();
        stream.async_read_some(asio::buffer(drain), [self](beast::error_code error, std::size_t) {
            if (error) {
                return self->Shut();
            }
            self->Drain();
        });
    }

    Stream stream;
    std::unique_ptr<Slot> slot;
    std::string remote;
    beast::flat_buffer buffer;
    std::optional<http::request_parser<http::string_body>> parser;
    bool head = false;
    std::array<char, 4096> drain;
};

}  // namespace

void Network::Impl::Accept() {
    auto self = shared_from_this();
    acceptor.async_accept([self](beast::error_code error, tcp::socket socket) {
        // Closing the acceptor completes the pending accept with an error; without this check that
        // would start another accept on the closed acceptor.
        if (self->stopped) {
            return;
        }
        if (!error) {
            // Requests and sockets share this limit: with a maximum of 20000 and as many open, the
            // next is closed at once.
            if (self->open >= self->settings.maxConnections) {
                // Over the limit the newcomer is turned away; everyone already here carries on.
                beast::error_code ignored;
                socket.close(ignored);
            } else {
                // A move is a small frame that must leave at once, not wait to be joined by the next.
                beast::error_code ignored;
                socket.set_option(tcp::no_delay(true), ignored);
                self->BeginAccepted(std::move(socket));
            }
        }
        // Runs after a failed accept too, so one error does not stop the listening.
        self->Accept();
    });
}

void Network::Impl::BeginAccepted(tcp::socket socket) {
    if (settings.tls) {
        Begin(TlsStream(std::move(socket), *settings.tls));
    } else {
        Begin(PlainStream(std::move(socket)));
    }
}

template <class Stream>
void Network::Impl::Begin(Stream stream) {
    // Swept at each new connection, which keeps the list from growing with every one that ever
    // existed.
    std::erase_if(connections, [](const auto& connection) { return connection.expired(); });
    auto connection = std::make_shared<HttpConnection<Stream>>(std::move(stream),
                                                               std::make_unique<Slot>(shared_from_this()));
    connections.push_back(connection);
    connection->Start();
}

Network::Network(asio::io_context& context, NetworkSettings settings)
    : impl(std::make_shared<Impl>(context, std::move(settings))) {}

// Connections still finishing hold the Impl, so their handlers can run after this object is gone.
Network::~Network() {
    Stop();
}

protocol::Expected<std::uint16_t> Network::Start() {
    beast::error_code error;
    auto address = asio::ip::make_address(impl->settings.host, error);
    if (error) {
        return protocol::Failure{fmt::format("{} is not an address to listen on", impl->settings.host)};
    }
    tcp::endpoint endpoint(address, impl->settings.port);
    impl->acceptor.open(endpoint.protocol(), error);
    if (!error) {
        // Must come before bind to have effect; it lets a restarted server take its port while old
        // connections are still timing out.
        impl->acceptor.set_option(asio::socket_base::reuse_address(true), error);
        impl->acceptor.bind(endpoint, error);
    }
    if (!error) {
        impl->acceptor.listen(asio::socket_base::max_listen_connections, error);
    }
    if (error) {
        return protocol::Failure{
            fmt::format("cannot listen on {}: {}", impl->settings.host, error.message())};
    }
    // Only queues the first accept; connections are taken in once the io_context runs.
    impl->Accept();
    return impl->acceptor.local_endpoint().port();
}

void Network::Stop() {
    if (impl->stopped) {
        return;
    }
    // Set before the acceptor closes, so that the aborted accept finds it. A second call, such as
    // the destructor's, returns early.
    impl->stopped = true;
    beast::error_code ignored;
    impl->acceptor.close(ignored);
    for (auto& weak : impl->connections) {
        // The lock keeps the connection alive while it is being shut; its handlers then run later
        // with errors and release it.
        if (auto connection = weak.lock()) {
            connection->Shut();
        }
    }
    impl->connections.clear();
}

std::string Network::HttpDate() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[64];
    // The C locale's English names, whatever the host's language.
    static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // The tm fields count weekdays from Sunday as 0, months from January as 0 and years from 1900,
    // so a tm_year of 126 prints as 2026.
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d GMT", kDays[utc.tm_wday], utc.tm_mday,
                  kMonths[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

}  // namespace server
