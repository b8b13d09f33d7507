#pragma once
// The sound effects of the screens, popups and widgets, by the ids the whole game uses for them: each
// plays its packaged effect once, over whatever else plays, through the mixer's effects volume.

#include <string_view>

namespace spades {

class ShellSound {
public:
    enum class SFXid {
        nullSFX = 0,
        cardSelect = 1,
        cardFlick = 2,
        cardLand = 3,
        cardLandLoud = 4,
        cardSlideOff = 5,
        cardDeal = 6,
        cardPlay = 7,
        gameWon = 8,
        gameLost = 9,
        cameraWhir = 10,
        msgSlideIn = 11,
        msgSlideOut = 12,
        reneg = 13,
        applause = 14,
        coinReward = 15,
        buttonPress = 16,
        closePress = 17,
        togglePress = 18,
        panelSlideIn = 19,
        panelSlideOut = 20,
        tableSlideIn = 21,
        tableSliderOut = 22,
        timedOut = 23,
        spadesBroken = 24,
    };

    // nullSFX, and any value outside the table, plays nothing.
    static void PlaySFX(SFXid id);
    // The resource path of the effect, or empty for one that plays nothing.
    static std::string_view EffectPath(SFXid id);
};

}  // namespace spades
