#pragma once
// The bounds that every relay message keeps to, known to both ends so that a client never sends what the
// relay would refuse.

#include <cstddef>

namespace protocol {

struct RelayLimits {
    // One frame, whole: the largest table message (a roster of four profiles) is a few kilobytes.
    static constexpr std::size_t kMaxFrameBytes = 32 * 1024;
    // What the relay sends may be longer than what it was given by the names it adds (the channel, the
    // sender), never by more than this.
    static constexpr std::size_t kMaxEventBytes = kMaxFrameBytes + 1024;
    // Arrays and objects inside one another; the game's messages go four deep.
    static constexpr int kMaxNesting = 16;
    // Channel names and user ids.
    static constexpr std::size_t kMaxNameBytes = 128;
    static constexpr std::size_t kMaxShortTextBytes = 64;
    static constexpr std::size_t kMinSecretBytes = 16;
    static constexpr std::size_t kMaxSecretBytes = 128;
    // A table seats four; the limit leaves room without letting one channel grow without bound.
    static constexpr int kMaxSubscriberLimit = 16;
    static constexpr std::size_t kMaxChannelsPerConnection = 16;
    static constexpr std::size_t kMaxFriendsPerConnection = 256;
    static constexpr int kMaxStatus = 255;
};

// Presence statuses that the relay itself gives; any other is the user's own choice.
struct RelayStatus {
    static constexpr int kOffline = 0;
    static constexpr int kOnline = 2;
};

}  // namespace protocol
