#pragma once
// A player at the single-player table through one spades-driver, by taps alone: it starts a game from
// the main menu, sets the house rules through the options, answers every dialog and popup the table
// raises, plays its cards by button, flick or drag, and notes what it saw on the way.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/DriverProcess.h"

namespace flows {

// One look at the screen: every visible named object, in drawing order.
class Screen {
public:
    struct Object {
        std::string path;
        std::string text;
        bool enabled = true;
        float x = 0, y = 0, width = 0, height = 0;
        nlohmann::ordered_json value;
    };

    explicit Screen(const nlohmann::ordered_json& look);

    // The first visible object whose path is NAME or ends in "/NAME".
    const Object* Find(const std::string& name) const;
    bool Has(const std::string& name) const { return Find(name) != nullptr; }
    // The text of the first such object, or "" when there is none.
    std::string Text(const std::string& name) const;
    // The card codes in the player's hand, and those lying in the book in play order.
    std::vector<int> Hand() const;
    std::vector<int> Book() const;
    // Every popup on screen, by its kind's object name, with its title ("" for a template's own).
    std::vector<std::pair<std::string, std::string>> Popups() const;

    const std::vector<Object>& Objects() const { return objects; }

private:
    std::vector<Object> objects;
};

class TablePlayer {
public:
    enum class PlayBy { Button, Flick, Drag };

    // How the player answers the table.
    struct Style {
        PlayBy playBy = PlayBy::Button;
        std::string blind = "Blind0";      // the answer to a blind offer
        std::optional<int> bid;            // the player's own bid, where the dialog offers it
        std::optional<int> adjustTo;       // the partnership's total in every adjustment
        std::optional<int> firstAdjustTo;  // the same, in the first adjustment only
        bool misbidOnce = false;           // adjust once so that both partnerships bid ten
        bool takeBooks = false;            // play the highest card rather than the lowest
        bool renegeOnce = false;           // fail to follow suit once while holding it
        int turnsToLetRunOut = 0;          // own turns left to the countdown
        bool playAgain = false;            // the answer to "PLAY AGAIN?"
    };

    // What the player saw of one game.
    struct Game {
        std::vector<std::pair<std::string, std::string>> popups;  // kind and title, as each appeared
        std::vector<std::string> sheets;                          // each score sheet's header
        std::vector<std::string> rulesShown;                      // the rules popup's labels, in order
        int cardsPlayed = 0;
        bool reviewed = false;                         // a renege review was opened and closed
        bool reneged = false;                          // the player failed to follow suit on purpose
        bool blindBid = false;                         // the partnership's books label carried "B"
        bool timerSeen = false;                        // the turn countdown showed
        bool over = false;                             // "PLAY AGAIN?" came and was answered
        std::string scoreUs, scoreThem, target, hand;  // the header as the game ended
        std::string lastScreen;   // what was on screen when play stopped short of the end
        std::string coinsEarned;  // as the game's summary shows them

        int Count(const std::string& title) const;
    };

    explicit TablePlayer(testsupport::DriverProcess& driver) : driver(driver) {}

    // Sends a command that must succeed; false (with a test failure) when it does not.
    bool Send(const std::string& command);
    Screen Look();
    // Seeds the deal, passes the start and the push explainer, and waits at the main menu.
    void ToMainMenu(std::optional<int> seed);
    // Sets house rules in the options' house rules screen, as {control, value} pairs, and goes back.
    void SetRules(const std::vector<std::pair<std::string, std::string>>& rules);
    // Starts a single-player game from the main menu and waits for the table.
    void StartGame();
    // The wallet as the main menu shows it, as a number.
    static long MenuCoins(const Screen& menu);
    long CoinsBefore() const { return coinsBefore; }
    // Plays until "PLAY AGAIN?" has been answered or `seconds` of game time have passed.
    Game Play(const Style& style, double seconds = 3600);
    // One look and the player's answer to it: false when nothing asked for one and time moved on.
    bool Step(const Style& style, Game& game);

    // Plays the card by the style; true when it left the hand.
    bool PlayCard(const Screen& screen, int card, PlayBy playBy);

    double GameTime() const { return time; }

private:
    int ChooseCard(const Screen& screen, const Style& style, Game& game) const;
    void Note(const Screen& screen, Game& game);
    bool Advance(double seconds);

    testsupport::DriverProcess& driver;
    std::vector<std::string> popupsOnScreen;  // by kind
    bool sheetOnScreen = false;
    int adjustments = 0;
    int turnsLeftToRunOut = -1;
    bool renegeDone = false;
    bool misbidDone = false;
    double time = 0;
    long coinsBefore = 0;
};

}  // namespace flows
