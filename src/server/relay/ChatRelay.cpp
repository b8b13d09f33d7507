#include "server/relay/ChatRelay.h"

#include <algorithm>
#include <utility>

#include "protocol/RelayLimits.h"

namespace server {

using protocol::RelayError;
using protocol::RelayErrorCode;
using protocol::RelayEvent;

ChatRelay::ChatRelay(boost::asio::io_context& io, RelaySettings settings, RelayAdmission& admission)
    : sweepTimer(io), settings(std::move(settings)), admission(admission) {
    ScheduleSweep();
}

ChatRelay::~ChatRelay() {
    sweepTimer.cancel();
}

// The address is the network side's to log; the relay treats every connection alike.
ConnectionId ChatRelay::Opened(std::shared_ptr<RelayLink> link, std::string) {
    const ConnectionId id = ++lastId;
    connections.emplace(id, Connection{.link = std::move(link), .lastHeard = Clock::now()});
    return id;
}

void ChatRelay::Received(ConnectionId id, std::string_view text) {
    const auto found = connections.find(id);
    if (found == connections.end() || found->second.dropping) {
        return;
    }
    Heard(id);
    auto request = protocol::ReadRelayRequest(text);
    if (!request) {
        // Until a device has said who it is, anything else is not one of ours talking.
        Refuse(id, request.Error(), found->second.user.empty());
    } else {
        Handle(id, found->second, *request);
    }
    DropMarked();
}

void ChatRelay::Heard(ConnectionId id) {
    const auto found = connections.find(id);
    if (found != connections.end()) {
        found->second.lastHeard = Clock::now();
        found->second.probed = false;
    }
}

void ChatRelay::Closed(ConnectionId id) {
    Drop(id, "closed");
    DropMarked();
}

void ChatRelay::Deliver(ConnectionId id, std::string text) {
    const auto found = connections.find(id);
    if (found == connections.end() || found->second.dropping) {
        return;
    }
    Connection& to = found->second;
    if (to.link->UnsentBytes() + text.size() > settings.maxUnsentBytes) {
        // Dropped after the current request, so that a channel being told something is not changed
        // while it is being walked.
        to.dropping = true;
        toDrop.emplace_back(id, "too slow to keep up");
        return;
    }
    to.link->Send(std::move(text));
}

void ChatRelay::Deliver(ConnectionId id, RelayEvent event) {
    Deliver(id, protocol::WriteRelayEvent(std::move(event)));
}

void ChatRelay::Refuse(ConnectionId id, RelayError error, bool close) {
    Deliver(id, RelayEvent{std::move(error)});
    if (close) {
        const auto found = connections.find(id);
        if (found != connections.end() && !found->second.dropping) {
            found->second.dropping = true;
            toDrop.emplace_back(id, "refused");
        }
    }
}

void ChatRelay::Drop(ConnectionId id, std::string_view reason) {
    auto node = connections.extract(id);
    if (node.empty()) {
        return;
    }
    Connection& gone = node.mapped();
    if (!gone.user.empty()) {
        for (const std::string& channel : gone.channels) {
            LeaveChannel(id, gone, channel);
        }
        for (const std::string& user : gone.friends) {
            auto watching = watchers.find(user);
            if (watching != watchers.end()) {
                std::erase(watching->second, id);
                if (watching->second.empty()) {
                    watchers.erase(watching);
                }
            }
        }
        // A newer connection of the same device may have taken the id over already.
        const auto current = online.find(gone.user);
        if (current != online.end() && current->second == id) {
            online.erase(current);
            if (gone.status != protocol::RelayStatus::kOffline) {
                TellWatchers(gone.user, protocol::RelayStatus::kOffline);
            }
        }
    }
    // Last, because the network side may report Closed from inside Close; by now the id is unknown.
    gone.link->Close(reason);
}

void ChatRelay::DropMarked() {
    // Dropping tells channels, which may find further readers too slow; those join the end of the list.
    while (!toDrop.empty()) {
        auto [id, reason] = std::move(toDrop.back());
        toDrop.pop_back();
        Drop(id, reason);
    }
}

void ChatRelay::ScheduleSweep() {
    sweepTimer.expires_after(settings.sweepEvery);
    sweepTimer.async_wait([this](const boost::system::error_code& error) {
        if (!error) {
            Sweep();
            ScheduleSweep();
        }
    });
}

void ChatRelay::Sweep() {
    const Clock::time_point now = Clock::now();
    std::vector<ConnectionId> dead;
    for (auto& [id, connection] : connections) {
        const auto quiet = now - connection.lastHeard;
        if (quiet >= settings.dropAfter) {
            dead.push_back(id);
        } else if (quiet >= settings.probeAfter && !connection.probed) {
            connection.probed = true;
            Deliver(id, RelayEvent{protocol::RelayProbe{}});
        }
    }
    for (const ConnectionId id : dead) {
        Drop(id, "no answer");
    }
    DropMarked();
}

}  // namespace server
