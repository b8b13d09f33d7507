#pragma once
// A transport with no network: the room's members are what the test says, and what it would send is
// written down.

#include <string>
#include <vector>

#include "multiplayer/MultiplayerHandler.h"

namespace spades::testing {

class FakeTransport : public MultiplayerHandler {
public:
    std::optional<std::vector<std::string>> PlayersInRoom() const override { return members; }
    int GetPlayersCountInCurrentRoom() const override { return static_cast<int>(members.size()); }

    std::vector<std::string> members;
    std::vector<std::string> sent;  // "to message" for a private message, "room message" for a public one

protected:
    void SendPrivateMessage(const std::string& userId, const Json& message) override {
        sent.push_back(userId + " " + message.dump());
    }
    void SendPublicMessage(const Json& message, bool) override { sent.push_back("room " + message.dump()); }
};

}  // namespace spades::testing
