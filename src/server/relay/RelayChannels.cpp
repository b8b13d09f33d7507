/*
 * Keeps a list of subscribers under each channel name and changes it through Join and Leave, while
 * Subscribers and Holds read it. Join makes a missing channel, and Leave erases one it finds
 * empty. Subscribers gives a view into the stored list, not a copy, so a caller must finish with
 * it before the next Join or Leave on that channel.
 */
#include "server/relay/RelayChannels.h"

#include <algorithm>

namespace server {

namespace {

auto IsConnection(ConnectionId connection) {
    return [connection](const RelaySubscriber& subscriber) { return subscriber.connection == connection; };
}

}  // namespace

RelayChannels::JoinResult RelayChannels::Join(std::string_view channel, int limit, ConnectionId connection,
                                              std::string_view user) {
    auto found = channels.find(channel);
    // The limit counts only here: if the first device asks for 4 and a later one for 8, the
    // channel still takes 4.
    if (found == channels.end()) {
        found = channels.emplace(std::string(channel), Channel{static_cast<std::size_t>(limit), {}}).first;
    }
    std::vector<RelaySubscriber>& subscribers = found->second.subscribers;
    // Holding a channel already is a success even when it is full: the device asks again on every
    // room switch and must not be turned away from its own table.
    if (std::ranges::any_of(subscribers, IsConnection(connection))) {
        return JoinResult::AlreadyHeld;
    }
    if (subscribers.size() >= found->second.limit) {
        return JoinResult::Full;
    }
    subscribers.push_back({connection, std::string(user)});
    return JoinResult::Joined;
}

bool RelayChannels::Leave(std::string_view channel, ConnectionId connection) {
    const auto found = channels.find(channel);
    if (found == channels.end()) {
        return false;
    }
    // Erasing keeps the order of those who remain. The count is taken before the channel itself
    // may go.
    const auto removed = std::erase_if(found->second.subscribers, IsConnection(connection));
    if (found->second.subscribers.empty()) {
        channels.erase(found);
    }
    return removed > 0;
}

std::span<const RelaySubscriber> RelayChannels::Subscribers(std::string_view channel) const {
    const auto found = channels.find(channel);
    if (found == channels.end()) {
        return {};
    }
    return found->second.subscribers;
}

bool RelayChannels::Holds(std::string_view channel, ConnectionId connection) const {
    return std::ranges::any_of(Subscribers(channel), IsConnection(connection));
}

}  // namespace server
