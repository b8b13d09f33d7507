// The account's story against the real server on loopback: registration, the gift, a win on the boards,
// a sign-in on another device that finds everything, and the first device losing the account.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "data/AppPrefs.h"
#include "data/LocalDataManager.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "platform/EventWait.h"
#include "platform/HttpClient.h"
#include "platform/ServerCloudAuth.h"
#include "platform/ServerDocumentDatabase.h"
#include "server/support/ServerProcess.h"
#include "services/AuthenticationController.h"
#include "services/CloudLeaderboardHandler.h"
#include "services/CloudServerHandler.h"
#include "services/PlayerDataController.h"
#include "services/ProfileHandler.h"
#include "services/ServerDataTimeHandler.h"

namespace spades {
namespace {

namespace fs = std::filesystem;
using server::testing::ServerProcess;

constexpr auto kPassword = "correct-horse-7";

QCoreApplication& Application() {
    static int argc = 1;
    static char name[] = "account-tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    return application;
}

// Runs frames, letting the server's answers in, until `done` holds or ten seconds have passed.
bool RunUntil(const std::function<bool()>& done, double seconds = 10) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < seconds * 1000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        engine::Time::Advance(1.0 / 60);
        engine::Scene::RunFrame();
    }
    return done();
}

// One device: its data folder and the services the game holds.
struct Device {
    Device(const std::string& url, fs::path folder, std::string id)
        : folder(std::move(folder)), prefs(this->folder, {}), save(prefs, {}), connection(url) {
        engine::Scene::Create<ServerDataTimeHandler>(nullptr, platform::MakeNetworkHttpClient(), url + "/");
        profile = engine::Scene::Create<ProfileHandler>(nullptr, prefs);
        players = engine::Scene::Create<PlayerDataController>(
            nullptr, [this](auto& title, auto&, auto ok) { notices.push_back(title), ok(); },
            [this](auto& title, auto&, auto yes, auto) { notices.push_back(title), yes(); });
        auto auth = std::make_unique<platform::ServerCloudAuth>(connection, this->folder);
        platform::ServerCloudAuth* authPtr = auth.get();
        auto db = std::make_unique<platform::ServerDocumentDatabase>(connection,
                                                                     [authPtr] { return authPtr->Token(); });
        database = db.get();
        backend = engine::Scene::Create<CloudServerHandler>(
            nullptr, std::move(auth), std::move(db), platform::MakeInterfaceReachability(url), std::move(id),
            [this](auto& title, auto&, auto ok) { notices.push_back(title), ok(); },
            &platform::WaitForEvents);
        boards = engine::Scene::Create<CloudLeaderboardHandler>(nullptr, *database,
                                                                CloudLeaderboardHandler::Prizes{});
        profile->LoadLocally();
    }
    ~Device() { engine::Scene::Clear(); }

    fs::path folder;
    AppPrefs prefs;
    LocalDataManager save;
    platform::ServerConnection connection;
    platform::DocumentDatabase* database = nullptr;
    engine::Ref<ProfileHandler> profile;
    engine::Ref<PlayerDataController> players;
    engine::Ref<CloudServerHandler> backend;
    engine::Ref<CloudLeaderboardHandler> boards;
    std::vector<std::string> notices;
};

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class AccountStoryTest : public testing::Test {
protected:
    QCoreApplication& application = Application();
    fs::path folder = ServerProcess::FreshFolder();
    ServerProcess server{{}, folder / "server"};
    ~AccountStoryTest() override { fs::remove_all(folder); }

    fs::path DeviceFolder(const char* name) {
        fs::create_directories(folder / name);
        return folder / name;
    }
};

