#include <csignal>
#include <random>
#include <thread>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data/LocalDataManager.h"
#include "data/LogLines.h"
#include "data/TempFolder.h"

namespace spades {
namespace {

using testing::LogLines;
using testing::TempFolder;

constexpr int kKills = 200;
constexpr int kMostMicrosecondsBeforeTheKill = 3000;

// A long record makes every save take a while, so that kills land inside writes as well as between them.
const std::string& LongName() {
    static const std::string name = [] {
        std::string text;
        while (text.size() < 20000) {
            text += "Ann 🂡 ; : \\ 😀 ";
        }
        return text;
    }();
    return name;
}

// Saves with one more coin each time until it is killed; it tells the parent once the first save is
// on the disk, so that no kill lands before saving has begun.
[[noreturn]] void SaveUntilKilled(const std::filesystem::path& folder, int ready) {
    AppPrefs prefs(folder, {});
    LocalDataManager data(prefs, {});
    data.SavedPlayer.displayName = LongName();
    data.AddCoins(1);
    data.Save();
    const char signal = 1;
    [[maybe_unused]] const auto written = ::write(ready, &signal, 1);
    while (true) {
        data.AddCoins(1);
        data.Save();
    }
}

TEST(SaveKillTest, AKillAtAnyMomentWhileSavingLeavesTheOldSaveOrTheNew) {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delay(0, kMostMicrosecondsBeforeTheKill);
    TempFolder folder;
    std::int32_t coinsBefore = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            SaveUntilKilled(folder.Path(), ready[1]);
        }
        ::close(ready[1]);
        char signal = 0;
        ASSERT_EQ(::read(ready[0], &signal, 1), 1) << "the saving process died on its own, kill " << kill;
        ::close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);

        LogLines log;
        AppPrefs prefs(folder.Path(), log.Sink());
        LocalDataManager data(prefs, log.Sink());
        ASSERT_TRUE(log.Empty()) << "kill " << kill << " left a save that reads with:\n" << log.All();
        ASSERT_GT(data.Coins(), coinsBefore) << "kill " << kill << " lost saves";
        ASSERT_EQ(data.SavedPlayer.displayName, LongName()) << "kill " << kill;
        coinsBefore = data.Coins();
    }
    EXPECT_FALSE(folder.Has("AppPrefs.bin.damaged"));
}

}  // namespace
}  // namespace spades
