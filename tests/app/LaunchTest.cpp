// A start of the game with an invite link: the link is the one argument that is no option.

#include <gtest/gtest.h>

#include "app/LaunchOptions.h"

namespace {

constexpr auto kLink = "http://127.0.0.1:8470/invited/1/QVyj5TY9L49wYA8TLZRqk5y75anw";

TEST(LaunchWithALink, TakesTheOneArgumentThatIsNoOptionAsTheLink) {
    const auto parsed = spades::LaunchOptions::Parse({kLink, "--server", "http://127.0.0.1:9"});
    ASSERT_TRUE(std::holds_alternative<spades::LaunchOptions>(parsed));
    EXPECT_EQ(std::get<spades::LaunchOptions>(parsed).link, kLink);
    const auto twice = spades::LaunchOptions::Parse({kLink, kLink});
    ASSERT_TRUE(std::holds_alternative<std::string>(twice));
    EXPECT_NE(std::get<std::string>(twice).find("only one link"), std::string::npos);
}

}  // namespace
