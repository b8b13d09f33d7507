// Which changes of a win board a player may make.

#include <gtest/gtest.h>

#include "server/AccessRules.h"

namespace server {
namespace {

using protocol::Json;

// Builds a complete entry in which only the id and the wins vary, so two entries with the same
// arguments are equal. A case that changes the wins of another player therefore changes nothing
// else.
Json Entry(const std::string& id, int wins) {
    return {{"I", id}, {"i", 0}, {"D", id}, {"L", ""}, {"P", "Android"},
            {"F", ""}, {"x", 0}, {"Vn", 0}, {"Vf", 0}, {"W", wins}};
}

Json Board(std::vector<Json> entries) {
    return {{"players", entries}};
}

// One attempted write: the board as stored, the board the user wants, and the most entries it may
// hold. A null before stands for a board that does not exist yet.
struct BoardCase {
    const char* name;
    Json before;
    Json after;
    std::size_t capacity;
    bool allowed;
    const char* user = "me";
};

TEST(BoardWrite, AllowsOnlyPlacingTheOwnEntry) {
    Json three = Board({Entry("a", 9), Entry("b", 5), Entry("c", 2)});
    // Complete except that the wins are the text "3" instead of a number, so the type of that one
    // field is what decides the case.
    Json bad = Entry("me", 3);
    bad["W"] = "3";
    // Capacity decides whether an entry may vanish. With room for 3, placing me with 6 wins
    // between 9 and 5 pushes out c with 2. The same result with room for 100 is refused, because
    // nothing forced c off the board.
    const BoardCase cases[] = {
        {"first entry of a new board", Json(), Board({Entry("me", 1)}), 100, true},
        {"own entry placed among others", three,
         Board({Entry("a", 9), Entry("b", 5), Entry("me", 3), Entry("c", 2)}), 100, true},
        {"own entry raised past others", Board({Entry("a", 9), Entry("me", 3)}),
         Board({Entry("me", 10), Entry("a", 9)}), 100, true},
        {"last place pushed off a full board", three, Board({Entry("a", 9), Entry("me", 6), Entry("b", 5)}),
         3, true},
        {"no own entry", three, Board({Entry("a", 9), Entry("b", 5)}), 100, false},
        {"own entry twice", Json(), Board({Entry("me", 2), Entry("me", 1)}), 100, false},
        {"another entry changed", three,
         Board({Entry("a", 99), Entry("b", 5), Entry("c", 2), Entry("me", 1)}), 100, false},
        {"another entry dropped from a board with room", three,
         Board({Entry("a", 9), Entry("me", 6), Entry("b", 5)}), 100, false},
        {"another entry added", three,
         Board({Entry("a", 9), Entry("b", 5), Entry("c", 2), Entry("d", 1), Entry("me", 1)}), 100, false},
        {"order of others changed", three,
         Board({Entry("b", 5), Entry("a", 9), Entry("c", 2), Entry("me", 1)}), 100, false},
        {"own entry out of order", three,
         Board({Entry("me", 1), Entry("a", 9), Entry("b", 5), Entry("c", 2)}), 100, false},
        {"over capacity", Board({Entry("a", 9), Entry("b", 5)}),
         Board({Entry("a", 9), Entry("b", 5), Entry("me", 1)}), 2, false},
        {"own entry of the wrong form", Json(), Board({bad}), 100, false},
        {"not a board", Json(), Json{{"players", 3}}, 100, false},
        {"extra field", Json(), Json{{"players", Json::array({Entry("me", 1)})}, {"x", 1}}, 100, false},
    };
    for (const auto& c : cases) {
        auto fault = AccessRules::BoardWriteFault(c.before, c.after, c.user, c.capacity);
        // The rule answers with a reason when it refuses and with nothing when it allows, hence
        // the negation. The reason is printed if the two disagree.
        EXPECT_EQ(!fault.has_value(), c.allowed) << c.name << ": " << fault.value_or("allowed");
    }
}

TEST(DocumentAccess, OwnDocumentsAreTheirOwnersAlone) {
    struct Case {
        const char* path;
        Access access;
        const char* user;
        bool allowed;
    };
    // An empty user means nobody is signed in. Leaderboards can be read that way, but writing to
    // one takes a user, and even a signed-in user may not delete one. A collection outside the
    // known ones, such as secrets, is refused even when the document carries the user's own id.
    const Case cases[] = {
        {"users/me", Access::Read, "me", true},
        {"users/me", Access::Write, "me", true},
        {"users/me", Access::Delete, "me", true},
        {"users/me", Access::Read, "you", false},
        {"users/me", Access::Write, "", false},
        {"devices/me", Access::Write, "you", false},
        {"devices/me", Access::Read, "me", true},
        {"daily_leaderboard/20261229", Access::Read, "", true},
        {"daily_leaderboard/1", Access::Write, "", false},
        {"location_4_leaderboard/1", Access::Write, "me", true},
        {"weekly_leaderboard/1", Access::Delete, "me", false},
        {"secrets/me", Access::Read, "me", false},
    };
    for (const auto& c : cases) {
        auto path = protocol::DocumentPath::Parse(c.path);
        // Stops the test before the path is dereferenced below, which would be invalid if parsing
        // had failed.
        ASSERT_TRUE(path) << c.path;
        EXPECT_EQ(AccessRules::Allows(*path, c.access, c.user), c.allowed)
            << c.path << " access " << static_cast<int>(c.access) << " by '" << c.user << "'";
    }
}

}  // namespace
}  // namespace server
