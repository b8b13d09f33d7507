/*
 * Runs the reward game as a chain of popups and callbacks: Show offers a try, Accept starts the
 * video, OnVideo pays the prize and then leads to the next Show or to End. There is no object
 * behind a run; the try number, popup kind and end callback travel in the lambdas' captures.
 * RewardAmount is the one shared value, so two runs at once would add into the same total.
 */
#include "ui/locations/RewardMiniGame.h"

#include <memory>
#include <string>

#include "ads/AdController.h"
#include "data/StringFormatMethods.h"
#include "economy/CoinManager.h"
#include "engine/Random.h"
#include "services/AnalyticsController.h"
#include "ui/PopupUI.h"

namespace spades {
namespace {

// Tries count from 0 in the code but from 1 in the event name: "Yes" with start 0 gives
// "AdMini_Yes1_but".
std::string TryEvent(const char* answer, int start) {
    return std::string("AdMini_") + answer + std::to_string(start + 1) + "_but";
}

}  // namespace

// Both comparisons are strict: 0.96 wins 1000 and 0.8 wins 100, while exactly 0.95 still wins 100
// and exactly 0.7 wins 25.
std::int32_t RewardMiniGame::PrizeFor(double draw) {
    if (draw > kLargePrizeDraw) {
        return kLargePrize;
    }
    return draw > kMediumPrizeDraw ? kMediumPrize : kSmallPrize;
}

// Only this overload clears the total. Later tries use the other one, so prizes of 25, 25 and 100
// add up to 150.
void RewardMiniGame::Show(PopupType popup, EndCallback onEnd) {
    RewardAmount = 0;
    Show(0, popup, std::move(onEnd));
}

void RewardMiniGame::Show(int start, PopupType popup, EndCallback onEnd) {
    // Compared as unsigned, so that a negative try counts as past the last.
    if (static_cast<unsigned>(start) >= static_cast<unsigned>(kTries)) {
        // Three small prizes in a row arrive here with start 3, so a used-up run ends as finished
        // and not as denied.
        End(onEnd, ResultCode::VideoFinished);
        return;
    }
    const std::string title = start == 0 ? std::string() : kTryAgain.Text();
    PopupUI::ShowUI(popup)->SetData(
        title, "", [start, popup, onEnd] { Accept(start, popup, onEnd); },
        [start, onEnd] {
            AnalyticsController::LogEvent(TryEvent("No", start));
            End(onEnd, ResultCode::UserDenied);
        });
}

void RewardMiniGame::Accept(int start, PopupType popup, EndCallback onEnd) {
    AnalyticsController::LogEvent(TryEvent("Yes", start));
    AdController* ads = AdController::Instance();
    // False covers both a missing controller and a video that can't be shown; either leads to the
    // notice below.
    const bool showing = ads != nullptr && ads->ShowRewardVideo([start, popup, onEnd](bool rewarded) {
        OnVideo(start, popup, onEnd, rewarded);
    });
    if (showing) {
        return;
    }
    // The notice closes by itself or by a tap; either way the run ends once.
    auto ended = std::make_shared<bool>(false);
    // The lambda is copied into the popup's button and its destroy action. The flag is shared
    // between the copies; a plain captured bool would be separate in each, and onEnd could run
    // twice.
    auto endOnce = [ended, onEnd] {
        if (!std::exchange(*ended, true)) {
            End(onEnd, ResultCode::VideoNotAvailable);
        }
    };
    PopupUI::ShowUI(PopupType::PopupDescriptionOnly)
        ->SetData("", kNotAvailable.Text(), endOnce, {})
        .SetOnDestroyAction(endOnce)
        .DestroyAfter(kNoticeSeconds);
}

// A late video calls this twice: first not rewarded, when it hadn't opened in time, then with its result.
void RewardMiniGame::OnVideo(int start, PopupType popup, EndCallback onEnd, bool rewarded) {
    const std::int32_t prize = PrizeFor(engine::Random::Value());
    if (!rewarded) {
        // The same number is passed on, so a video without a reward doesn't use up a try.
        Show(start, popup, std::move(onEnd));
        return;
    }
    RewardAmount += prize;
    if (CoinManager* wallet = CoinManager::Instance()) {
        wallet->CreditCoins(prize);
    }
    PopupUI::ShowUI(PopupType::PopupCoinsWin)
        ->SetData(kWon.Format(StringFormatMethods::CommaFormatted(prize)), "",
                  [start, popup, onEnd, prize] {
                      // The run goes on only when the popup calls back: 25 on the first try offers
                      // try 1, while 100 or 1000 ends the run.
                      if (prize == kSmallPrize) {
                          Show(start + 1, popup, onEnd);
                      } else {
                          End(onEnd, ResultCode::VideoFinished);
                      }
                  },
                  {});
}

void RewardMiniGame::End(const EndCallback& onEnd, ResultCode code) {
    // Calling an empty std::function would throw.
    if (onEnd) {
        onEnd(code);
    }
}

}  // namespace spades
