#pragma once
// One soak game: the devices of its schedule meet in a room of the server, play a whole online game
// while the schedule holds their frames back, pauses them and takes some away, and after every hand the
// devices still at the table must agree on the cards, the books and the scores.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "soak/SoakSchedule.h"
#include "support/online/GameScreens.h"
#include "support/online/OnlineDevices.h"

namespace spades::soak {

struct GameResult {
    int hands = 0;            // hands that every device at the table agreed on
    int departures = 0;       // devices that left or lost their connection as scheduled
    int lostConnections = 0;  // devices told of a lost connection that the schedule didn't take away
    int forcedEndings = 0;    // devices whose game ended with a player gone
    int holds = 0;
    int pauses = 0;
    double gameSeconds = 0;
    std::string story;  // one line of what happened, for the log
    std::optional<std::string> failure;
};

// Where a device stands: at the table, or out of the count by the game's end, a forced ending, leaving,
// the scheduled loss of its connection, or another.
enum class Standing { AtTable, Finished, Ended, Left, Dropped, LostConnection };

// A device as the soak follows it: its standing, since when it plays the hand now running (game time),
// until when its frames are held back, and how many of its hands have been compared.
struct DeviceState {
    Standing standing = Standing::AtTable;
    double handBegan = 0;
    double heldUntil = 0;
    double pausedUntil = 0;
    bool paused = false;
    std::size_t handsChecked = 0;
};

// The game from set-up to its last check; GameResult says how it went.
class SoakGame {
public:
    SoakGame(const SoakSchedule& schedule, std::uint16_t port, int target)
        : schedule(schedule), online(port), target(target) {}

    GameResult Play();

private:
    std::optional<std::string> Seat();
    void OpenScreens();
    void Step();
    void Apply(const SoakEvent& event);
    void Release(std::size_t i);
    static void PutAway(testing::GameScreen& screen);
    void Stand(std::size_t i);
    void Check(std::size_t i);
    bool Done() const;
    void CheckTheFinish();
    void Fail(std::string what) {
        if (!result.failure) {
            result.failure = std::move(what) + Situation();
        }
    }
    std::string Situation() const;
    std::string User(std::size_t i) const { return online.devices[i]->user; }

    const SoakSchedule& schedule;
    testing::OnlineDevices online;
    int target;
    std::vector<std::unique_ptr<testing::GameScreen>> screens;
    std::vector<DeviceState> states;
    std::vector<std::unique_ptr<testing::StandIn>> standIns;
    // Every finished hand's line as the first device at the table to finish it wrote it, and who that was.
    std::map<std::size_t, std::pair<std::string, std::string>> agreed;
    std::size_t nextEvent = 0;
    double now = 0;
    std::vector<std::string> story;
    GameResult result;
};

// Plays the game over the relay of the spades-server on this loopback port, to the target.
GameResult PlaySoakGame(const SoakSchedule& schedule, std::uint16_t port, int target);

}  // namespace spades::soak
