#pragma once
// The coin game of rewarded videos: the player is offered a video in a popup, and each one watched to
// the end pays 25, 100 or 1000 coins. After a small prize the offer comes again, up to three tries in
// a run; a larger prize ends the run.

#include <cstdint>
#include <functional>

#include "ui/PopupType.h"
#include "ui/Wording.h"

namespace spades {

class RewardMiniGame {
public:
    enum class ResultCode { VideoFinished = 0, VideoNotAvailable = 1, UserDenied = 2 };
    using EndCallback = std::function<void(ResultCode)>;

    static constexpr int kTries = 3;
    static constexpr std::int32_t kSmallPrize = 25;
    static constexpr std::int32_t kMediumPrize = 100;
    static constexpr std::int32_t kLargePrize = 1000;
    // Draws above these win the large and the medium prize: about 5 % and 25 % of videos.
    static constexpr double kLargePrizeDraw = 0.95;
    static constexpr double kMediumPrizeDraw = 0.7;
    static constexpr double kNoticeSeconds = 3;

    static constexpr Wording kTryAgain{"RewardMiniGame", "TryAgain", "TRY AGAIN?"};
    static constexpr Wording kNotAvailable{"RewardMiniGame", "NotAvailable",
                                           "Video not available at the moment."};
    static constexpr Wording kWon{"RewardMiniGame", "Won", "You've Won: {}"};

    // Coins won in the current run; kept after it until the next run starts.
    static inline std::int32_t RewardAmount = 0;

    // A new run in popups of the given kind; `onEnd` may be empty.
    static void Show(PopupType popup, EndCallback onEnd);
    // The offer of try `start`; any other number than 0, 1 or 2 ends the run.
    static void Show(int start, PopupType popup, EndCallback onEnd);

    // The prize of a draw from 0 to 1.
    static std::int32_t PrizeFor(double draw);

private:
    static void Accept(int start, PopupType popup, EndCallback onEnd);
    static void OnVideo(int start, PopupType popup, EndCallback onEnd, bool rewarded);
    static void End(const EndCallback& onEnd, ResultCode code);
};

}  // namespace spades
