/*
 * Runs the built simulator as a separate program and judges it by its exit status and printed
 * lines alone. RunSim does the running; the tests then check the usage message, replay the rules
 * over the JSON of each hand, compare runs of one seed, and hold two long runs to fixed last
 * lines. Each hand is one line, so the number of lines is the number of hands shown.
 */
#include <array>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include "game/rules/CardSorter.h"

namespace {

struct SimRun {
    int status = -1;
    std::vector<std::string> lines;
};

// The command goes through the shell, which splits args into words, and standard error is merged
// in so that a usage message or a crash report is seen as lines too. The status stays -1 when the
// program can't be started or doesn't exit normally.
SimRun RunSim(const std::string& args) {
    SimRun run;
    const std::string command = std::string(SPADES_SIM) + " " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        return run;
    }
    std::array<char, 1 << 16> buffer{};
    std::string line;
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) {
        // A line longer than the buffer arrives in pieces, so text is gathered until a newline
        // ends it. Output after the last newline is not kept.
        line += buffer.data();
        if (!line.empty() && line.back() == '\n') {
            line.pop_back();
            run.lines.push_back(line);
            line.clear();
        }
    }
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(SimProgram, ABadArgumentPrintsTheUsageAndExitsWithTwo) {
    for (const char* args :
         {"", "--seed 1", "--seed 1 --rules 000111111200 --hand-order 0 --blind 0 --hands x", "--help"}) {
        const SimRun run = RunSim(args);
        EXPECT_EQ(run.status, 2) << args;
        ASSERT_EQ(run.lines.size(), 1u) << args;
        EXPECT_TRUE(run.lines[0].starts_with("usage: spades-sim --seed N")) << args;
    }
}

// The score is carried from one line to the next, because a hand's blind bids depend on the score
// before it was played. The hand order in the arguments must match handOrder, which the sorting
// check uses.
TEST(SimProgram, PlaysEveryHandByTheRulesAndReportsItAsALine) {
    // Blind bids on, no target that stops anything, and a hand order that sorts the trumps last.
    const int handOrder = 3;
    const std::string args = "--seed 20240611 --rules 101111011200 --hand-order 3 --blind 7 --hands 40";
    const SimRun run = RunSim(args);
    ASSERT_EQ(run.status, 0);
    ASSERT_EQ(run.lines.size(), 40u);

    std::array<int, 2> score{0, 0};
    bool sawBlind = false;
    for (std::size_t i = 0; i < run.lines.size(); ++i) {
        const auto hand = nlohmann::json::parse(run.lines[i]);
        const std::string where = "hand " + std::to_string(i);
        EXPECT_EQ(hand["dealer"], static_cast<int>(i % 4)) << where;

        std::multiset<int> dealt;
        for (const auto& cards : hand["cards"]) {
            const auto codes = cards.get<std::vector<int>>();
            ASSERT_EQ(codes.size(), 13u) << where;
            EXPECT_TRUE(std::is_sorted(codes.begin(), codes.end(), [](int x, int y) {
                return spades::CardSorter::Normal(handOrder, x, y) < 0;
            })) << where;
            dealt.insert(codes.begin(), codes.end());
        }
        const auto plays = hand["plays"].get<std::vector<int>>();
        // Multisets ignore the order of play but still count repeats, so a card played twice or
        // left out of the 52 shows up.
        EXPECT_EQ(std::multiset<int>(plays.begin(), plays.end()), dealt)
            << where << ": every dealt card is played";
        EXPECT_EQ(hand["books"][0].get<int>() + hand["books"][1].get<int>(), 13) << where;

        // A side 100 behind, or at -100, bids the blind seven as four and three.
        const int us = score[0];
        const int them = score[1];
        // Being 100 behind is a difference below -99: at 120 to 230 the difference is -110 and
        // side 0 bids blind. Side 0 is tested first, so it is chosen if both sides are at -100 or
        // lower. With -1 no seat matches, since seat % 2 is 0 or 1.
        const int blindTeam = (us - them < -99 || us < -99) ? 0 : (them - us < -99 || them < -99) ? 1 : -1;
        for (int seat = 0; seat < 4; ++seat) {
            const auto bid = hand["bids"][seat].get<std::vector<int>>();
            if (seat % 2 == blindTeam) {
                sawBlind = true;
                // Partners sit at seats 0 and 2, and 1 and 3, so the lower seat of the pair bids 4
                // and the upper one 3.
                EXPECT_EQ(bid, (std::vector<int>{seat < 2 ? 4 : 3, 0})) << where << " seat " << seat;
            } else if (i == 0) {
                EXPECT_EQ(bid, (std::vector<int>{0, 0})) << "the open first hand has no bids";
            }
        }
        // Must come after the bid checks, which need the score from before this hand.
        score = {hand["score"][0].get<int>(), hand["score"][1].get<int>()};
    }
    // Without this the blind checks could be passed over in silence by a seed whose scores stay
    // close.
    EXPECT_TRUE(sawBlind) << "the seed should bring a side far enough behind to bid blind";
}

