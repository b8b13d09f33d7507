#pragma once
// The banner: the game's own creative in the strip at the foot of the canvas, which no screen uses.

#include "engine/Object.h"

namespace spades {

class BannerAd : public engine::Object {
public:
    static constexpr auto kTemplate = "Prefabs/UI/Ads/Banner";

    explicit BannerAd(bool isSinglePlayer = true) : Object("Banner"), isSinglePlayer(isSinglePlayer) {}

    void SetShown(bool shown);
    bool IsShown() const { return shown; }
    bool IsSinglePlayer() const { return isSinglePlayer; }

protected:
    void Awake() override;

private:
    bool isSinglePlayer;
    bool shown = true;
};

}  // namespace spades
