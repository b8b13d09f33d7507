/*
 * Plays one video on a player made for it and holds the caller's sequence until that player is
 * gone. Play checks the address, creates the player and starts PlayToEnd on it; Update moves
 * decoded frames to the image meanwhile. The end of the video, a failed start and a tap all
 * destroy the player, and that is what releases the wait in Play.
 */
#include "ui/news/FullScreenVideo.h"

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ScreenRegistry.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "platform/PageOpener.h"

namespace spades {
namespace {

[[maybe_unused]] const bool registered = engine::ScreenRegistry::Add<FullScreenVideo>();

}  // namespace

void FullScreenVideo::Awake() {
    instance = engine::Ref<FullScreenVideo>(*this);
    video = Find<engine::Image>("video");
}

void FullScreenVideo::OnDestroy() {
    playback.Stop();
}

void FullScreenVideo::Update() {
    // With no frame to take, the image keeps the last picture.
    if (auto frame = playback.TakeFrame()) {
        video.SetPicture(*frame);
    }
}

engine::Sequence FullScreenVideo::Play(std::string address) {
    const auto playable = platform::PageOpener::Openable(address, platform::PageRequester::Game);
    if (!playable) {
        engine::Log::Warning("the video '{}' is not a web address and isn't played", address);
        co_return;
    }
    const auto player = engine::Templates::Instantiate<FullScreenVideo>(kTemplate, nullptr);
    if (!player) {
        co_return;
    }
    player->StartSequence(player->PlayToEnd(*playable));
    // Watching the player rather than the playback lets a tap end the wait as well.
    auto gone = [player] { return !player; };
    co_await engine::Until(gone);
}

// Real time: the video plays whatever the game's time scale.
engine::Sequence FullScreenVideo::PlayToEnd(std::string address) {
    playback.Play(address);
    // The limit covers the start alone: begun at 100 seconds, the video must be playing by 110,
    // but may then run for any length.
    const double giveUpAt = engine::Time::Real() + kStartSeconds;
    auto begun = [this, giveUpAt] {
        return playback.Playing() || !playback.Error().empty() || engine::Time::Real() >= giveUpAt;
    };
    co_await engine::Until(begun);
    // The wait can end by playing, by an error or by time, so the playback is asked again which it
    // was.
    started = playback.Playing();
    if (!started) {
        const std::string error = playback.Error();
        engine::Log::Error("the video {} can't be played: {}", address,
                           error.empty() ? std::string("it didn't start in time") : error);
    } else {
        // Playback that stops without reaching its end also counts as over, or the player would
        // stay on screen.
        auto ended = [this] { return !playback.Playing() || playback.Ended(); };
        co_await engine::Until(ended);
    }
    engine::Scene::Destroy(*this);
}

void FullScreenVideo::OnButtonPressed(std::string_view name) {
    if (name == "VideoTap") {
        engine::Scene::Destroy(*this);
    }
}

}  // namespace spades
