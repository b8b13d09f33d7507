#pragma once
// Counts work that the outside world still owes the game (a download, a request to the server), so
// that a stepped clock can let every answer in before the next frame and runs come out the same.

namespace engine {

class PendingWork {
public:
    // Held by whoever waits for an answer, from the request until its result has been handed over.
    class Token {
    public:
        Token() { ++count; }
        ~Token() { --count; }
        Token(const Token&) : Token() {}
        Token& operator=(const Token&) { return *this; }
    };

    static int Count() { return count; }

private:
    static inline int count = 0;
};

}  // namespace engine
