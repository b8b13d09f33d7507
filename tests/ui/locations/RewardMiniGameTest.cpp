/*
 * Plays the coin game through its popups and checks the titles shown, the result code and the
 * coins paid. Prizes hang on random draws, so a run first seeds the shared generator with a value
 * found by passing its draws through PrizeFor. Start then opens the first offer, Answer presses a
 * popup's button, and WatchVideo closes the video after its reward or early. The prizes come out
 * as listed only while the game takes one draw per prize and nothing else draws in between.
 */
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Random.h"
#include "ui/locations/PlacesScene.h"
#include "ui/locations/RewardMiniGame.h"

namespace uitest {
namespace {

using spades::PopupType;
using spades::RewardMiniGame;
using Result = RewardMiniGame::ResultCode;

// A seed whose next draws give these prizes, found the way the coin game draws them.
std::uint64_t SeedFor(const std::vector<std::int32_t>& prizes) {
    // There is no upper bound: a prize PrizeFor never returns would loop forever. An empty list
    // accepts seed 1 at once.
    for (std::uint64_t seed = 1;; ++seed) {
        engine::Random::Seed(seed);
        bool fits = true;
        for (const std::int32_t prize : prizes) {
            fits = fits && RewardMiniGame::PrizeFor(engine::Random::Value()) == prize;
        }
        if (fits) {
            return seed;
        }
    }
}

class RewardMiniGameTest : public PlacesScene {
protected:
    void Start(const std::vector<std::int32_t>& prizes) {
        // The search has already used up the draws it tested, so seeding again rewinds the
        // generator to the first prize.
        engine::Random::Seed(SeedFor(prizes));
        RewardMiniGame::Show(PopupType::PopupMiniGame, [this](Result code) { result = code; });
        Seconds(1);
    }

    // Empty until the run reports its end, which lets a test tell a run still going from a
    // finished one.
    std::optional<Result> result;
};

TEST(RewardMiniGamePrizes, DrawsAboveSeventyAndNinetyFiveHundredthsWinTheLargerPrizes) {
    struct Case {
        double draw;
        std::int32_t prize;
    };
    // Both bounds belong to the smaller prize: 0.7 still gives 25 and 0.95 still gives 100.
    for (const Case& each :
         {Case{0, 25}, Case{0.7, 25}, Case{0.7001, 100}, Case{0.95, 100}, Case{0.9501, 1000}}) {
        EXPECT_EQ(RewardMiniGame::PrizeFor(each.draw), each.prize) << "draw " << each.draw;
    }
}

TEST_F(RewardMiniGameTest, ThreeSmallPrizesPayTheirCoinsAndEndTheRunAfterTheThirdTry) {
    Start({25, 25, 25});
    for (int attempt = 0; attempt < RewardMiniGame::kTries; ++attempt) {
        SCOPED_TRACE(attempt);
        EXPECT_EQ(PopupTitle(), attempt == 0 ? "FREE COINS!" : std::string(RewardMiniGame::kTryAgain.own));
        Answer("Yes");
        WatchVideo();
        EXPECT_EQ(PopupTitle(), "You've Won: 25");
        Answer("Yes");
    }
    EXPECT_EQ(result, Result::VideoFinished);
    EXPECT_EQ(RewardMiniGame::RewardAmount, 75);
    EXPECT_EQ(save->Coins(), 75);
    EXPECT_EQ(SavedOnDisk("coins"), "75") << "every prize is saved as it is paid";
}

TEST_F(RewardMiniGameTest, ALargerPrizeEndsTheRunAtOnce) {
    for (const std::int32_t prize : {100, 1000}) {
        SCOPED_TRACE(prize);
        // Without this the second pass could succeed on the first pass's result.
        result.reset();
        Start({prize});
        // The save lives through both passes, so the second starts from 100 coins and ends at
        // 1,100.
        const std::int32_t before = save->Coins();
        Answer("Yes");
        WatchVideo();
        EXPECT_EQ(PopupTitle(), "You've Won: " + std::string(prize == 1000 ? "1,000" : "100"));
        Answer("Yes");
        EXPECT_EQ(result, Result::VideoFinished);
        EXPECT_EQ(PopupTitle(), "") << "no further offer";
        EXPECT_EQ(save->Coins(), before + prize);
    }
}

TEST_F(RewardMiniGameTest, DecliningTheSecondOfferKeepsTheFirstPrize) {
    Start({25});
    Answer("Yes");
    WatchVideo();
    Answer("Yes");
    Answer("No");
    EXPECT_EQ(result, Result::UserDenied);
    EXPECT_EQ(RewardMiniGame::RewardAmount, 25);
    EXPECT_EQ(save->Coins(), 25);
}

TEST_F(RewardMiniGameTest, AVideoClosedBeforeItsRewardOffersTheSameTryAgain) {
    Start({25, 25});
    Answer("Yes");
    WatchVideo();
    Answer("Yes");
    // The Yes before this closed the win notice; this one accepts the second offer.
    Answer("Yes");
    WatchVideo(2);
    EXPECT_EQ(PopupTitle(), std::string(RewardMiniGame::kTryAgain.own))
        << "the second try again, nothing paid";
    EXPECT_EQ(save->Coins(), 25);
    EXPECT_FALSE(result);
}

TEST_F(RewardMiniGameTest, WithNoVideoTheNoticeClosesByItselfAndTheRunEnds) {
    ads->SetFill({.video = false});
    Start({});
    Answer("Yes");
    EXPECT_EQ(PopupMessage(), std::string(RewardMiniGame::kNotAvailable.own));
    EXPECT_FALSE(result);
    Seconds(RewardMiniGame::kNoticeSeconds + 1);
    EXPECT_EQ(result, Result::VideoNotAvailable);
    EXPECT_EQ(save->Coins(), 0);
}

// The late video's early "not opened" re-offers the try; watched after all, it still pays.
TEST_F(RewardMiniGameTest, ALateVideoReoffersTheTryAndStillPaysWhenWatched) {
    ads->SetFill({.video = true, .videoOpenSeconds = 1.5});
    Start({25, 25});
    Answer("Yes");
    // With the second Answer has waited, 1.6 s have passed, so the video due at 1.5 s is open
    // beside the renewed offer.
    Seconds(0.6);
    EXPECT_EQ(PopupTitle(), "FREE COINS!") << "offered again after a second without the video";
    WatchVideo(spades::RewardedVideoAd::kVideoSeconds + 1);
    EXPECT_EQ(PopupTitle(), "You've Won: 25");
    EXPECT_EQ(save->Coins(), 25);
}

}  // namespace
}  // namespace uitest