TEST(SimProgram, TheSameSeedPlaysTheSameHandsAndQuietShowsOnlyTheLast) {
    const std::string args = "--seed -1498392781 --rules 000111111200 --hand-order 1 --blind 0 --hands 12";
    const SimRun full = RunSim(args);
    const SimRun again = RunSim(args);
    const SimRun quiet = RunSim(args + " --quiet");
    ASSERT_EQ(full.status, 0);
    EXPECT_EQ(full.lines, again.lines);
    ASSERT_EQ(quiet.lines.size(), 1u);
    EXPECT_EQ(quiet.lines[0], full.lines.back());
    // A different seed must change the output, or equal runs would prove nothing about the seed.
    EXPECT_NE(RunSim("--seed 7 --rules 000111111200 --hand-order 1 --blind 0 --hands 12").lines, full.lines);
}

// Long runs pinned card for card, so that a change meant to alter no play can show that it alters none.
TEST(SimProgram, LongRunsEndOnTheSameHandAsEver) {
    struct Case {
        std::string args;
        std::string last;
    };
    // The text is compared whole, so a change of key order or spacing fails as well as a change of
    // play. The dealer moves on one seat a hand: hand 300 has index 299, and 299 % 4 is 3.
    const Case cases[] = {
        {"--seed 20240611 --rules 011111011000 --hand-order 5 --blind 7 --hands 300 --quiet",
         R"({"dealer":3,"cards":[[41,39,38,37,34,11,5,3,19,52,53,56,79],[36,12,10,7,4,2,29,26,23,22,21,57,59],)"
         R"([45,42,35,8,27,20,50,55,58,60,61,77,78],[44,43,40,13,9,6,28,25,24,18,51,54,76]],)"
         R"("bids":[[2,1],[2,1],[6,1],[2,1]],"plays":[19,29,20,18,36,45,40,34,78,51,52,57,8,13,3,2,24,53,21,)"
         R"(27,37,59,35,43,4,50,6,5,42,44,38,7,76,79,22,55,11,12,58,9,77,54,56,23,61,25,39,10,60,28,41,26],)"
         R"("books":[9,4],"score":[9891,9839],"bags":[6,9]})"},
        {"--seed -1498392781 --rules 110101110100 --hand-order 8 --blind 6 --hands 500 --quiet",
         R"({"dealer":3,"cards":[[28,27,20,18,45,37,34,60,58,11,9,6,5],[29,24,23,21,41,40,79,55,53,52,13,3,2],)"
         R"([22,19,44,43,42,35,78,77,56,54,51,12,10],[26,25,39,38,36,76,61,59,57,50,8,7,4]],)"
         R"("bids":[[1,1],[5,0],[4,0],[2,0]],"plays":[45,40,35,36,5,13,10,4,29,19,25,18,41,44,38,34,12,7,6,2,)"
         R"(22,26,28,21,20,24,51,57,8,11,3,42,27,23,54,59,39,37,52,43,53,78,50,58,77,61,60,79,55,56,76,9],)"
         R"("books":[6,7],"score":[19253,17612],"bags":[423,412]})"},
    };
    for (const Case& c : cases) {
        const SimRun run = RunSim(c.args);
        ASSERT_EQ(run.lines.size(), 1u) << c.args;
        EXPECT_EQ(run.lines[0], c.last) << c.args;
    }
}

}  // namespace
