/*
 * Sends single HTTP requests over a fresh connection, plain or TLS, and holds a WebSocket open for
 * tests that listen. Network failures are reported in the result instead of thrown: a Reply keeps
 * status 0 and an error text, while a TestSocket turns not open and stays so. Both kinds of
 * exchange parse JSON without exceptions, so text that is not JSON comes back as a discarded
 * value.
 */
#include "server/support/TestClient.h"

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <sys/socket.h>

namespace server::testing {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

namespace {

constexpr auto kTimeLimit = std::chrono::seconds(20);

// Splits the limit into whole seconds and the microseconds left over: 1500 ms becomes 1 s and
// 500000 µs.
void LimitTime(tcp::socket& socket, std::chrono::milliseconds limit) {
    timeval time{static_cast<time_t>(limit.count() / 1000),
                 static_cast<suseconds_t>(limit.count() % 1000 * 1000)};
    ::setsockopt(socket.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &time, sizeof time);
    ::setsockopt(socket.native_handle(), SOL_SOCKET, SO_SNDTIMEO, &time, sizeof time);
}

// Works on the bare socket and on the TLS stream alike, so a test sends the same request either
// way.
template <class Stream>
Reply Exchange(Stream& stream, const std::string& method, const std::string& target, const std::string& body,
               const std::string& token, const std::string& contentType) {
    Reply reply;
    http::request<http::string_body> request(http::string_to_verb(method), target, 11);
    request.set(http::field::host, "127.0.0.1");
    request.set(http::field::content_type, contentType);
    if (!token.empty()) {
        request.set(http::field::authorization, "Bearer " + token);
    }
    request.body() = body;
    // This sets Content-Length from the body, so it has to come after the body is filled in.
    request.prepare_payload();
    beast::error_code error;
    // A server that refuses a large body may answer before it has all of it: read the answer anyway.
    http::write(stream, request, error);
    beast::flat_buffer buffer;
    http::response_parser<http::string_body> parser;
    // Allows bodies of up to 64 MiB (67108864 bytes), above the parser's default limit for
    // responses.
    parser.body_limit(64 << 20);
    // The read overwrites the error left by the write, so the read alone decides whether there is
    // an answer.
    http::read(stream, buffer, parser, error);
    if (error) {
        reply.error = error.message();
        return reply;
    }
    auto& response = parser.get();
    reply.status = static_cast<int>(response.result_int());
    for (const auto& field : response) {
        std::string name(field.name_string());
        // Header names may arrive in any case; lowering them lets a test look up "content-type"
        // directly. If a name is repeated, the last value stays.
        for (auto& c : name) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        reply.headers[name] = std::string(field.value());
    }
    reply.body = response.body();
    reply.json = protocol::Json::parse(reply.body, nullptr, false);
    return reply;
}

// Trust comes from the given file alone; the system's own certificates are not loaded.
asio::ssl::context TrustingContext(const std::string& certificate) {
    asio::ssl::context context(asio::ssl::context::tls_client);
    context.set_verify_mode(asio::ssl::verify_peer);
    context.load_verify_file(certificate);
    return context;
}

}  // namespace

Reply TestClient::Send(const std::string& method, const std::string& target, const std::string& body,
                       const std::string& token, const std::string& contentType) const {
    asio::io_context context;
    tcp::socket socket(context);
    beast::error_code error;
    socket.connect({asio::ip::make_address(endpoint.host), endpoint.port}, error);
    Reply failed;
    if (error) {
        failed.error = error.message();
        return failed;
    }
    LimitTime(socket, kTimeLimit);
    if (endpoint.trustedCertificate.empty()) {
        return Exchange(socket, method, target, body, token, contentType);
    }
    auto tls = TrustingContext(endpoint.trustedCertificate);
    asio::ssl::stream<tcp::socket&> stream(socket, tls);
    // The connection goes to an IP address, but the certificate is checked against "localhost", so
    // a test certificate has to carry that name.
    SSL_set_tlsext_host_name(stream.native_handle(), "localhost");
    stream.set_verify_callback(asio::ssl::host_name_verification("localhost"));
    stream.handshake(asio::ssl::stream_base::client, error);
    if (error) {
        failed.error = error.message();
        return failed;
    }
    return Exchange(stream, method, target, body, token, contentType);
}

// Any status but 200 gives a Player with empty strings, so a test that needs the sign-in should
// check the token. A 200 whose fields are missing throws when they are converted to strings.
Player Register(const TestClient& client, const std::string& email, const std::string& password) {
    auto reply = client.Post("/auth/register", {{"email", email}, {"password", password}});
    if (reply.status != 200) {
        return {};
    }
    return {reply.json["token"], reply.json["user"]["userId"]};
}

// The socket uses the context, so the context is declared first and destroyed last.
struct TestSocket::Impl {
    asio::io_context context;
    websocket::stream<tcp::socket> socket{context};
    bool open = false;
};

TestSocket::TestSocket(const Endpoint& endpoint, const std::string& path) : impl(std::make_unique<Impl>()) {
    beast::error_code error;
    impl->socket.next_layer().connect({asio::ip::make_address(endpoint.host), endpoint.port}, error);
    if (!error) {
        impl->socket.handshake("127.0.0.1", path, error);
    }
    impl->open = !error;
}

// Drops the TCP connection without a WebSocket close handshake, so the server sees it simply end.
TestSocket::~TestSocket() {
    beast::error_code ignored;
    impl->socket.next_layer().close(ignored);
}

bool TestSocket::IsOpen() const {
    return impl->open;
}

void TestSocket::Send(const protocol::Json& message) {
    beast::error_code error;
    impl->socket.write(asio::buffer(message.dump()), error);
    impl->open = impl->open && !error;
}

std::optional<protocol::Json> TestSocket::Receive(std::chrono::milliseconds within) {
    if (!impl->open) {
        return std::nullopt;
    }
    beast::flat_buffer buffer;
    std::optional<beast::error_code> outcome;
    impl->socket.async_read(buffer, [&](beast::error_code error, std::size_t) { outcome = error; });
    // A context that has run out of work stays stopped; without the restart, the run after an
    // earlier Receive would return at once.
    impl->context.restart();
    impl->context.run_for(within);
    if (!outcome) {
        // Silence: the read is abandoned with the socket, so a test that waits for silence ends with it.
        beast::error_code ignored;
        impl->socket.next_layer().close(ignored);
        // Closing makes the pending read finish with an error. It must finish before this function
        // returns, because the read and its handler refer to buffer and outcome, which are locals
        // here.
        impl->context.restart();
        impl->context.run();
        impl->open = false;
        return std::nullopt;
    }
    if (*outcome) {
        impl->open = false;
        return std::nullopt;
    }
    return protocol::Json::parse(beast::buffers_to_string(buffer.data()), nullptr, false);
}

}  // namespace server::testing
