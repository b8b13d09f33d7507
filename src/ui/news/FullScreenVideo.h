#pragma once
// A video played over the whole window, with its sound, until it ends, fails or the player taps it.

#include <string>

#include "engine/Handles.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/VideoPlayback.h"

namespace spades {

class FullScreenVideo : public engine::Object {
public:
    static constexpr auto kTemplate = "Prefabs/UI/FullScreenVideo";
    // A video that hasn't begun by then counts as one that can't be played.
    static constexpr double kStartSeconds = 10;

    // Plays the video at `address`, an http or https address; anything else plays nothing. The sequence
    // ends when the video has ended and its player is gone.
    static engine::Sequence Play(std::string address);

    // The video on screen, or none.
    static engine::Ref<FullScreenVideo> Instance() { return instance; }
    bool Started() const { return started; }

protected:
    void Awake() override;
    void OnButtonPressed(std::string_view name) override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Sequence PlayToEnd(std::string address);

    static inline engine::Ref<FullScreenVideo> instance;
    engine::Image video;
    engine::VideoPlayback playback;
    bool started = false;
};

}  // namespace spades
