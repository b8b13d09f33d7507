#pragma once
// The relay's settings: the application id that clients must present, how quickly a silent connection is
// given up, and how much a slow reader may leave unsent.

#include <chrono>
#include <cstddef>
#include <string>

namespace server {

struct RelaySettings {
    // The game's builds present this id; a client of another application is turned away.
    std::string appId = "5b2e8c41-9f07-4d3a-a6e2-71c09d4f3b58";
    // The region that clients are told they reached; the relay has only one.
    std::string region = "EU";
    // A connection silent this long is asked for an answer...
    std::chrono::milliseconds probeAfter{5000};
    // ...and one silent this long is dropped, its channels told. With the sweep below, a dead connection
    // goes within 12.25 seconds, and many connections that fell quiet together are probed a few at a time.
    std::chrono::milliseconds dropAfter{12000};
    std::chrono::milliseconds sweepEvery{250};
    // A connection with this much queued and unwritten is a reader too slow to keep up; it is dropped so
    // that the others at its table are not held up.
    std::size_t maxUnsentBytes = 256 * 1024;
};

}  // namespace server
