// Writes under pressure: many transactions on one board at once, and a server killed in the middle of writes.

#include <atomic>
#include <thread>

#include <gtest/gtest.h>
#include <signal.h>

#include "server/support/ServerProcess.h"
#include "server/support/TestClient.h"

namespace server::testing {
namespace {

using protocol::Json;

// Twice the number of players in the test, so the trimming below drops nobody there and an entry
// missing at the end is a lost write.
constexpr std::size_t kBoardPlaces = 100;

Json Entry(const std::string& id, int wins) {
    return {{"I", id}, {"i", 0}, {"D", id}, {"L", ""}, {"P", "Android"},
            {"F", ""}, {"x", 0}, {"Vn", 0}, {"Vf", 0}, {"W", wins}};
}

// One win added the way the game adds it: read the board, place the own entry, write it back only if nobody
// wrote in between, and start again when somebody did.
bool AddWinByTransaction(const TestClient& client, const Player& player, const std::string& board,
                         int& attempts) {
    // The caller reads the number of tries from attempts, also after a failure. A conflict means
    // that another player's write got in between, and each player writes successfully once, so
    // with 50 players one of them meets at most 49 conflicts, well under 200.
    for (attempts = 1; attempts <= 200; ++attempts) {
        auto read = client.Get("/db/" + board, player.token);
        if (read.status != 200) {
            return false;
        }
        // Before the first win the board has no "players", which counts as an empty list. value()
        // needs "data" to be an object even then.
        Json players = read.json["data"].value("players", Json::array());
        int wins = 1;
        for (auto entry = players.begin(); entry != players.end(); ++entry) {
            if ((*entry)["I"] == player.userId) {
                wins = (*entry)["W"].get<int>() + 1;
                // Erasing invalidates the iterator, so the loop has to end here. The entry is put
                // back below at the place its new count earns.
                players.erase(entry);
                break;
            }
        }
        // Finds the first entry with strictly fewer wins, which keeps the list in falling order
        // and puts a newcomer behind its equals: with wins of 3, 1 and 1, a new 2 goes second and
        // a new 1 goes last.
        auto place =
            std::find_if(players.begin(), players.end(), [&](const Json& e) { return e["W"] < wins; });
        players.insert(place, Entry(player.userId, wins));
        if (players.size() > kBoardPlaces) {
            players.erase(players.begin() + kBoardPlaces, players.end());
        }
        // The version from the read ties the write to the list it was computed from. Without it,
        // two players who read the same board would overwrite each other's entry.
        Json body{{"data", {{"players", players}}}, {"ifVersion", read.json["version"]}};
        auto written = client.Send("PUT", "/db/" + board, body.dump(), player.token);
        if (written.status == 200) {
            return true;
        }
        // Only a conflict is worth another try; any other refusal would come again.
        if (written.status != 409) {
            return false;
        }
    }
    return false;
}

TEST(Durability, FiftyConcurrentTransactionsOnOneBoardLoseNoEntry) {
    constexpr int kPlayers = 50;
    ServerProcess server;
    TestClient client{Endpoint{"127.0.0.1", server.Port()}};
    std::vector<Player> players;
    for (int i = 0; i < kPlayers; ++i) {
        players.push_back(Register(client, "p" + std::to_string(i) + "@example.com"));
        ASSERT_FALSE(players.back().token.empty());
    }
    const std::string board = "weekly_leaderboard/202653";
    std::atomic<int> failures = 0;
    std::atomic<int> retries = 0;
    std::vector<std::thread> threads;
    for (const auto& player : players) {
        threads.emplace_back([&, player] {
            int attempts = 0;
            if (!AddWinByTransaction(client, player, board, attempts)) {
                ++failures;
            }
            // The first try is no retry, so a player who succeeds at once adds 0.
            retries += attempts - 1;
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(failures, 0);
    auto final = client.Get("/db/" + board);
    // Every player started with no entry and added one, so fewer than 50 entries would mean that
    // one write had replaced another.
    EXPECT_EQ(final.json["data"]["players"].size(), static_cast<std::size_t>(kPlayers))
        << "after " << retries << " retries";
}

TEST(Durability, KillDuringWritesLosesNothingAcknowledged) {
    constexpr int kWriters = 8;
    // Made outside the block so that the data outlives the first server and the second one can
    // open it.
    auto folder = ServerProcess::FreshFolder();
    std::vector<Player> players;
    // Atomics can be neither copied nor moved, so the vector gets its full size at once and never
    // grows. Each count starts at 0, meaning no write acknowledged yet.
    std::vector<std::atomic<int>> acknowledged(kWriters);
    {
        ServerProcess server({}, folder / "data");
        TestClient client{Endpoint{"127.0.0.1", server.Port()}};
        for (int i = 0; i < kWriters; ++i) {
            players.push_back(Register(client, "w" + std::to_string(i) + "@example.com"));
        }
        std::atomic<bool> dead = false;
        std::vector<std::thread> writers;
        for (int i = 0; i < kWriters; ++i) {
            writers.emplace_back([&, i] {
                // A writer sends 1, 2, 3 and so on, each number only after the one before was
                // acknowledged, so at most one of its writes is unanswered at any time.
                for (int n = 1; !dead; ++n) {
                    Json body{{"data", {{"n", n}}}};
                    auto reply =
                        client.Send("PATCH", "/db/users/" + players[i].userId, body.dump(), players[i].token);
                    if (reply.status != 200) {
                        return;
                    }
                    // Stored after the 200, so this number never runs ahead of what the server has
                    // confirmed.
                    acknowledged[i] = n;
                }
            });
        }
        // Killed once every writer is under way, in the middle of the next writes.
        for (int waited = 0;
             waited < 100 && std::ranges::any_of(acknowledged, [](const auto& n) { return n == 0; });
             ++waited) {
            // At most 100 rounds of 50 ms, about 5 seconds; a writer that still has nothing by
            // then fails the check at the end.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        // SIGKILL can't be caught, so the server gets no chance to flush or tidy up; what was
        // acknowledged must already be stored.
        server.Stop(SIGKILL);
        dead = true;
        for (auto& writer : writers) {
            writer.join();
        }
    }
    ServerProcess restarted({}, folder / "data");
    TestClient client{Endpoint{"127.0.0.1", restarted.Port()}};
    for (int i = 0; i < kWriters; ++i) {
        // The sign-in survives the restart too.
        auto read = client.Get("/db/users/" + players[i].userId, players[i].token);
        ASSERT_EQ(read.status, 200) << read.body;
        // At least, not equal: the server may have stored a write and died before answering. With
        // 41 acknowledged, 42 on disk is right and 40 is a loss.
        EXPECT_GE(read.json["data"].value("n", 0), acknowledged[i]) << "writer " << i;
        EXPECT_GT(acknowledged[i], 0) << "writer " << i << " got no write through";
    }
    EXPECT_EQ(restarted.Stop(SIGTERM), 0) << "SIGTERM stops the server cleanly";
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace server::testing
