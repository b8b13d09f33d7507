// The server's HTTP requests as any client may send them, dispatched in-process through the real routes
// over a store in a fresh data folder: the input is one request ("METHOD TARGET", header lines, an empty
// line, the body). "{token}" and "{uid}" in it stand for the sign-in token and the id of an account that
// the run keeps signed in (a new one whenever a request has signed it out, changed its password or
// deleted it), so that the signed-in routes are reached as well. Every request is answered.

#include "fuzz/server/InProcessServer.h"

using namespace spades;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::InProcessServer service;
    const server::HttpRequest request = fuzz::ReadRequest(service.Filled(fuzz::Text(data, size)));
    const server::HttpResponse response = service.Answer(request);
    fuzz::Require(response.status >= 200 && response.status < 600, "the answer has an HTTP status");
    // Only the account's own routes end a sign-in.
    if (request.method != "GET" && request.path.starts_with("/auth/")) {
        service.KeepSignedIn();
    }
    return 0;
}
