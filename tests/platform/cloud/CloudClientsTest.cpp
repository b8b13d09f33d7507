// The game's account and document clients against the real server on loopback.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <csignal>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/ServerCloudAuth.h"
#include "platform/ServerDocumentDatabase.h"
#include "server/support/ServerProcess.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using server::testing::ServerProcess;

constexpr int kWaitMillis = 10000;

// Creates the process's single Qt application at the first call. The arguments are static because
// QCoreApplication keeps a reference to argc and needs argv for as long as it lives.
QCoreApplication& Application() {
    static int argc = 1;
    static char name[] = "cloud-client-tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    return application;
}

// Runs the event loop until `done` holds or the time is up.
bool RunUntil(const std::function<bool()>& done, int millis = kWaitMillis) {
    // Events can be processed only once an application exists, so this makes sure of it for
    // callers that have not used the fixture.
    Application();
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < millis) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return done();
}

// Waits for a task and returns its result, or a default value after recording a failure. The
// reference can point into the task, which is often a temporary, so callers either copy the result
// or read it within the same statement.
template <class T>
const T& Await(const engine::Task<T>& task) {
    EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); })) << "no answer in time";
    static T none;
    return task.IsCompleted() ? task.Result() : none;
}

// Gives each test a fresh folder, a real server process and a connection to it. The order of the
// members matters: the application has to exist before anything uses Qt networking, the server
// stores its data below the folder, and the connection needs the server's address. The device
// folder stands apart from the server's data, so one can outlive a restart of the other.
class CloudClientsTest : public ::testing::Test {
protected:
    QCoreApplication& application = Application();
    fs::path folder = ServerProcess::FreshFolder();
    std::unique_ptr<ServerProcess> server =
        std::make_unique<ServerProcess>(std::vector<std::string>{}, folder / "data");
    std::unique_ptr<ServerConnection> connection = std::make_unique<ServerConnection>(server->Url());
    fs::path device = folder / "device";

    CloudClientsTest() { fs::create_directories(device); }
    ~CloudClientsTest() override { fs::remove_all(folder); }
};

TEST_F(CloudClientsTest, SignInIsKeptPrivatelyAndSurvivesARestartOfTheGame) {
    std::string userId;
    {
        // The inner block destroys this auth object at its end, so the second one below can know
        // the user only from what was stored in the device folder.
        ServerCloudAuth auth(*connection, device);
        int changes = 0;
        auth.SetStateListener([&] { ++changes; });
        // The account does not exist yet, so signing in fails. The listener count of 1 further
        // down shows that this failed attempt was not reported as a change of state.
        EXPECT_EQ(Await(auth.SignIn("ann@example.com", "secret-1")).error, "wrong-credentials");
        auto registered = Await(auth.Register("ann@example.com", "secret-1"));
        ASSERT_TRUE(registered.created);
        auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
        // One minute of tolerance is enough to prove that a real time in milliseconds came back,
        // without making the test depend on exact timing.
        EXPECT_NEAR(registered.serverTimeMillis, now, 60000) << "the server's clock comes with every answer";
        ASSERT_TRUE(auth.CurrentUser());
        userId = auth.CurrentUser()->userId;
        EXPECT_EQ(changes, 1);
    }
    struct stat status {};
    ASSERT_EQ(::stat((device / "cloud-sign-in.json").c_str(), &status), 0);
    // The sign-in file may be read and written by its owner only; group and others get no access.
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    server.reset();  // the game starts again with no server in reach
    ServerCloudAuth offline(*connection, device);
    ASSERT_TRUE(offline.CurrentUser());
    EXPECT_EQ(offline.CurrentUser()->userId, userId);
    // The reload fails because no server answers, but that must not be taken as a rejected
    // sign-in: the stored user stays current.
    EXPECT_FALSE(Await(offline.Reload()).Succeeded());
    EXPECT_TRUE(offline.CurrentUser()) << "an unreachable server signs nobody out";
}

TEST_F(CloudClientsTest, TransactionsAndListenersCarryOnAcrossAServerRestart) {
    ServerCloudAuth auth(*connection, device);
    ASSERT_TRUE(Await(auth.Register("bob@example.com", "secret-1")).Succeeded());
    std::string userId = auth.CurrentUser()->userId;
    // The database is given a function and not a token, so it can ask for the one that is valid at
    // the time of a request.
    ServerDocumentDatabase database(*connection, [&] { return auth.Token(); });

    Json entry{{"I", userId}, {"i", 0}, {"D", "Bob"}, {"L", ""}, {"P", "Android"},
               {"F", ""},     {"x", 0}, {"Vn", 0},    {"Vf", 0}, {"W", 1}};
    // The callback receives the document as it was read, here one that does not exist yet, and
    // returns the content to be written. The separate Read afterwards confirms that the server
    // stored it.
    auto board =
        Await(database.RunTransaction("daily_leaderboard/20261229", [&](const DocumentSnapshot& read) {
            EXPECT_FALSE(read.exists);
            return std::optional(Json{{"players", {entry}}});
        }));
    EXPECT_TRUE(board.ok) << board.error;
    EXPECT_EQ(Await(database.Read("daily_leaderboard/20261229")).data["players"][0]["I"], userId);

    std::string devicePath = "devices/" + userId;
    ASSERT_TRUE(Await(database.Merge(devicePath, {{"D", "phone"}})).ok);
    std::vector<Json> reports;
    database.Listen(devicePath, [&](const DocumentSnapshot& snapshot) {
        EXPECT_TRUE(snapshot.ok) << snapshot.error;
        reports.push_back(snapshot.data);
    });
    // Listening first reports the present state. Waiting for that report before the next Merge
    // keeps the two apart, so each change adds exactly one entry to the count.
    ASSERT_TRUE(RunUntil([&] { return reports.size() == 1; }));
    ASSERT_TRUE(Await(database.Merge(devicePath, {{"D", "tablet"}})).ok);
    ASSERT_TRUE(RunUntil([&] { return reports.size() == 2; }));

    // The port has to be read before the process is replaced. The new server takes the same port
    // because the connection keeps its address, and the same data folder so that accounts and
    // documents are still there.
    std::string port = std::to_string(server->Port());
    server->Stop(SIGTERM);
    server = std::make_unique<ServerProcess>(std::vector<std::string>{"--listen", "127.0.0.1:" + port},
                                             folder / "data");
    // The condition never holds, so this simply runs the event loop for 1.5 seconds, time in which
    // the listener can reconnect and a repeated report would show up.
    RunUntil([] { return false; }, 1500);
    EXPECT_EQ(reports.size(), 2u) << "an unchanged document is not reported again after the reconnect";
    // This change reaches the listener without a new call to Listen, so the subscription itself
    // must have been resumed on the restarted server.
    ASSERT_TRUE(Await(database.Merge(devicePath, {{"D", "laptop"}})).ok);
    ASSERT_TRUE(RunUntil([&] { return reports.size() == 3; }));
    EXPECT_EQ(reports.back(), (Json{{"D", "laptop"}}));
}

}  // namespace
}  // namespace platform
