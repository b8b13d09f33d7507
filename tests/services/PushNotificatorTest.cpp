/*
 * Follows the push token into its file and the log, and counts how often a handed message is
 * logged. The tests create a PushNotificator in the scene, register, let frames run, and then
 * compare captured stderr with the stored token or the expected lines.
 */
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/Frames.h"
#include "engine/Scene.h"
#include "services/PushNotificator.h"
#include "services/TempFolder.h"

namespace spades {
namespace {

// The search moves on by one character, so overlapping matches count: "aa" is found twice in
// "aaa".
int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// A missing file gives an empty string, which the length check in the test then catches.
std::string StoredToken(const std::filesystem::path& folder) {
    std::string token;
    std::getline(std::ifstream(folder / PushService::kTokenFile), token);
    return token;
}

class PushTest : public testing::Test {
protected:
    // The scene is cleared here, before the fixture's members go, so its objects end while the
    // folder still exists.
    void TearDown() override { engine::Scene::Clear(); }

    spadestest::TempFolder folder;
};

TEST_F(PushTest, TokenIsMadeOnceAndNeverWrittenToTheLog) {
    testing::internal::CaptureStderr();
    auto push = engine::Scene::Create<PushNotificator>(nullptr, folder.path);
    push->Register();
    enginetest::RunFrames(3);
    const std::string log = testing::internal::GetCapturedStderr();
    const std::string token = StoredToken(folder.path);
    ASSERT_EQ(token.size(), 64u);
    EXPECT_EQ(Count(log, PushNotificator::kTokenLine), 1) << log;
    // Cuts the 64 characters into eight pieces, at 0, 8 and so on to 56, to catch a partial leak:
    // any 15 characters in a row contain one whole piece.
    for (std::size_t at = 0; at + 8 <= token.size(); at += 8) {
        EXPECT_EQ(log.find(token.substr(at, 8)), std::string::npos) << "part of the token in: " << log;
    }
    const auto mode = std::filesystem::status(folder.path / PushService::kTokenFile).permissions();
    // The mask is octal 077: mode 0600 leaves nothing, while 0640 would leave 040 and fail.
    EXPECT_EQ(mode & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none);

    // A second object on the same folder plays the part of the next run.
    engine::Scene::Destroy(*push);
    push = engine::Scene::Create<PushNotificator>(nullptr, folder.path);
    push->Register();
    enginetest::RunFrames(3);
    EXPECT_EQ(StoredToken(folder.path), token) << "the next run keeps the token";
}

TEST_F(PushTest, EachRegistrationLogsEveryLaterMessageOnceMore) {
    const auto push = engine::Scene::Create<PushNotificator>(nullptr, folder.path);
    EXPECT_EQ(PushNotificator::Instance(), push.Get());
    testing::internal::CaptureStderr();
    push->HandMessage({.from = "before", .link = "spades://news"});
    // Two registrations make two listeners, so the one message handed over afterwards must appear
    // twice.
    push->Register();
    push->Register();
    enginetest::RunFrames(2);
    push->HandMessage({.from = "Valkrin Team", .link = "spades://news"});
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Count(log, "Received a new message from: Valkrin Team"), 2) << log;
    EXPECT_EQ(Count(log, "before"), 0) << "a message before registering is heard by nobody: " << log;
}

}  // namespace
}  // namespace spades