TEST_F(AccountStoryTest, ARegisteredWinIsFoundOnTheNextDeviceAndTheFirstIsSignedOut) {
    std::string userId;
    {
        Device phone(server.Url(), DeviceFolder("phone"), std::string(32, 'a'));
        ASSERT_TRUE(RunUntil([&] { return phone.backend->HasAuthenticationChecked(); }));
        std::optional<std::optional<std::string>> answer;
        AuthenticationController::Instance().RegisterManual(
            "Ann", "ann@example.com", "Oslo", "Android", kPassword, "", [&](auto error) { answer = error; });
        ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }));
        ASSERT_EQ(*answer, std::nullopt) << **answer;
        EXPECT_EQ(phone.save.Coins(), 1000);
        ASSERT_TRUE(RunUntil([&] {
            return phone.backend->HasDeviceChecked() && ServerDataTimeHandler::Instance()->IsDateFetched();
        }));
        phone.players->AddWinToAccount(1);
        phone.backend->UpdateProfile();
        ASSERT_TRUE(RunUntil([&] { return !phone.profile->PendingUpload(); }))
            << "the win reaches the account";
        userId = *phone.backend->UserId();
        RunUntil([] { return false; }, 1);
        for (const char* board : {"daily_leaderboard", "weekly_leaderboard", "monthly_leaderboard"}) {
            auto read = phone.database->Read(std::string(board) + "/" +
                                             phone.boards
                                                 ->Board(board[0] == 'd'   ? LeaderboardType::Daily
                                                         : board[0] == 'w' ? LeaderboardType::Weekly
                                                                           : LeaderboardType::Monthly)
                                                 .CurrentTime);
            ASSERT_TRUE(RunUntil([&] { return read.IsCompleted(); }));
            ASSERT_TRUE(read.Result().exists) << board;
            EXPECT_EQ(read.Result().data["players"][0]["I"], userId) << board;
        }
        phone.save.Save();
        EXPECT_EQ(ReadAll(phone.folder / AppPrefs::kFileName).find(kPassword), std::string::npos);
        EXPECT_EQ(ReadAll(phone.folder / "cloud-sign-in.json").find(kPassword), std::string::npos);
    }
    {
        Device tablet(server.Url(), DeviceFolder("tablet"), std::string(32, 'b'));
        std::optional<ServerHandler::ResponseType> wrong, right;
        ASSERT_TRUE(RunUntil([&] { return tablet.backend->HasAuthenticationChecked(); }));
        tablet.backend->LoginAsCustom("ann@example.com", "not-it", [&](auto result) { wrong = result; });
        ASSERT_TRUE(RunUntil([&] { return wrong.has_value(); }));
        EXPECT_EQ(*wrong, ServerHandler::ResponseType::Failed);
        EXPECT_EQ(tablet.save.Coins(), 0) << "a failed sign-in applies nothing";
        tablet.backend->LoginAsCustom("ann@example.com", kPassword, [&](auto result) { right = result; });
        ASSERT_TRUE(RunUntil(
            [&] { return tablet.backend->IsProfileSettled() && tablet.backend->HasDeviceChecked(); }));
        EXPECT_EQ(*right, ServerHandler::ResponseType::Success);
        EXPECT_EQ(tablet.save.Coins(), 1000);
        EXPECT_EQ(tablet.save.SavedPlayer.displayName, "Ann");
        EXPECT_EQ(tablet.save.SavedPlayer.location, "Oslo");
        EXPECT_EQ(tablet.save.SavedPlayer.userId, userId);
        EXPECT_TRUE(tablet.save.SavedPlayer.isRegistered);
        EXPECT_EQ(tablet.boards->Board(LeaderboardType::Daily).Wins, 1);
    }
    {
        // The phone starts again, still signed in, and finds the tablet holding the account.
        Device phone(server.Url(), DeviceFolder("phone"), std::string(32, 'a'));
        ASSERT_TRUE(RunUntil([&] { return phone.backend->HasDeviceChecked(); }));
        RunUntil([] { return false; }, 2.5);
        auto claim = phone.database->Merge("devices/" + userId, {{"D", std::string(32, 'b')}});
        ASSERT_TRUE(RunUntil([&] { return !phone.notices.empty(); }));
        EXPECT_EQ(phone.notices.front(), CloudServerHandler::kLoggedOutTitle);
        EXPECT_FALSE(phone.backend->IsAuthenticated());
        EXPECT_EQ(phone.save.SavedPlayer.displayName, "Guest");
        EXPECT_EQ(phone.save.Coins(), 0);
    }
}

}  // namespace
}  // namespace spades
