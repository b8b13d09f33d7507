#pragma once
// One device of the game with the account services over the real server, and the frames that run it.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "data/AppPrefs.h"
#include "data/LocalDataManager.h"
#include "economy/CoinManager.h"
#include "economy/GoalHandler.h"
#include "economy/LocationHandler.h"
#include "economy/PurchaseHandler.h"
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
#include "services/EconomyLink.h"
#include "services/PlayerDataController.h"
#include "services/ProfileHandler.h"
#include "services/ServerDataTimeHandler.h"

namespace spades::accounttest {

namespace fs = std::filesystem;
using server::testing::ServerProcess;

inline constexpr auto kPassword = "correct-horse-7";

inline QCoreApplication& Application() {
    static int argc = 1;
    static char name[] = "account-tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    return application;
}

// Runs frames, letting the server's answers in, until `done` holds or ten seconds have passed. The game's
// clock moves with the wall clock, as it does in the game: a calendar run ahead by a spinning loop would
// cross midnight hours early and end the day under a test.
inline bool RunUntil(const std::function<bool()>& done, double seconds = 10) {
    QElapsedTimer timer;
    timer.start();
    qint64 shown = 0;
    while (!done() && timer.elapsed() < seconds * 1000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const qint64 now = timer.nsecsElapsed();
        engine::Time::Advance(static_cast<double>(now - shown) / 1e9);
        shown = now;
        engine::Scene::RunFrame();
    }
    return done();
}

// One device: its data folder and the services the game holds, the economy's models first, as the game
// makes them.
struct Device {
    Device(const std::string& url, fs::path folder, std::string id,
           CloudLeaderboardHandler::Prizes prizes = {})
        : folder(std::move(folder)), prefs(this->folder, {}), save(prefs, {}), connection(url) {
        goals = engine::Scene::Create<GoalHandler>(nullptr);
        wallet = engine::Scene::Create<CoinManager>(nullptr);
        engine::Scene::Create<PurchaseHandler>(nullptr);
        locations = engine::Scene::Create<LocationHandler>(
            nullptr, platform::MakeNetworkHttpClient(), url + "/" + LocationHandler::kMenuDocument, &prefs);
        engine::Scene::Create<ServerDataTimeHandler>(nullptr, platform::MakeNetworkHttpClient(), url + "/");
        profile = engine::Scene::Create<ProfileHandler>(nullptr, prefs);
        players = engine::Scene::Create<PlayerDataController>(
            nullptr, [this](auto& title, auto&, auto ok) { notices.push_back(title), ok(); },
            [this](auto& title, auto&, auto yes, auto) { notices.push_back(title), yes(); });
        auto auth = std::make_unique<platform::ServerCloudAuth>(connection, this->folder,
                                                                platform::ServerCloudAuth::GamesPlatform::On);
        platform::ServerCloudAuth* authPtr = auth.get();
        signIn = authPtr;
        auto db = std::make_unique<platform::ServerDocumentDatabase>(connection,
                                                                     [authPtr] { return authPtr->Token(); });
        database = db.get();
        backend = engine::Scene::Create<CloudServerHandler>(
            nullptr, std::move(auth), std::move(db), platform::MakeInterfaceReachability(url), std::move(id),
            [this](auto& title, auto&, auto ok) { notices.push_back(title), ok(); },
            &platform::WaitForEvents);
        boards = engine::Scene::Create<CloudLeaderboardHandler>(nullptr, *database, std::move(prizes));
        profile->LoadLocally();
        EconomyLink::Connect();
    }
    ~Device() { engine::Scene::Clear(); }

    fs::path folder;
    AppPrefs prefs;
    LocalDataManager save;
    platform::ServerConnection connection;
    platform::DocumentDatabase* database = nullptr;
    platform::CloudAuth* signIn = nullptr;
    engine::Ref<ProfileHandler> profile;
    engine::Ref<PlayerDataController> players;
    engine::Ref<CloudServerHandler> backend;
    engine::Ref<CloudLeaderboardHandler> boards;
    engine::Ref<GoalHandler> goals;
    engine::Ref<CoinManager> wallet;
    engine::Ref<LocationHandler> locations;
    std::vector<std::string> notices;
};

// Registers on the device and waits until the account is confirmed as the device's and the clock is known.
inline void Register(Device& device, const std::string& name, const std::string& email) {
    ASSERT_TRUE(RunUntil([&] { return device.backend->HasAuthenticationChecked(); }));
    std::optional<std::optional<std::string>> answer;
    AuthenticationController::Instance().RegisterManual(name, email, "Oslo", "Android", kPassword, "",
                                                        [&](auto error) { answer = error; });
    ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }));
    ASSERT_EQ(*answer, std::nullopt) << **answer;
    ASSERT_TRUE(RunUntil([&] {
        return device.backend->HasDeviceChecked() && ServerDataTimeHandler::Instance()->IsDateFetched() &&
               !device.profile->PendingUpload() && !device.backend->IsUploading();
    }));
}

inline std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A fresh server and folders for the devices of one test.
class AccountTest : public testing::Test {
protected:
    QCoreApplication& application = Application();
    fs::path folder = ServerProcess::FreshFolder();
    std::unique_ptr<ServerProcess> server =
        std::make_unique<ServerProcess>(std::vector<std::string>{}, folder / "server");
    const std::string port = std::to_string(server->Port());
    ~AccountTest() override { fs::remove_all(folder); }

    fs::path DeviceFolder(const char* name) {
        fs::create_directories(folder / name);
        return folder / name;
    }
    // The server again, on the same port and data, after it was stopped.
    void RestartServer() {
        server.reset();
        server = std::make_unique<ServerProcess>(std::vector<std::string>{"--listen", "127.0.0.1:" + port},
                                                 folder / "server");
    }
};

}  // namespace spades::accounttest
