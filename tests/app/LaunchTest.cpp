// A start of the game with an invite link: the link is the one argument that is no option, and a start on
// a data folder that a running game holds hands the link to that game instead of failing.

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "app/IncomingLinks.h"
#include "app/Launch.h"

namespace {

namespace fs = std::filesystem;
using spades::Launch;

constexpr auto kLink = "http://127.0.0.1:8470/invited/1/QVyj5TY9L49wYA8TLZRqk5y75anw";

TEST(LaunchWithALink, TakesTheOneArgumentThatIsNoOptionAsTheLink) {
    const auto parsed = spades::LaunchOptions::Parse({kLink, "--server", "http://127.0.0.1:9"});
    ASSERT_TRUE(std::holds_alternative<spades::LaunchOptions>(parsed));
    EXPECT_EQ(std::get<spades::LaunchOptions>(parsed).link, kLink);
    const auto twice = spades::LaunchOptions::Parse({kLink, kLink});
    ASSERT_TRUE(std::holds_alternative<std::string>(twice));
    EXPECT_NE(std::get<std::string>(twice).find("unknown option"), std::string::npos);
}

TEST(LaunchWithALink, HandsTheLinkToTheGameThatHoldsTheDataFolder) {
    const fs::path folder = fs::temp_directory_path() / ("spades-launch-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    {
        auto running = Launch::Begin({"--data-dir", folder.string()});
        ASSERT_TRUE(std::holds_alternative<Launch>(running));

        const auto second = Launch::Begin({kLink, "--data-dir", folder.string()});
        ASSERT_TRUE(std::holds_alternative<Launch::Failure>(second));
        EXPECT_EQ(std::get<Launch::Failure>(second).exitCode, Launch::kHandedOver);
        std::ifstream handed(folder / spades::IncomingLinks::kHandedLinkFile);
        std::stringstream text;
        text << handed.rdbuf();
        EXPECT_EQ(text.str(), kLink);

        const auto plain = Launch::Begin({"--data-dir", folder.string()});
        ASSERT_TRUE(std::holds_alternative<Launch::Failure>(plain));
        EXPECT_EQ(std::get<Launch::Failure>(plain).exitCode, Launch::kCantRun)
            << "without a link it is refused";
    }
    fs::remove_all(folder);
}

}  // namespace
