#pragma once
// The chat transport as the account services reach it: they connect it anew when the account changes,
// so that it speaks for the player who is signed in now. The online layer fills it in when it starts;
// without online play it stays empty and nothing is connected.

#include <functional>
#include <optional>
#include <string>

namespace spades {

class ChatLink {
public:
    // Connects the chat transport; a forced request drops a live connection and connects anew.
    static inline std::function<void(bool forcedReConnect)> connectToServer;
    // The user the transport is connected as; none while it isn't connected.
    static inline std::function<std::optional<std::string>()> connectedUser;

    static void ConnectToServer(bool forcedReConnect) {
        if (connectToServer) {
            connectToServer(forcedReConnect);
        }
    }

    // After a profile sync: the transport connects if it isn't, and again when it speaks for another
    // user than the account's.
    static void ConnectAfterSync(const std::optional<std::string>& userId) {
        ConnectToServer(false);
        if (!userId || userId->empty()) {
            return;
        }
        if (connectedUser && connectedUser() == userId) {
            return;
        }
        ConnectToServer(true);
    }
};

}  // namespace spades
